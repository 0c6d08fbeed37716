#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/runtime/row.hpp"

/// A contractor's names, address and numbers: `Kontrahent::kraj(naglowek)`, `Kontrahent::nazwa(wiersz, {"ABC"})`.
/// The row is the caller's, which may hold a copy of the contractor; the host's is its current record.
namespace vostrel::Kontrahent {

/// Whom a getter is asked about.
struct Zapytanie {
    std::optional<std::string_view> cNazwaSkr;  ///< left out: the batch contractor, else the caller's row's
    std::optional<bool> lZKartoteki;            ///< from the contractor file, even when the record has a copy
    std::optional<bool> lZHashami;              ///< keep the '#' markup of the full name

    static constexpr std::tuple asArguments{&Zapytanie::cNazwaSkr, &Zapytanie::lZKartoteki, &Zapytanie::lZHashami};
};

/// The record that answers a getter.
struct Zrodlo {
    const RowView& rekord;
    bool lKopia;  ///< the caller's record, not the contractor file's
    bool lZHashami;
};

/// A getter: answers from the copy on the caller's row when it may, else from the contractor file.
struct Cecha {
    enum class DlaBraku { pusta, jakDlaInnych };

    std::span<const std::string_view> aPola;  ///< what a copy must have; none when only the file answers
    std::string (*czytnik)(const Zrodlo&);
    DlaBraku dlaBraku;  ///< what the no-contractor record gets

    /// None for a contractor that is not found.
    std::optional<std::string> pobierz(const RowView& rekord, const Zapytanie& zapytanie) const;
    /// "" for a contractor that is not found.
    std::string operator()(const RowView& rekord, const Zapytanie& zapytanie = {}) const {
        return pobierz(rekord, zapytanie).value_or("");
    }
};

extern const Cecha nazwaPelna;
extern const Cecha nazwa;  ///< the full name, or the short one when that is empty
extern const Cecha adres;  ///< in one line, with the country unless it is Poland
extern const Cecha ulica;
extern const Cecha kodIMiejscowosc;
extern const Cecha kod;
extern const Cecha miejscowosc;
extern const Cecha kraj;
extern const Cecha identyfikatorWewnetrzny;
extern const Cecha nip;  ///< with its country prefix
extern const Cecha nipBezKodu;
extern const Cecha nipKod;
extern const Cecha pesel;
extern const Cecha iln;
extern const Cecha dln;  ///< the ILN when it is empty

/// The name and the address without the country; the short name for a contractor that is not found.
std::string nazwaIAdres(const RowView& rekord, const Zapytanie& zapytanie);
std::string NIPnazwaIAdres(const RowView& rekord, const Zapytanie& zapytanie);

/// The short name, but for the incidental contractor, whose short name says nothing: then `nazwa`.
std::string nazwaMozliwieKrotka(const RowView& rekord, const Zapytanie& zapytanie);

/// Whether the contractor is a related party.
bool powiazany(const RowView& rekord, std::optional<std::string_view> cNazwaSkr);

/// A full name without its '#' markup. "&hash;" stands for a real '#', and "&#" stays.
std::string usunHashe(std::string_view cTekst);

}  // namespace vostrel::Kontrahent
