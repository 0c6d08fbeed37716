#include "accounting/entry_memos.hpp"

#include "library/defaults.hpp"
#include "library/memo_field.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/runtime/text.hpp"
#include "rates/exchange_rates.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

PoleMemo memoWpisu(std::string_view cPole, std::optional<std::string_view> cTabela) {
    return PoleMemo::wedlugIDJesliJest(currentRow(), cTabela.value_or("DZIENNIK"), cPole);
}

bool wymagaNotyOKursie(const Row& wpis) {
    return oUstawieniaFirmy()["PKPIR_UKW"].empty() && wpis.has("WALUTA") && wpis.has("KURS") && wpis.has("TABELA") &&
           wpis.has("TABELA_D") && Waluta::obca(wpis.text("WALUTA"));
}

void dopiszNoteOKursie(std::string& cUwagi, const KursWUwagach& kurs) {
    const std::string cNota =
        Kursy::zastosowanoKurs(lubPole(kurs.nKurs, "KURS"), lubPole(kurs.cWaluta, "WALUTA"),
                               lubPole(kurs.cTabelaKursu, "TABELA"), lubPole(kurs.dTabelaKursu, "TABELA_D"));
    if (!occursIn(cNota, cUwagi))
        cUwagi = isBlank(cUwagi) ? cNota : trim(cUwagi) + ' ' + cNota;
}

void dopiszWspolnika(std::string& cUwagi, std::string_view cPesel) {
    for (const Value& oWspolnik : oFirma().aWspolnik) {
        const auto dana = [&](std::string_view cNazwa) { return trim(oWspolnik.object()->send(cNazwa).text()); };
        if (dana("pesel") == cPesel) {
            cUwagi += (isBlank(cUwagi) ? "" : " ") + dana("nazwisko") + ' ' + dana("imie");
            return;
        }
    }
}

}  // namespace

std::string UWAGI(std::optional<std::string> cUwagi, const KursWUwagach& kurs,
                  std::optional<std::string_view> cTabela) {
    const Row wpis = currentRow();
    std::string cTekst = cUwagi ? std::move(*cUwagi) : memoWpisu("UWAGI", cTabela).odczytaj();
    if (wymagaNotyOKursie(wpis))
        dopiszNoteOKursie(cTekst, kurs);
    if (const std::string cPesel = trim(wpis.optionalText("PESEL")); !cPesel.empty())
        dopiszWspolnika(cTekst, cPesel);
    return cTekst;
}

std::string NOTATKI(const Value& xNowa, std::optional<std::string_view> cTabela) {
    return memoWpisu("NOTATKI", cTabela).zapiszLubOdczytaj(xNowa);
}

std::string OPIS_KDBR(const Value& xNowa, std::optional<std::string_view> cTabela) {
    return memoWpisu("OPIS_KDBR", cTabela).zapiszLubOdczytaj(xNowa);
}

}  // namespace vostrel::FunkcjeKsiegowe
