#include "library/publishing.hpp"
#include "library/transaction_type.hpp"
#include "warehouse/finders.hpp"
#include "warehouse/invoice_numbers.hpp"
#include "warehouse/keys.hpp"
#include "warehouse/printable_numbers.hpp"
#include "warehouse/search.hpp"
#include "warehouse/variables.hpp"

namespace vostrel {
namespace {

/// A question to a transaction type as a class method, which takes the type first and then the register, if any.
template <class... Rejestr>
auto oTypie(bool (TypTransakcji::*pytanie)(Rejestr...) const) {
    return [pytanie](const TypTransakcji& typ, Rejestr... rejestr) { return (typ.*pytanie)(rejestr...); };
}

}  // namespace

VOSTREL_CLASS(NUMERFAKTURY, "NumerFaktury", c) {
    using namespace NumerFaktury;
    numeracja.publish(c);
    c.chained("initClass", initClass);
    c.method("sprawdzCzyMoznaZmienic", sprawdzCzyMoznaZmienic);
    c.method("sprawdzCzyZachowanaCiaglosc", sprawdzCzyZachowanaCiaglosc);
}

VOSTREL_CLASS(FUNKCJEMAGAZYNU, "FunkcjeMagazynu", c) {
    using namespace FunkcjeMagazynu;
    c.method("initClass", initClass);

    // Keys.
    c.method("kluczDokumentu", kluczDokumentu);
    c.method("indeksDokumentu", indeksDokumentu);
    c.method("kluczFaktury", kluczFaktury);
    c.method("kluczSzablonu", kluczSzablonu);
    c.method("kluczZamowienia", kluczZamowienia);
    c.method("kluczOferty", kluczOferty);
    c.method("kluczTowaru", kluczTowaru);
    c.method("kluczProdukcji", kluczProdukcji);
    c.method("kluczNormProdukcji", kluczNormProdukcji);

    // Printable numbers and dates.
    c.method("pelenNumer", pelenNumer);
    c.method("numerDokumentu", numerDokumentu);
    c.method("numerDokumentuDoSortowania", numerDokumentuDoSortowania);
    c.method("numerDokumentuKorekta", numerDokumentuKorekta);
    c.method("numerZamowienia", numerZamowienia);
    c.method("numerOferty", numerOferty);
    c.method("uproszczonyNumer", uproszczonyNumer);
    c.method("numerFaktury", numerFaktury);
    c.method("numerFakturyKSeF", numerFakturyKSeF);
    c.method("numerFakturyKorygowanej", numerFakturyKorygowanej);
    c.method("dataFakturyKorygowanej", dataFakturyKorygowanej);
    c.method("numerParagonu", numerParagonu);
    c.method("dataParagonu", dataParagonu);

    // Searches.
    c.method("wyszukajDokumentMagazynowy", wyszukajDokumentMagazynowyWTrybie);
    c.method("wyszukajDokumentKsiegowy", wyszukajDokumentKsiegowy);
    c.method("wyszukajTowar", wyszukajTowar);
    c.method("nazwaTowaru", nazwaTowaru);

    // Transaction types.
    using Typ = TypTransakcji;
    c.method("ktorakolwiekKrajowa", oTypie(&Typ::ktorakolwiekKrajowa));
    c.method("importUslug", oTypie(&Typ::importUslug));
    c.method("importTowarow", oTypie(&Typ::importTowarow));
    c.method("importTowarow33a", oTypie(&Typ::importTowarow33a));
    c.method("eksportTowarow", oTypie(&Typ::eksportTowarow));
    c.method("mechanizmPodzielonejPlatnosci", oTypie(&Typ::mechanizmPodzielonejPlatnosci));
    c.method("podatekNaleznySpisZNatury", oTypie(&Typ::podatekNaleznySpisZNatury));
    c.method("podatnikiemJestNabywca", oTypie(&Typ::podatnikiemJestNabywca));
    c.method("pozaTerytoriumKraju", oTypie(&Typ::pozaTerytoriumKraju));
    c.method("pozaTerytoriumKrajuArt100", oTypie(&Typ::pozaTerytoriumKrajuArt100));
    c.method("odwrotneObciazenie", oTypie(&Typ::odwrotneObciazenie));
    c.method("wewnatrzwspolnotowaDostawaTowarow", oTypie(&Typ::wewnatrzwspolnotowaDostawaTowarow));
    c.method("wewnatrzwspolnotoweNabycieTowarow", oTypie(&Typ::wewnatrzwspolnotoweNabycieTowarow));
    c.method("wewnatrzwspolnotoweNabycieSrodkaTransportu", oTypie(&Typ::wewnatrzwspolnotoweNabycieSrodkaTransportu));
    c.method("wewnatrzwspolnotoweNabyciePaliwSilnikowych", oTypie(&Typ::wewnatrzwspolnotoweNabyciePaliwSilnikowych));
    c.method("wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc",
             oTypie(&Typ::wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc));
    c.method("wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc",
             oTypie(&Typ::wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc));
    c.method("sprzedazNaOdlegloscTowarowImportowanych", oTypie(&Typ::sprzedazNaOdlegloscTowarowImportowanych));
    c.method("OSS", oTypie(&Typ::OSS));
    c.method("IOSS", oTypie(&Typ::IOSS));
    c.method("OneStopShopLubImportOneStopShop", oTypie(&Typ::OneStopShopLubImportOneStopShop));
    c.method("wartosciDokumentuZapisaneWWalucieObcej", oTypie(&Typ::wartosciDokumentuZapisaneWWalucieObcej));
    c.method("doWyliczeniaProporcji", oTypie(&Typ::doWyliczeniaProporcji));
    c.method("wymaganyKodPL", oTypie(&Typ::wymaganyKodPL));
}

VOSTREL_CLASS(WYSZUKAJDOKUMENTMAGAZYNOWY, "WyszukajDokumentMagazynowy", c) {
    c.inherits("WyszukajDokument");
    c.method("wyszukaj", WyszukajDokumentMagazynowy::wyszukaj);
    c.method("wybierz", WyszukajDokumentMagazynowy::wybierz);
}

VOSTREL_CLASS(WYSZUKAJTOWAR, "WyszukajTowar", c) {
    c.method("wyszukaj", WyszukajTowar::wyszukaj);
    c.method("wybierz", WyszukajTowar::wybierz);
}

}  // namespace vostrel
