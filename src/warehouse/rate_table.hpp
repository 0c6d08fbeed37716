#pragma once

#include <algorithm>
#include <array>

#include "platform/runtime/conversion.hpp"
#include "warehouse/variables.hpp"

namespace vostrel::FunkcjeMagazynu {

/// Amounts by VAT rate key, all zero at first. A key that has no slot counts as not subject to VAT.
class TabelaStawek {
public:
    Decimal& operator[](int nKlucz) { return aKwoty_.at(stawkaVATwTabeli(nKlucz)); }

    /// As the host has it: a new array, in the order of `aStawkiVAT`.
    Array tabela() const { return toValue(aKwoty_).array(); }

private:
    static std::size_t stawkaVATwTabeli(int nKlucz) {
        const auto* klucz = std::ranges::find(aStawkiVAT, nKlucz);
        if (klucz == aStawkiVAT.end())
            klucz = std::ranges::find(aStawkiVAT, KluczStawki::niePodlega);
        return static_cast<std::size_t>(klucz - aStawkiVAT.begin());
    }

    std::array<Decimal, aStawkiVAT.size()> aKwoty_;
};

}  // namespace vostrel::FunkcjeMagazynu
