#pragma once

#include <string>
#include <string_view>

namespace vostrel::Bank {

/// The name of the Polish bank that keeps an account, given as an NRB or IBAN; "" for a bank that is not listed.
std::string nazwa(std::string_view cRachunek);

}  // namespace vostrel::Bank
