#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.hpp"

namespace vostrel {

/// A row of the table of all countries, its texts as they are stored.
struct KrajRekord final : Object {
    using Lista = std::vector<std::shared_ptr<KrajRekord>>;

    /// Every row of the table; none when there is no table.
    static Lista inicjalizujRepozytorium();

    std::string_view className() const override { return "KrajRekord"; }

    void init() { *this = KrajRekord(); }

    /// Whether a trimmed, upper-cased text is one of the country's codes or names.
    bool pasujeDo(std::string_view cKlucz) const;

    std::string ALPHA3;  ///< the three-letter code
    std::string KRAJ;    ///< the two-letter code
    std::string NAZWA;   ///< the Polish name
    std::string EN;      ///< the English name
};

}  // namespace vostrel
