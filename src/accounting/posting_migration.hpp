#pragma once

namespace vostrel::KsiegowanieAutomatyczne {

/// Moves the older form of the rules, keys of the firm's "Ustawienia.ini", into `REGKS`. A symbol whose row
/// cannot be stored keeps its keys.
void przeniesRegulyZUstawien();

}  // namespace vostrel::KsiegowanieAutomatyczne
