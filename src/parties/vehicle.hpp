#pragma once

#include <string>

#include "platform/runtime/value.hpp"

namespace vostrel::Pojazd {

/// The name of a kind of vehicle, for the host by default its current record's `RODZAJ`; "Inny" for what is no
/// known code.
std::string rodzaj(const Value& xRodzaj);

}  // namespace vostrel::Pojazd
