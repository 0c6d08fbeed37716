/*
 * Answers two VAT questions about a contractor: one from the wording of the short name alone, the
 * other from KLIENT through a cache that calls share by way of classVariables.
 */
#include "parties/contractor_vat.hpp"

#include "library/class_variables.hpp"
#include "parties/contractor_source.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/cache.hpp"

namespace vostrel::Kontrahent {
namespace {

struct GrupyVAT {
    static constexpr std::string_view owner = "Kontrahent";

    Cache<std::string> oCache{60};
};

std::string grupaZKartoteki(std::string_view cNazwaSkr) {
    constexpr int nSzerokoscGrupy = 25;
    const OpenArea klient = wierszKartoteki(cNazwaSkr);
    // A missing row and a missing GRUPA_VAT column give the same answer, 25 blanks.
    return klient && klient->has("GRUPA_VAT") ? klient->text("GRUPA_VAT") : FILL("", nSzerokoscGrupy);
}

}  // namespace

bool czySprawdzacCzyCzynnyPodatnikVAT(std::string_view cNazwaSkr) {
    const std::string cNazwa = upper(cNazwaSkr);
    // The blank after each word keeps longer words out: "Sąd Rejonowy" answers false, "Sądecki"
    // true.
    return !cNazwa.starts_with("SĄD ") && !cNazwa.starts_with("PROKURATURA ") && !cNazwa.starts_with("PROKURATOR ");
}

std::optional<std::string> grupaVAT(std::string_view cNazwaSkr, std::optional<bool> lWyczysc) {
    // KatalogKorzenia() is part of the key, so equal short names under different roots have
    // separate entries, and clearing drops only the current root's.
    const std::string cKlucz = std::string(cNazwaSkr) + ':' + KatalogKorzenia();
    Cache<std::string>& oCache = classVariables<GrupyVAT>().oCache;
    if (lWyczysc.value_or(false)) {
        oCache.clearItem(cKlucz);
        return std::nullopt;
    }
    return oCache.getItem(cKlucz, [&] { return grupaZKartoteki(cNazwaSkr); });
}

}  // namespace vostrel::Kontrahent
