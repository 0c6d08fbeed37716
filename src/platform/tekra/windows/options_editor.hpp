#pragma once

#include <string>

namespace vostrel::OknoEdycjiOpcji {

/// Opens the options editor at a page. The options are the application's, so the host is told to.
void Stworz(const std::string& page);

}  // namespace vostrel::OknoEdycjiOpcji
