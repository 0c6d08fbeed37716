#pragma once

#include "platform/runtime/runtime.hpp"

namespace vostrel {

/// The variables of a class: a struct that names the class which owns it, and is made on first use.
///
///     struct Zmienne {
///         static constexpr std::string_view owner = "Waluta";
///         Cache<int> oPrzeliczniki{60};
///     };
template <class Variables>
Variables& classVariables() {
    return classObject(Variables::owner).template variables<Variables>();
}

}  // namespace vostrel
