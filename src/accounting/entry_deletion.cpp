// The one file of this folder that looks upward, to the warehouse and the settlements.

#include "accounting/entry_deletion.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "accounting/change_stamp.hpp"
#include "accounting/deletion_questions.hpp"
#include "accounting/entry_lock.hpp"
#include "accounting/entry_lookup.hpp"
#include "accounting/unposting.hpp"
#include "library/document_keys.hpp"
#include "platform/application/proof_number.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/network_section.hpp"
#include "settlements/paid_amounts.hpp"
#include "settlements/payments.hpp"
#include "warehouse/document_search.hpp"
#include "warehouse/printable_numbers.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

/// A host's class that acts on the entry as its current record.
void wyslijONim(const RowView& wpis, std::string_view cKlasa, std::string_view cKomunikat) {
    const SelectedRow naWpisie(wpis);
    classObject(cKlasa).send(cKomunikat);
}

/// Whether some of the entry's paid amount was covered by no payment.
bool usunZZaplataIZalacznikami(const RowView& wpis, const KluczRozrachunku& dokument) {
    const bool lNiepokryte =
        !isBlank(dokument.cNumerDok) && FunkcjeRozliczenia::usunZaplateUsuwanegoWpisu(wpis, dokument);
    wyslijONim(wpis, "EdycjaWpisu", "usunZalaczniki");
    wyslijONim(wpis, "PortalApi", "usunDokument");
    USUNREKORD(wpis);
    return lNiepokryte;
}

/// The entry as it was under its lock, for what follows its deletion.
struct Usuniety {
    RowValues wpis;
    bool lNiepokryte;
};

/// The part that the other workstations wait for, so it asks nothing. Nothing when it has changed nothing.
std::optional<Usuniety> usunWSekcji(const RowView& wpis, int nRok) {
    const Lock sekcja = SekcjaSieciowa::wejdz("Księgowanie dokumentów");
    const Lock blokada = sekcja ? zablokujIstniejacy(wpis) : Lock();
    if (!blokada)
        return std::nullopt;
    RowValues usuwany = wpis.values();
    const bool lNiepokryte = usunZZaplataIZalacznikami(wpis, KluczRozrachunku::zWpisu(usuwany, nRok));
    return Usuniety{std::move(usuwany), lNiepokryte};
}

void cofnijDowodWewnetrzny(std::string_view cNumer, bool lWieleDokumentow) {
    const Value xDowod = classObject("NumerDowoduWewnetrznego").send("parsuj", cNumer);
    if (xDowod.empty())
        return;

    const auto [nRok, nMiesiac, nNumer] = fromValue<ProofNumber>(xDowod);
    const Query dowod = XQL("FROM DW WHERE ROK={1} AND MIESIAC={2} AND NUMER={3}", nRok, nMiesiac, nNumer);
    if (dowod && zapytaj(PytanieKaskady::oDowodWewnetrzny,
                         "Czy chcesz zmienić stan zaksięgowania powiązanego dowodu wewnętrznego?", lWieleDokumentow))
        if (const Lock blokada = RECLOCK(*dowod))
            dowod->set("STAN", 0);
}

void usunDokumentyKasowe(const KluczRozrachunku& dokument, bool lWieleDokumentow) {
    // A database may take a text to end at such a character, and then find another document's rows.
    if (dokument.cNumerDok.find('\0') != std::string::npos)
        return;
    for (const RowView& kasowy : dokument.powiazane("KASA"))
        if (zapytaj(PytanieKaskady::oDokumentKasowy, "Czy chcesz usunąć także powiązany dokument kasowy?",
                    lWieleDokumentow))
            USUNREKORD(kasowy);
}

DokumentMagazynowyWpisu opisz(const ZnalezionyWiersz& znaleziony) {
    const RowView naglowek = znaleziony.wiersz();
    const auto [nRok, cSymbol, nMiesiac, nNumer] = KluczMagazynowy::zWiersza(naglowek);
    const std::string cNumer =
        FunkcjeMagazynu::numerDokumentu({nRok, cSymbol, nMiesiac, nNumer}, naglowek.text("FAKTURA"));
    return {znaleziony,
            naglowek,
            {cNumer, naglowek.text("NAZWA_SKR"), naglowek.date("DATA_FAKT"), naglowek.date("DATA_DOK"),
             naglowek.number("WARTOSC_F")}};
}

void cofnijDokumentyMagazynowe(std::string_view cNumer, bool lWieleDokumentow) {
    const std::vector<ZnalezionyWiersz> aZnalezione = FunkcjeMagazynu::wyszukajDokumentMagazynowy(cNumer);
    if (aZnalezione.empty())
        return;
    std::vector<DokumentMagazynowyWpisu> aDokumenty(aZnalezione.size());
    std::ranges::transform(aZnalezione, aDokumenty.begin(), opisz);
    potwierdzZmianeStanuZaksiegowaniaDokumentuMagazynowego(aDokumenty, lWieleDokumentow);
}

/// Whether the user agreed, even if the deletion was then refused.
bool usunPoPotwierdzeniu(const ZnalezionyWiersz& znaleziony) {
    // The host's classes read the entry as the current record of the area that the table is opened in.
    const OpenTable wpis = znaleziony.otworz();
    if (!PYTANIE("Czy jesteś pewien, że chcesz usunąć zaznaczony dokument " + wpis->trimmed("NUMER_DOK") + " z dnia " +
                 trim(wpis->date("DATA").toString()) + ". Dane o tym dokumencie zostaną utracone bezpowrotnie?"))
        return false;
    usunDokumentKsiegowy(*wpis);
    return true;
}

}  // namespace

bool usunDokumentKsiegowy(const RowView& wpis, std::optional<bool> lDokumentyMagazynowe,
                          std::optional<bool> lWieleDokumentow) {
    // For the host's classes that it asks, which may select another area.
    const KeptArea obszar;
    const int nRok = RokKsiegowy();
    const std::optional<Usuniety> usuniety = usunWSekcji(wpis, nRok);
    if (!usuniety)
        return false;

    const KluczRozrachunku dokument = KluczRozrachunku::zWpisu(usuniety->wpis, nRok);
    // The entry took no share of the payments while it was still there. Spread once its lock is let go: a payment
    // entered meanwhile spreads in the document's turn, and waits for the entries that it changes.
    if (usuniety->lNiepokryte && usuniety->wpis.logical("STORNO"))
        FunkcjeRozliczenia::aktualizujZaplacono(dokument);
    if (!usuniety->wpis.logical("STORNO") && !isBlank(dokument.cNumerDok)) {
        const bool lSeria = lWieleDokumentow.value_or(false);
        cofnijDowodWewnetrzny(dokument.cNumerDok, lSeria);
        usunDokumentyKasowe(dokument, lSeria);
        if (lDokumentyMagazynowe.value_or(true))
            cofnijDokumentyMagazynowe(dokument.cNumerDok, lSeria);
        FunkcjeRozliczenia::aktualizujZaplacono(dokument);
    }
    zmianaWDokumentachKsiegowych();
    return true;
}

Value usunDokumentKsiegowyWgUID(std::string_view cTabela, std::optional<int> nRok, std::string_view cUID,
                                const std::optional<Block>& bPo) {
    const std::optional<ZnalezionyWiersz> wpis = znajdzWpisWgUID(cTabela, nRok, cUID);
    if (!wpis) {
        NIEPOWODZENIE("Nie odnaleziono dokumentu do usunięcia.");
        return toValue(classObject("FunkcjeKsiegowe"));
    }
    if (usunPoPotwierdzeniu(*wpis) && bPo)
        (*bPo)();
    return {};
}

}  // namespace vostrel::FunkcjeKsiegowe
