#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The additional description in an e-invoice's XML. A text that is not well-formed raises an error.
namespace vostrel::FunkcjeMagazynu {

struct DodatkowyOpis {
    std::string cKlucz;
    std::string cWartosc;
    std::optional<std::string> cNrWiersza;  ///< empty or left out when it describes the whole invoice

    static constexpr std::tuple asArray{&DodatkowyOpis::cKlucz, &DodatkowyOpis::cWartosc, &DodatkowyOpis::cNrWiersza};
};

/// The descriptions in document order, their texts trimmed.
std::vector<DodatkowyOpis> PobierzDodatkowyOpisZKsefEx(std::optional<std::string_view> cXml);

/// The XML without its old descriptions, and with these where the invoice's structure puts them: before its advance
/// invoices, lines and payment, else at the end of `Fa`. "" when both arguments are empty.
/// Describing a document that is no `Faktura` raises an error, as it would give the text a second top element.
std::string ZapiszDodatkowyOpisDoKsefEx(std::optional<std::string_view> cXml,
                                        const std::optional<std::vector<DodatkowyOpis>>& aOpisy);

}  // namespace vostrel::FunkcjeMagazynu
