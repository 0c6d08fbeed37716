#pragma once

#include <string_view>

#include "platform/application/setting.hpp"

namespace vostrel {

/// The firm, as it is set up for the current accounting year.
struct Firma final : Object {
    std::string_view className() const override { return "Firma"; }

    // Income tax.
    bool pkpir = true;  ///< keeps the revenue-and-expense book
    bool ryczalt = false;
    bool kartaPodatkowa = false;
    bool powrotNaPkpir = false;  ///< went back from the flat rate to the book
    bool ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego = false;
    int rodzajPKPiR = 3;
    /// The book's layout. This stand-in has one, whatever the arguments.
    int PobierzRodzajPKPiR(const Value& /*first*/, const Value& /*second*/) const { return rodzajPKPiR; }

    // Partners.
    Array aWspolnik;  ///< objects that answer `pesel`, `nazwisko` and `imie`
    int IloscWspolnikow = 0;

    // Suspension of activity.
    Array zawieszoneMiesiace;
    /// Whether any month of the year is suspended, and whether a given one is.
    bool zawieszona() const { return !zawieszoneMiesiace.empty(); }
    bool zawieszona(int nMiesiac) const;

    // VAT.
    bool vat = true;
    bool CzyWVAT() const { return vat; }
    bool CzyWVATWogole() const { return vat; }
    bool vatPodlegaRozrachunkowi = false;
    Date vatPodlegaRozrachunkowiDoDnia;

    // The cash methods: a text for each month, "T" where the method is on.
    Array MetodaKasowa = Array(std::vector<Value>(12, ""));
    Array MetodaKasowaNaPodstawieRozrachunkow = Array(std::vector<Value>(12, ""));
    /// Whether the month's element is exactly "T"; false for a month that has none.
    bool czyMetodaKasowa(int nMiesiac) const;
    bool czyMetodaKasowaNaPodstawieRozrachunkow(int nMiesiac) const;

    // Dates of entries.
    int dataUzyskaniaPrzychodu = 0;                 ///< 0 the event's date, 1 the document's, 2 the booking date
    int dataSprzedazy = 0;                          ///< 0 the date of sale, 1 the event's
    bool KPiRwedlugDatyDokumentu = false;           ///< expenses are booked on the document's date
    bool KPiRwedlugDatyDokumentuWczesniej = false;  ///< the same, of earlier years

    // Posting.
    bool ksiegowanieAutomatyczne = false;
    bool rozrachunkiAutomatyczne = false;
    bool KsiegujPrzyUzyciuSchematowKsiegowych = false;
    int nSposobKsiegowaniaFakturyZMagazynu = 0;  ///< how an invoice's number is written in its entry

    // Warehouse and sales.
    Setting gospodarkaMagazynowa{false};
    bool SprzedazWedlugOstatniejCenyKontrahenta = false;
    bool drukujRabat = false;
    Setting drukujRabatNiezerowy{false};  ///< only a logical true counts

    // Fixed assets.
    Setting srodkiTrwaleWPoprzednichLatach{false};
    Setting srodkiTrwaleWOstatnimRokuWystepowaniaZlikwidowane{false};
    Setting srodkiTrwaleWNastepnychLatach{false};
};

Firma& oFirma();

}  // namespace vostrel
