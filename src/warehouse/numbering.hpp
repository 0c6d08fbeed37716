#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/row.hpp"
#include "warehouse/number_format.hpp"

namespace vostrel {

class ClassBuilder;

/// How the documents of one year are numbered.
struct UstawieniaNumeracji {
    static constexpr int roczna = 0;
    static constexpr int miesieczna = 1;

    std::string cFormat;
    int nPreferowanaNumeracja = roczna;
};

/// The numbers of one kind of document: invoices, or fixed-asset documents.
///
/// A left-out year is the current accounting year, and a left-out format that year's.
struct Numeracja {
    using Tekst = std::optional<std::string_view>;

    UstawieniaNumeracji (*odczytajUstawienia)(int nRok);
    std::string_view cPoleNumeru;
    /// The field of the year whose settings hold for a row; none when all years have the same.
    std::string_view cPoleRoku;
    int nSzerokoscKlucza;
    /// Whether a format may join the month to the year, as "MMRR" or "RRMM".
    bool lMiesiacBezSeparatora;
    /// What the messages call one document and many, in the genitive.
    std::string_view cDokumentu;
    std::string_view cDokumentow;

    /// As it is stored, with its blanks.
    std::string format(std::optional<int> nRok = {}) const;
    bool formatZawieraMiesiac(std::optional<int> nRok) const;
    int preferowanaNumeracja(std::optional<int> nRok) const;

    std::string zrob(std::optional<int> nRok, std::optional<int> nMiesiac, const std::optional<Decimal>& nNumer,
                     Tekst cTrzeciCzlon = {}, Tekst cFormat = {}) const;

    /// The members of a number. A left-out number is the row's `FAKTURA`, in the format of its `ROK`.
    Decimal numer(const RowView& wiersz, Tekst cNumer, Tekst cFormat) const;
    int miesiac(const RowView& wiersz, Tekst cNumer, Tekst cFormat) const;
    int rok(const RowView& wiersz, Tekst cNumer, Tekst cFormat) const;
    std::string trzeciCzlon(const RowView& wiersz, Tekst cNumer, Tekst cFormat) const;

    /// The sort key: year, month and sequence number in 4, 2 and 5 digits. Without the sequence number, the start
    /// of such keys; with a year that is no number, the key of the row.
    std::string indeks(const RowView& wiersz, const Value& xRok, std::optional<int> nMiesiac,
                       const std::optional<Decimal>& nNumer) const;

    /// The fixed-width search key of a number.
    std::string doWyszukiwania(std::string_view cNumer) const;

    /// Whether a format is acceptable for a numbering type; if not, tells the user why.
    bool walidujFormat(std::string_view cFormat, std::optional<int> nNumeracja) const;

    /// Lists the methods above on a class, those that take a row on the host's current record. It is defined with
    /// the classes that the warehouse publishes.
    void publish(ClassBuilder& c) const;
};

}  // namespace vostrel
