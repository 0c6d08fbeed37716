/*
 * Maps VAT rates to the columns of a register row and reads or writes the amounts there. Two small
 * functions name the net and the VAT column of a key, and the shared helpers take one of them as a
 * parameter, so each public pair differs in that argument alone. A lookup by percentage may cover
 * several columns; a lookup by key concerns one.
 */
#include "rates/vat_columns.hpp"

#include <algorithm>
#include <vector>

#include "library/vat_rate_keys.hpp"
#include "platform/runtime/number_text.hpp"
#include "rates/vat_periods.hpp"

namespace vostrel {
namespace {

/// Names a key's column; "" when it has none.
using Kolumna = std::string (*)(int nKlucz);

std::string koncowka(int nKlucz) {
    return nKlucz == KluczStawki::zerowa ? "0" : zeroPadded(nKlucz, 2);
}

// The two keys without a percentage of their own have net columns with fixed names. Other keys
// give a number: 81 gives "NETTO81".
std::string kolumnaNetto(int nKlucz) {
    if (nKlucz == KluczStawki::zwolniona)
        return "NETTOZWOL";
    if (nKlucz == KluczStawki::niePodlega)
        return "NETTO_NP";
    return "NETTO" + koncowka(nKlucz);
}

// A negative key carries no VAT and so has no column here, though its net amount may have one.
std::string kolumnaVat(int nKlucz) {
    return nKlucz < 0 ? "" : "VAT" + koncowka(nKlucz);
}

// In a transitional period an old and a new key can share a percentage, and then both columns are
// listed, the transitional one first.
std::vector<std::string> kolumnyProcentu(Kolumna kolumna, const Decimal& nProcent, std::optional<Date> dData) {
    std::vector<std::string> aKolumny;
    for (const StawkaVAT& stawka : StawkiVAT::Stawki({dData}))
        if (stawka.nKlucz >= 0 && stawka.nWartosc == nProcent)
            aKolumny.push_back(kolumna(stawka.nKlucz));
    return aKolumny;
}

// An empty list, from a percentage that no key has, sums to zero.
Decimal suma(const RowView& wiersz, const std::vector<std::string>& aKolumny) {
    Decimal nSuma;
    for (const std::string& cKolumna : aKolumny)
        nSuma += wiersz.optionalNumber(cKolumna);
    return nSuma;
}

std::string pierwsza(const std::vector<std::string>& aKolumny) {
    return aKolumny.empty() ? "" : aKolumny.front();
}

std::optional<Decimal> czytajLubZapisz(const RowView& wiersz, Kolumna kolumna, int nKlucz, std::optional<Date> dData,
                                       const std::optional<Decimal>& nKwota) {
    const std::string cKolumna = kolumna(nKlucz);
    // This check comes before any access to the row. When it fails, a write gets its amount back
    // unwritten and a read gets none.
    if (std::ranges::count(StawkiVAT::Stawki({dData}), nKlucz, &StawkaVAT::nKlucz) == 0 || !wiersz.has(cKolumna))
        return nKwota;
    if (!nKwota)
        return wiersz.number(cKolumna);
    // The view is const, but the write goes through it to the row.
    wiersz.set(cKolumna, *nKwota);
    return nKwota;
}

}  // namespace

Decimal StawkiVAT::FieldNetto(const RowView& wiersz, const Decimal& nProcent, std::optional<Date> dData) {
    return suma(wiersz, kolumnyProcentu(kolumnaNetto, nProcent, dData));
}

Decimal StawkiVAT::FieldVAT(const RowView& wiersz, const Decimal& nProcent, std::optional<Date> dData) {
    return suma(wiersz, kolumnyProcentu(kolumnaVat, nProcent, dData));
}

std::string StawkiVAT::FieldNettoNazwa(const Decimal& nProcent, std::optional<Date> dData) {
    return pierwsza(kolumnyProcentu(kolumnaNetto, nProcent, dData));
}

std::string StawkiVAT::FieldVATNazwa(const Decimal& nProcent, std::optional<Date> dData) {
    return pierwsza(kolumnyProcentu(kolumnaVat, nProcent, dData));
}

std::optional<Decimal> StawkiVAT::FieldNettoSBD(const RowView& wiersz, int nKlucz, std::optional<Date> dData,
                                                const std::optional<Decimal>& nKwota) {
    return czytajLubZapisz(wiersz, kolumnaNetto, nKlucz, dData, nKwota);
}

std::optional<Decimal> StawkiVAT::FieldVATSBD(const RowView& wiersz, int nKlucz, std::optional<Date> dData,
                                              const std::optional<Decimal>& nKwota) {
    return czytajLubZapisz(wiersz, kolumnaVat, nKlucz, dData, nKwota);
}

}  // namespace vostrel
