/*
 * Reads and writes an entry's long texts through `PoleMemo`, by table and field name. Remarks are
 * more than the stored text: a currency note and a partner's name are added to the answer, and
 * neither addition is written back.
 */
#include "accounting/entry_memos.hpp"

#include "library/defaults.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/runtime/text.hpp"
#include "rates/exchange_rates.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

// The note is made only while the setting `PKPIR_UKW` is empty. The fields are tested first
// because not every row has them; `WALUTA` is read last, once it is known to exist.
bool wymagaNotyOKursie(const RowView& wpis) {
    return oUstawieniaFirmy()["PKPIR_UKW"].empty() && wpis.has("WALUTA") && wpis.has("KURS") && wpis.has("TABELA") &&
           wpis.has("TABELA_D") && Waluta::obca(wpis.text("WALUTA"));
}

void dopiszNoteOKursie(std::string& cUwagi, const RowView& wpis, const KursWUwagach& kurs) {
    const std::string cNota = Kursy::zastosowanoKurs(
        lubPole(kurs.nKurs, wpis, "KURS"), lubPole(kurs.cWaluta, wpis, "WALUTA"),
        lubPole(kurs.cTabelaKursu, wpis, "TABELA"), lubPole(kurs.dTabelaKursu, wpis, "TABELA_D"));
    // Remarks that already contain the very same note stay as they are, so text that was saved
    // with it does not gain a second one.
    if (!occursIn(cNota, cUwagi))
        cUwagi = isBlank(cUwagi) ? cNota : trim(cUwagi) + ' ' + cNota;
}

// The first partner with this number wins, and the surname goes before the first name. When nobody
// matches, the text is unchanged.
void dopiszWspolnika(std::string& cUwagi, std::string_view cPesel) {
    for (const Value& oWspolnik : oFirma().aWspolnik) {
        const auto dana = [&](std::string_view cNazwa) { return trim(oWspolnik.object()->send(cNazwa).text()); };
        if (dana("pesel") == cPesel) {
            cUwagi += (isBlank(cUwagi) ? "" : " ") + dana("nazwisko") + ' ' + dana("imie");
            return;
        }
    }
}

std::string_view tabelaWpisu(std::optional<std::string_view> cTabela) {
    return cTabela.value_or("DZIENNIK");
}

}  // namespace

std::string UWAGI(const RowView& wpis, std::optional<std::string> cUwagi, const KursWUwagach& kurs,
                  std::optional<std::string_view> cTabela) {
    std::string cTekst =
        cUwagi ? std::move(*cUwagi) : PoleMemo::wedlugIDJesliJest(wpis, tabelaWpisu(cTabela), "UWAGI").odczytaj();
    if (wymagaNotyOKursie(wpis))
        dopiszNoteOKursie(cTekst, wpis, kurs);
    // A row without the field `PESEL` is treated like one where it is blank.
    if (const std::string cPesel = trim(wpis.optionalText("PESEL")); !cPesel.empty())
        dopiszWspolnika(cTekst, cPesel);
    return cTekst;
}

std::string NOTATKI(const RowView& wpis, const Value& xNowa, std::optional<std::string_view> cTabela) {
    return PoleMemo::wedlugIDJesliJest(wpis, tabelaWpisu(cTabela), "NOTATKI").zapiszLubOdczytaj(xNowa);
}

std::string OPIS_KDBR(const RowView& wpis, const Value& xNowa, std::optional<std::string_view> cTabela) {
    return PoleMemo::wedlugIDJesliJest(wpis, tabelaWpisu(cTabela), "OPIS_KDBR").zapiszLubOdczytaj(xNowa);
}

}  // namespace vostrel::FunkcjeKsiegowe
