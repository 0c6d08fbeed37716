/*
 * Reads one name and address from a contractor row. The row's DANE_ADR, or KORESPOND when that
 * gives no choice, selects a name field and a prefix, and odczytaj builds the other field names
 * from the prefix.
 */
#include "parties/contractor_record.hpp"

#include "platform/runtime/text.hpp"

namespace vostrel::Kontrahent {
namespace {

/// The fields of one name and address.
struct Zestaw {
    std::string_view cPoleNazwy;
    std::string_view cPrefiks;  ///< of the other fields
    bool lZKrajem = true;
};

constexpr Zestaw glowny{"NAZWA_PEL", ""};

Zestaw wybranyZestaw(const RowView& klient) {
    if (!klient.has("DANE_ADR"))
        return glowny;
    const std::string cWybor = klient.text("DANE_ADR");
    // The choice is looked up inside "NX", so N and X both mean the main set.
    if (occursIn(cWybor, "NX"))
        return glowny;
    if (sameText(cWybor, "K"))
        return {"K_NAZWA", "K_"};
    if (sameText(cWybor, "O"))
        return {"O_NAZWA", "O_"};
    // Unlike the set chosen by K, this one turns lZKrajem off, so kraj stays empty.
    return klient.logical("KORESPOND") ? Zestaw{"K_NAZWA", "K_", false} : glowny;
}

}  // namespace

Rekord odczytaj(const RowView& klient) {
    const Zestaw zestaw = wybranyZestaw(klient);
    // With the prefix "O_", pole("KOD") reads O_KOD; the empty prefix of glowny reads KOD itself.
    const auto pole = [&](const char* cPole) { return klient.trimmed(std::string(zestaw.cPrefiks) + cPole); };

    Rekord oKontrahent;
    oKontrahent.nazwa = klient.trimmed(zestaw.cPoleNazwy);
    oKontrahent.adres = pole("ADRES");
    oKontrahent.kod = pole("KOD");
    oKontrahent.miejscowosc = pole("MIASTO");
    if (zestaw.lZKrajem)
        oKontrahent.kraj = pole("KRAJ");
    return oKontrahent;
}

}  // namespace vostrel::Kontrahent
