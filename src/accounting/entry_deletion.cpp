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

/// What the cascade needs of the entry, kept before anything of it is gone.
struct UsuwanyWpis {
    KluczRozrachunku dokument;
    bool lStorno = false;

    bool zNumerem() const { return !isBlank(dokument.cNumerDok); }
};

void usunZZaplataIZalacznikami(const Row& wpis, bool lZZaplata) {
    const KeptArea obszar;
    if (lZZaplata)
        FunkcjeRozliczenia::usunZaplateDoDokumentu();
    try {
        classObject("EdycjaWpisu").send("usunZalaczniki");
        obszar.select();
        classObject("PortalApi").send("usunDokument");
    } catch (...) {
        // The payment is gone. Another try would take its amount out of the document's other payments.
        if (lZZaplata)
            wpis.set("WARTOSC_Z", 0);
        throw;
    }
    USUNREKORD(wpis);
}

/// The part that the other workstations wait for, so it asks nothing. Nothing when it has changed nothing.
std::optional<UsuwanyWpis> usunWSekcji(const Row& wpis) {
    const Lock sekcja = SekcjaSieciowa::wejdz("Księgowanie dokumentów");
    const Lock blokada = sekcja ? zablokujIstniejacy(wpis) : Lock();
    if (!blokada)
        return std::nullopt;
    UsuwanyWpis usuwany{KluczRozrachunku::zWpisu(wpis, RokKsiegowy()), wpis.logical("STORNO")};
    usunZZaplataIZalacznikami(wpis, usuwany.zNumerem());
    return usuwany;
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
    for (const Row& kasowy : dokument.powiazane("KASA"))
        if (zapytaj(PytanieKaskady::oDokumentKasowy, "Czy chcesz usunąć także powiązany dokument kasowy?",
                    lWieleDokumentow))
            USUNREKORD(kasowy);
}

OpisDokumentu opisz(const ZnalezionyWiersz& dokument) {
    const OpenTable naglowek = dokument.otworz();
    return {FunkcjeMagazynu::numerDokumentu(), naglowek->text("NAZWA_SKR"), naglowek->date("DATA_FAKT"),
            naglowek->date("DATA_DOK"), naglowek->number("WARTOSC_F")};
}

void cofnijDokumentyMagazynowe(std::string_view cNumer, bool lWieleDokumentow) {
    const std::vector<ZnalezionyWiersz> aDokumenty = FunkcjeMagazynu::wyszukajDokumentMagazynowy(cNumer);
    if (aDokumenty.empty())
        return;
    std::vector<OpisDokumentu> aOpisy(aDokumenty.size());
    std::ranges::transform(aDokumenty, aOpisy.begin(), opisz);
    potwierdzZmianeStanuZaksiegowaniaDokumentuMagazynowego(aDokumenty, aOpisy, lWieleDokumentow);
}

/// Whether the user agreed, even if the deletion was then refused.
bool usunPoPotwierdzeniu(const ZnalezionyWiersz& znaleziony) {
    const OpenTable wpis = znaleziony.otworz();
    if (!PYTANIE("Czy jesteś pewien, że chcesz usunąć zaznaczony dokument " + wpis->trimmed("NUMER_DOK") + " z dnia " +
                 trim(wpis->date("DATA").toString()) + ". Dane o tym dokumencie zostaną utracone bezpowrotnie?"))
        return false;
    usunDokumentKsiegowy();
    return true;
}

}  // namespace

bool usunDokumentKsiegowy(std::optional<std::string_view> /*cAlias*/, std::optional<bool> lDokumentyMagazynowe,
                          std::optional<bool> lWieleDokumentow) {
    const KeptArea obszar;
    const std::optional<UsuwanyWpis> usuniety = usunWSekcji(currentRow());
    if (!usuniety)
        return false;

    if (!usuniety->lStorno && usuniety->zNumerem()) {
        const KluczRozrachunku& dokument = usuniety->dokument;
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
    const KeptArea obszar;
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
