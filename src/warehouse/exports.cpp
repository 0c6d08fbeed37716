/*
 * Publishes the warehouse functions to the host as classes, each `VOSTREL_CLASS` block tying the
 * names that the host calls to C++ functions. Besides naming, the work here is to bring in the
 * host's current record. `naBiezacymRekordzie` hands it to functions that take a record first,
 * `zKluczemBiezacego` completes a document key from it, and `lubPole` replaces a single left-out
 * argument with a field. Functions that need none of this are bound as they are. The quoted names
 * are the contract with the host: a C++ function can be renamed freely, a string cannot.
 */
#include "library/defaults.hpp"
#include "library/publishing.hpp"
#include "library/transaction_type.hpp"
#include "platform/runtime/class_builder.hpp"
#include "warehouse/additional_description.hpp"
#include "warehouse/attachments.hpp"
#include "warehouse/correction_snapshot.hpp"
#include "warehouse/document_amounts.hpp"
#include "warehouse/document_memos.hpp"
#include "warehouse/document_search.hpp"
#include "warehouse/document_values.hpp"
#include "warehouse/draft_values.hpp"
#include "warehouse/e_invoicing.hpp"
#include "warehouse/fifo.hpp"
#include "warehouse/finders.hpp"
#include "warehouse/goods_search.hpp"
#include "warehouse/invoice_accounts.hpp"
#include "warehouse/invoice_numbers.hpp"
#include "warehouse/keys.hpp"
#include "warehouse/last_prices.hpp"
#include "warehouse/line_rates.hpp"
#include "warehouse/line_values.hpp"
#include "warehouse/list_icon.hpp"
#include "warehouse/margins.hpp"
#include "warehouse/online_catalogue.hpp"
#include "warehouse/pack_size.hpp"
#include "warehouse/posting_defaults.hpp"
#include "warehouse/price_lists.hpp"
#include "warehouse/print_attributes.hpp"
#include "warehouse/printable_numbers.hpp"
#include "warehouse/stock.hpp"
#include "warehouse/text_templates.hpp"
#include "warehouse/transaction_types.hpp"
#include "warehouse/unit_prices.hpp"
#include "warehouse/variables.hpp"

namespace vostrel {
namespace {

/// A question to a transaction type as a class method, which takes the type first and then the register, if any.
template <class... Rejestr>
auto oTypie(bool (TypTransakcji::*pytanie)(Rejestr...) const) {
    // The pack is deduced from the member's signature, so one helper serves questions with a
    // register and without. The member pointer is captured by value, because the lambda is used
    // after this call has returned.
    return [pytanie](const TypTransakcji& typ, Rejestr... rejestr) { return (typ.*pytanie)(rejestr...); };
}

/// A rule on a document's key, a part of which that is left out is the current record's field.
template <class Wynik, class... Parametry>
auto zKluczemBiezacego(Wynik (*regula)(const KluczMagazynowy&, Parametry...)) {
    // `regula` has to take the key as its first parameter; the others keep their types and order.
    // Spelling out `Wynik` keeps the rule's exact result type, as plain deduction would turn a
    // reference into a copy.
    return [regula](const NiepelnyKluczMagazynowy& dokument, Parametry... argumenty) -> Wynik {
        // Each part is completed by itself: if the host gives just a symbol, the rest of the key
        // comes from the current record. A rule therefore receives a full `KluczMagazynowy` and
        // need not know what was left out.
        return regula(dokument.uzupelniony(currentRow()), std::forward<Parametry>(argumenty)...);
    };
}

/// What is left out is the current header's field, read in this order.
std::string identyfikatorBiezacego(const NiepelnyKluczMagazynowy& dokument, std::optional<std::string_view> cFaktura,
                                   std::optional<std::string_view> cUID) {
    const KluczMagazynowy klucz = dokument.uzupelniony(currentRow());
    // A variable of its own fixes the order. C++ does not say in which order the arguments of a
    // call are evaluated, so with both fields read inside the call below, `UID` could come before
    // `FAKTURA`.
    const std::string cNumerFaktury = lubPole(cFaktura, currentRow(), "FAKTURA");
    return FunkcjeZalacznikowDokumentowMagazynowych::identyfikator(klucz, cNumerFaktury,
                                                                   lubPole(cUID, currentRow(), "UID"));
}

/// The item and the rate key that are left out are the current record's, read before any price is sought.
Decimal cenaSprzedazyBiezacej(const Value& xKontrahent, const NiepelnyKluczTowaru& towar, std::optional<int> nKlucz,
                              bool lBrutto, std::optional<Date> dData) {
    // Warehouse and index fall back separately. An index given without a warehouse is looked for
    // in the current record's warehouse, which need not be the one the caller has in mind.
    const std::string cMagazyn = lubPole(towar.cMagazyn, currentRow(), "MAGAZYN");
    const std::string cIndeks = lubPole(towar.cIndeks, currentRow(), "INDEX");
    const int nKluczStawki = lubPole(nKlucz, currentRow(), "STAWKAVAT");
    // The contractor, the kind of price and the date go through as given. A left-out date stays
    // left out and is not taken from the record.
    return FunkcjeMagazynu::cenaSprzedazy(xKontrahent, {cMagazyn, cIndeks}, nKluczStawki, lBrutto, dData);
}

/// What is left out is the current goods' field.
std::optional<Towar::CenaZaJednostke> cenaZaJednostkeGlownaBiezacej(const std::optional<Decimal>& nCena,
                                                                    std::optional<std::string_view> cJednostka,
                                                                    std::optional<std::string_view> cNazwa) {
    // The unit and the name are read into variables before the call, which leaves the price as the
    // one field read inside it, so the order of the readings is settled.
    const std::string cJednostkaSprzedazy = lubPole(cJednostka, currentRow(), "JM");
    const std::string cNazwaTowaru = lubPole(cNazwa, currentRow(), "NAZWA");
    return Towar::cenaZaJednostkeGlowna(lubPole(nCena, currentRow(), "CENA"), cJednostkaSprzedazy, cNazwaTowaru);
}

}  // namespace

// Invoices and fixed-asset documents are numbered alike, and each numbering is a class of its own.
void Numeracja::publish(ClassBuilder& c) const {
    // Wraps a method that needs no record. The result and parameter types are deduced from the
    // member pointer, so a method is listed below by name, without repeating its signature.
    const auto own = [this]<class Result, class... Parameters>(Result (Numeracja::*method)(Parameters...) const) {
        // The published function keeps the address of this object, not a copy. The `Numeracja`
        // must therefore live as long as the class can be called.
        return [this, method](Parameters... arguments) { return (this->*method)(arguments...); };
    };
    // Wraps a method that takes a record first. That parameter disappears from what the host sees,
    // and the remaining ones move up by one place.
    const auto ownOnCurrentRecord =
        [this]<class Result, class... Parameters>(Result (Numeracja::*method)(const RowView&, Parameters...) const) {
            // `currentRow()` is called inside the inner lambda, at each call. Taken outside it,
            // the record would be the one that was current when the class was built, whatever the
            // host has moved to since.
            return [this, method](Parameters... arguments) { return (this->*method)(currentRow(), arguments...); };
        };
    c.method("format", own(&Numeracja::format));
    c.method("formatZawieraMiesiac", own(&Numeracja::formatZawieraMiesiac));
    c.method("preferowanaNumeracja", own(&Numeracja::preferowanaNumeracja));
    c.method("zrob", own(&Numeracja::zrob));
    // From here to `indeks` the methods take a record first. `own` would accept them too, since
    // its pattern fits any first parameter, but the host would then have to supply the record
    // itself. The choice of helper is therefore not fully checked by the compiler.
    c.method("numer", ownOnCurrentRecord(&Numeracja::numer));
    c.method("miesiac", ownOnCurrentRecord(&Numeracja::miesiac));
    c.method("rok", ownOnCurrentRecord(&Numeracja::rok));
    c.method("trzeciCzlon", ownOnCurrentRecord(&Numeracja::trzeciCzlon));
    c.method("indeks", ownOnCurrentRecord(&Numeracja::indeks));
    c.method("doWyszukiwania", own(&Numeracja::doWyszukiwania));
    c.method("walidujFormat", own(&Numeracja::walidujFormat));
}

// A new function is bound according to its first parameter: a `RowView` calls for
// `naBiezacymRekordzie`, a document key of which the host may leave out parts for
// `zKluczemBiezacego`. A key bound without the latter, as in `wartoscDokumentuNetto`, is not
// completed here from the current record.
VOSTREL_CLASS(FUNKCJEMAGAZYNU, "FunkcjeMagazynu", c) {
    using namespace FunkcjeMagazynu;
    c.method("initClass", initClass);

    // Keys.
    c.method("kluczDokumentu", kluczDokumentu);
    c.method("indeksDokumentu", indeksDokumentu);
    // Of the keys in this group, this is the one that is handed the current record.
    c.method("kluczFaktury", naBiezacymRekordzie(kluczFaktury));
    c.method("kluczSzablonu", kluczSzablonu);
    c.method("kluczZamowienia", kluczZamowienia);
    c.method("kluczOferty", kluczOferty);
    c.method("kluczTowaru", kluczTowaru);
    c.method("kluczProdukcji", kluczProdukcji);
    c.method("kluczNormProdukcji", kluczNormProdukcji);

    // Printable numbers and dates.
    c.method("pelenNumer", pelenNumer);
    c.method("numerDokumentu", naBiezacymRekordzie(numerDokumentu));
    c.method("numerDokumentuDoSortowania", naBiezacymRekordzie(numerDokumentuDoSortowania));
    c.method("numerDokumentuKorekta", naBiezacymRekordzie(numerDokumentuKorekta));
    // Orders and offers are numbered without the current record, unlike the documents and invoices
    // around them.
    c.method("numerZamowienia", numerZamowienia);
    c.method("numerOferty", numerOferty);
    c.method("uproszczonyNumer", uproszczonyNumer);
    c.method("numerFaktury", naBiezacymRekordzie(numerFaktury));
    c.method("numerFakturyKSeF", naBiezacymRekordzie(numerFakturyKSeF));
    c.method("numerFakturyKorygowanej", naBiezacymRekordzie(numerFakturyKorygowanej));
    c.method("dataFakturyKorygowanej", naBiezacymRekordzie(dataFakturyKorygowanej));
    c.method("numerParagonu", naBiezacymRekordzie(numerParagonu));
    c.method("dataParagonu", naBiezacymRekordzie(dataParagonu));

    // Searches.
    c.method("wyszukajDokumentMagazynowy", wyszukajDokumentMagazynowyWTrybie);
    c.method("wyszukajDokumentKsiegowy", wyszukajDokumentKsiegowy);
    c.method("wyszukajTowar", wyszukajTowar);
    c.method("nazwaTowaru", nazwaTowaru);

    // Print attributes.
    c.method("typDokumentu", naBiezacymRekordzie(typDokumentu));
    c.method("oryginalKopia", oryginalKopia);
    c.method("fakturaMarza", naBiezacymRekordzie(fakturaMarza));
    // These rules work from a key, so called without one they speak of the current document, and
    // with one they can be asked about another. `typDokumentu` and `fakturaMarza` get the whole
    // record instead.
    c.method("funduszPromocji", zKluczemBiezacego(funduszPromocji));
    c.method("drukujInformacjeORabacie", zKluczemBiezacego(drukujInformacjeORabacie));
    c.method("GTU", zKluczemBiezacego(GTU));
    // The rule takes a bare symbol, neither a record nor a key, so no shared wrapper fits and the
    // fallback is written out.
    c.method("korekta",
             [](std::optional<std::string_view> cSymbol) { return korekta(lubPole(cSymbol, currentRow(), "SYMBOL")); });
    // The same fallback for a code, which the record keeps under a different name, `PRZED_HAND`.
    c.method("przedstawicielHandlowy", [](std::optional<std::string_view> cKod) {
        return przedstawicielHandlowy(lubPole(cKod, currentRow(), "PRZED_HAND"));
    });
    c.method("fakturaKoncowa", zKluczemBiezacego(fakturaKoncowa));
    c.method("fakturaUproszczona", zKluczemBiezacego(fakturaUproszczona));

    // The icon of a header in the document list.
    c.method("ikona", naBiezacymRekordzie(ikona));

    // Bank accounts on invoices.
    c.method("DodajDomyslneKontaBankoweDlaFaktury", DodajDomyslneKontaBankoweDlaFaktury);
    c.method("DodajKontoBankoweDlaFaktury", DodajKontoBankoweDlaFaktury);
    c.method("SprawdzCzyKontoBankoweDodaneDlaFaktury", SprawdzCzyKontoBankoweDodaneDlaFaktury);

    // What a document keeps beside its values.
    c.method("POWOD_K", naBiezacymRekordzie(POWOD_K));
    c.method("OPIS", naBiezacymRekordzie(OPIS));
    c.method("OPIS_RZ", naBiezacymRekordzie(OPIS_RZ));
    c.method("NAZWA", naBiezacymRekordzie(NAZWA));
    c.method("NAZWA_RZ", naBiezacymRekordzie(NAZWA_RZ));
    c.method("SWW", naBiezacymRekordzie(SWW));
    c.method("SWW_RZ", naBiezacymRekordzie(SWW_RZ));
    // Unlike the texts above, which are read for the current record, this check can be pointed at
    // another document by its key.
    c.method("sprawdzDokumentKorygujacy", zKluczemBiezacego(sprawdzDokumentKorygujacy));
    c.method("PobierzDodatkowyOpisZKsefEx", PobierzDodatkowyOpisZKsefEx);
    c.method("ZapiszDodatkowyOpisDoKsefEx", ZapiszDodatkowyOpisDoKsefEx);

    // Values of documents.
    c.method("wartoscDokumentuKwoty", wartoscDokumentuKwoty);
    c.method("wartoscDokumentuUstawZakres", wartoscDokumentuUstawZakres);
    c.method("schematyKsiegowaniaDokumentu", schematyKsiegowaniaDokumentu);
    c.method("wartoscDokumentu", naBiezacymRekordzie(wartoscDokumentu));
    // The net value needs no caller's record, as `Wycena::netto` takes none, while the gross ones
    // below are wrapped to receive it. The default arguments in the declaration are lost through a
    // function pointer, so it is the optional parameter types that allow for something left out.
    c.method("wartoscDokumentuNetto", wartoscDokumentuNetto);
    c.method("wartoscDokumentuBrutto", naBiezacymRekordzie(wartoscDokumentuBrutto));
    c.method("wartoscDokumentuNettoIBrutto", naBiezacymRekordzie(wartoscDokumentuNettoIBrutto));

    // Values of lines.
    c.method("wartosc", naBiezacymRekordzie(wartosc));
    c.method("wartoscPrzedKorekta", naBiezacymRekordzie(wartoscPrzedKorekta));
    c.method("wartoscPoKorekcie", naBiezacymRekordzie(wartoscPoKorekcie));
    c.method("cenaJednostkowa", naBiezacymRekordzie(cenaJednostkowa));
    c.method("cenaJednostkowaPrzedKorekta", naBiezacymRekordzie(cenaJednostkowaPrzedKorekta));
    c.method("cenaJednostkowaPoKorekcie", naBiezacymRekordzie(cenaJednostkowaPoKorekcie));

    // Values of orders, offers and templates.
    c.method("wartoscZamowieniaKwoty", wartoscZamowieniaKwoty);
    c.method("wartoscZamowienia", naBiezacymRekordzie(wartoscZamowienia));
    // The split is the same as for documents: the net values of orders, offers and templates are
    // bound bare, and the values that may depend on the caller's transaction type get the record.
    c.method("wartoscZamowieniaNetto", wartoscZamowieniaNetto);
    c.method("wartoscZamowieniaBrutto", naBiezacymRekordzie(wartoscZamowieniaBrutto));
    c.method("wartoscZamowieniaNettoIBrutto", naBiezacymRekordzie(wartoscZamowieniaNettoIBrutto));
    c.method("wartoscOferty", naBiezacymRekordzie(wartoscOferty));
    c.method("wartoscOfertyNetto", wartoscOfertyNetto);
    c.method("wartoscOfertyBrutto", naBiezacymRekordzie(wartoscOfertyBrutto));
    c.method("wartoscSzablonu", naBiezacymRekordzie(wartoscSzablonu));
    c.method("wartoscSzablonuNetto", wartoscSzablonuNetto);
    c.method("wartoscSzablonuBrutto", naBiezacymRekordzie(wartoscSzablonuBrutto));

    // Stock, and how goods are posted.
    c.method("dostepnyStan", dostepnyStan);
    c.method("stan", stan);
    c.method("stanFifo", stanFifo);
    c.method("schematKsiegowaniaTowaru", schematKsiegowaniaTowaru);
    c.method("schematKsiegowaniaMagazynu", schematKsiegowaniaMagazynu);
    c.method("stawkaRyczaltuTowaru", stawkaRyczaltuTowaru);
    c.method("stawkaRyczaltuMagazynu", stawkaRyczaltuMagazynu);

    // VAT rates of lines, and prices.
    c.method("stawkaVAT", stawkaVAT);
    c.method("stawkaVATdruk", stawkaVATdruk);
    c.method("stawkaVATwartosc", stawkaVATwartosc);
    c.method("cenaNetto", cenaNetto);
    c.method("cenaBrutto", cenaBrutto);
    c.method("konwertujCeneNettoBrutto", konwertujCeneNettoBrutto);
    c.method("konwertujCene", konwertujCene);
    c.method("preferowanaCena", preferowanaCena);
    c.method("preferowanaCenaCached", preferowanaCenaCached);
    c.method("uwzglednijCennik", uwzglednijCennik);
    c.method("ostatniaCenaZakupu", ostatniaCenaZakupu);
    c.method("ostatniaCenaSprzedazy", ostatniaCenaSprzedazy);
    // Bound to the wrapper above, not to the function of the same name, so that the item and the
    // rate key may be left out. `cenaZakupu` gets the whole record instead.
    c.method("cenaSprzedazy", cenaSprzedazyBiezacej);
    c.method("cenaZakupu", naBiezacymRekordzie(cenaZakupu));

    // Margins.
    c.method("marza", naBiezacymRekordzie(marza));
    // The rule takes a purchase price and not a record, so only that price falls back on the
    // current `CENA_ZAK`. The margin has to come from the host.
    c.method("marzaOdwrotna", [](const Decimal& nMarza, const std::optional<Decimal>& nZakup) {
        return marzaOdwrotna(nMarza, lubPole(nZakup, currentRow(), "CENA_ZAK"));
    });
    c.method("marzaPLN", naBiezacymRekordzie(marzaPLN));
    // Here too the purchase price alone may be left out; the sale price is required.
    c.method("narzut", [](const Decimal& nSprzedaz, const std::optional<Decimal>& nZakup) {
        return narzut(nSprzedaz, lubPole(nZakup, currentRow(), "CENA_ZAK"));
    });
    c.method("kolorCeny", naBiezacymRekordzie(kolorCeny));

    // Transaction types.
    using Typ = TypTransakcji;
    // The host passes the transaction type as the first argument to each of these. They have to be
    // members with a single signature: the address of an overloaded one would not tell `oTypie`
    // which is meant, and would need a cast.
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
    // The one entry of this group that starts from a record and not from a transaction type, hence
    // the other wrapper.
    c.method("samofakturowanie", naBiezacymRekordzie(samofakturowanie));
}

VOSTREL_CLASS(NUMERFAKTURY, "NumerFaktury", c) {
    using namespace NumerFaktury;
    // Brings in the methods that numberings have in common; the ones below are added for this
    // class. `numeracja` has to be a lasting object, as `publish` keeps its address.
    numeracja.publish(c);
    c.chained("initClass", initClass);
    c.method("sprawdzCzyMoznaZmienic", sprawdzCzyMoznaZmienic);
    c.method("sprawdzCzyZachowanaCiaglosc", naBiezacymRekordzie(sprawdzCzyZachowanaCiaglosc));
}

VOSTREL_CLASS(FUNKCJEKSEF, "FunkcjeKSeF", c) {
    using namespace FunkcjeKSeF;
    c.method("wlaczony", wlaczony);
    c.method("obowiazuje", obowiazuje);
    c.method("opisWedlugTypu", opisWedlugTypu);
    c.method("ustalKSefTyp", ustalKSefTyp);
    // A reference to `Towar::znajdz`, so this and `znajdz` of the class `Towar` below run the same
    // function, and a change to it shows in both.
    c.method("znajdzTowar", znajdzTowar);
    c.method("moznaWystawicPZ", moznaWystawicPZ);
}

VOSTREL_CLASS(FUNKCJEZALACZNIKOWDOKUMENTOWMAGAZYNOWYCH, "FunkcjeZalacznikowDokumentowMagazynowych", c) {
    using namespace FunkcjeZalacznikowDokumentowMagazynowych;
    c.method("obiekt", obiekt);
    // The wrapper is published because `identyfikator` itself is called with a full key, an
    // invoice number and a UID.
    c.method("identyfikator", identyfikatorBiezacego);
}

VOSTREL_CLASS(TOWAR, "Towar", c) {
    using namespace Towar;
    c.method("znajdz", znajdz);
    // The three `synchronizuj` functions work with whichever record is current, so the host must
    // be on the intended one before it calls them.
    c.method("synchronizujStan", naBiezacymRekordzie(synchronizujStan));
    c.method("synchronizujCene", naBiezacymRekordzie(synchronizujCene));
    c.method("synchronizujCene2", naBiezacymRekordzie(synchronizujCene2));
    c.method("znajdzJednostekMiary", znajdzJednostekMiary);
    c.method("cenaZaJednostkeGlowna", cenaZaJednostkeGlownaBiezacej);
}

VOSTREL_CLASS(SZABLONY, "Szablony", c) {
    // The methods below are member pointers and need a `Szablony` to run on, which the constructor
    // provides. The other classes here publish functions that ask the host for no such object.
    c.constructor<Szablony>();
    c.chained("init", &Szablony::init);
    c.method("load", &Szablony::load);
    c.method("save", &Szablony::save);
    // The variables come from the class's own table, so a text added to `aTeksty` is published
    // without a change here.
    for (const auto& [cNazwa, zmienna] : Szablony::aTeksty)
        c.variable(cNazwa, zmienna);
}

// The using-directive ends with this block. That is why `wyszukaj` and `wybierz` can be written
// alike here and in `WyszukajTowar` below and still be different functions.
VOSTREL_CLASS(WYSZUKAJDOKUMENTMAGAZYNOWY, "WyszukajDokumentMagazynowy", c) {
    using namespace WyszukajDokumentMagazynowy;
    // The parent is named by a string, which the compiler cannot check.
    c.inherits("WyszukajDokument");
    c.method("wyszukaj", naBiezacymRekordzie(wyszukaj));
    c.method("wybierz", wybierz);
}

VOSTREL_CLASS(WYSZUKAJTOWAR, "WyszukajTowar", c) {
    using namespace WyszukajTowar;
    // Written out because `wyszukaj` takes two texts and not a record. The warehouse is read
    // first, as a variable, and the index inside the call.
    c.method("wyszukaj", [](std::optional<std::string_view> cMagazyn, std::optional<std::string_view> cIndeks) {
        const std::string cMagazynTowaru = lubPole(cMagazyn, currentRow(), "MAGAZYN");
        return wyszukaj(cMagazynTowaru, lubPole(cIndeks, currentRow(), "INDEX"));
    });
    c.method("wybierz", wybierz);
}

}  // namespace vostrel
