#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/object.hpp"
#include "platform/runtime/row.hpp"

namespace vostrel {

/// One of the firm's owners. An object is a snapshot of a row of `WSPOLNIK`, its texts as they are stored;
/// a class method that speaks of "the partner" takes the partner's row, for the host its current record.
class Wspolnik final : public Object {
public:
    /// What a partner is recognised by in another year's table.
    struct Identyfikator {
        std::string cNip;
        std::string cPesel;
        std::string cNazwa;  ///< surname and first name, in capitals without diacritics

        static constexpr std::tuple asArray{&Identyfikator::cNip, &Identyfikator::cPesel, &Identyfikator::cNazwa};
        bool operator==(const Identyfikator&) const = default;
    };

    /// Whom to look for, and in which partners' table.
    struct Szukany {
        /// A data root without its closing "\"; blank or left out: the firm's own.
        std::optional<std::string> cKatalog;
        std::optional<int> nRok;  ///< left out: the current accounting year
        Identyfikator identyfikator;

        static constexpr std::tuple asArguments{&Szukany::cKatalog, &Szukany::nRok, &Szukany::identyfikator};
    };

    /// A time for which a partner is exempt from contributions.
    struct OkresZwolnienia {
        std::string cPowod;
        Date dOd;
        Date dDo;
        std::optional<Decimal> nKod;

        static constexpr std::tuple asArray{&OkresZwolnienia::cPowod, &OkresZwolnienia::dOd, &OkresZwolnienia::dDo,
                                            &OkresZwolnienia::nKod};
    };

    std::string_view className() const override { return "Wspolnik"; }

    void init() { *this = Wspolnik(); }
    /// Fills the object from a row.
    void wczytaj(const RowView& wspolnik);

    // Social insurance: partner_insurance.cpp.

    /// Under which the partner is reported: the insurance data if they hold a name, else the partner's own.
    static std::string Z_NAZWISKO(const RowView& wspolnik);
    static std::string Z_IMIE(const RowView& wspolnik);
    static std::string Z_PESEL(const RowView& wspolnik);
    /// What identifies the partner there, "P" the PESEL, "1" or "2" an identity document; and its number.
    static std::string Z_RDOK(const RowView& wspolnik);
    static std::string Z_DOKUMENT(const RowView& wspolnik);
    /// The same two of this object, which never fall back on the partner's own PESEL.
    std::string ZusTypIdentyfikatora() const;
    std::string ZusIdentyfikator() const;

    // Finding a partner: partner_lookup.cpp. With `lJedyny`, a table's only row is taken even if it does not match.

    static Identyfikator IdentyfikatorWspolnika(const RowView& wspolnik);
    /// When true, the table is left open and selected on the partner's row, for the caller to close.
    static bool otworzZbiorWspolnikaPoIdentyfikatorze(const Szukany& szukany, std::optional<bool> lJedyny);
    /// The partner's record number, else `xGdyBrak`.
    static Value znajdzNumerWspolnikaPoIdentyfikatorze(const Szukany& szukany, const Value& xGdyBrak,
                                                       std::optional<bool> lJedyny);
    /// In the current year's table.
    static int liczbaWspolnikow();

    // Income tax: partner_tax.cpp.

    /// The partner's tax forms; for one that is not stored, the default of the firm's regime.
    static std::string D1FORMA(const RowView& wspolnik);
    static std::string D2FORMA(const RowView& wspolnik);
    /// Whether December's closing inventory counts for any partner. A logical argument first sets it for a sole owner.
    static bool wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia(const Value& xUstaw);
    static bool wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne();

    // Shares: partner_shares.cpp. A month's changes are a text of days and shares, "1=50;15=40".

    /// {day, share} pairs in the mode "N", the default; {date, share} in the mode "D", for a month of the current year.
    static Array ParsujZmiany(std::string_view cZmiany, std::optional<std::string_view> cTryb,
                              std::optional<int> nMiesiac);
    /// The share in force on a day. The changes are of the current year, and are followed up to the first later one.
    static Decimal udzialNaDzien(Date dData, std::string_view cZmiany, const Decimal& nPoczatkowy);
    static Decimal maksymalnyUdzial(std::string_view cZmiany, const Decimal& nPoczatkowy);
    /// The partner's changes, a text for each of the twelve months.
    static std::vector<std::string> przeczytajZmianyZDBDoTablicy(const RowView& wspolnik);

    // Exemption periods: partner_exemptions.cpp. No period is the empty text.

    static std::vector<OkresZwolnienia> okresyZwolnieniaZXML(std::optional<std::string_view> cXml);
    static std::string okresyZwolnieniaDoXML(const std::optional<std::vector<OkresZwolnienia>>& aOkresy);
    static std::string powodOkresuZwolnieniaPelen(std::optional<std::string_view> cPowod);

    std::string imie;
    std::string nazwisko;
    Date dataUrodzenia;
    std::string kodTytuluUbezpieczen;
    std::string nip;
    std::string pesel;
    std::string zusPesel;
    int zusTypIdentyfikatora = 0;
    std::string zusIdentyfikator;
    std::string urzadSkarbowy;
    std::string ulica;
    std::string nrDomu;
    std::string nrLokalu;
    std::string kod;
    std::string miejscowosc;
    bool lUlgaDlaPracujacychSeniorow = false;
    bool lUlgaDlaRodzin4plus = false;
    bool lUlgaNaPowrot = false;
    std::string mikroRachunek;  ///< in groups, as is the next
    std::string numerRachunkuSkladkowego;
    int podOkres = 0;
};

}  // namespace vostrel
