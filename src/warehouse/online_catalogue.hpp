#pragma once

namespace vostrel::Towar {

/// Each sends the online catalogue the current goods' free stock, or the gross price of level 1 or 2,
/// if both the firm and the goods ask for that.
void synchronizujStan();
void synchronizujCene();
void synchronizujCene2();

}  // namespace vostrel::Towar
