/*
 * Works out figures for a whole document by walking its entries with `dlaRozliczanychWpisow` and
 * gathering something from each. The list of tables passed in decides which entries count and in
 * what order: `zaksiegowane` for the posted ones alone, `najpierwWprowadzone` for those not yet
 * posted and then the posted. The order matters where a currency or a type is gathered, because
 * the last entry visited wins. The warehouse total is apart from this and reads a document's
 * header row.
 */
#include "settlements/document_totals.hpp"

#include "library/rounding.hpp"
#include "settlements/row_balance.hpp"
#include "settlements/row_value.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

// Rounds once, after the last entry. Amounts of 1.004 and 1.004 give 2.008 and so 2.01, where
// rounding each first would give 2.00.
template <class Kwota>
Decimal sumaWpisow(const KluczRozrachunku& dokument, Tabele aTabele, const Kwota& kwota) {
    Decimal nSuma;
    dlaRozliczanychWpisow(dokument, aTabele, [&](const RowView& wpis) { nSuma += kwota(wpis); });
    return doGroszy(nSuma);
}

Decimal wartoscIWaluta(const KluczRozrachunku& dokument, Tabele aTabele, Value& xWaluta) {
    return sumaWpisow(dokument, aTabele, [&](const RowView& wpis) {
        // Overwritten at each entry, so the last one visited gives the currency. Without entries
        // the caller's value is left alone.
        xWaluta = wpis.text("WALUTA");
        return wartoscRozrachunku(wpis);
    });
}

}  // namespace

Decimal wartoscRozrachunkuDokumentu(const KluczRozrachunku& dokument, Value& xWaluta) {
    return wartoscIWaluta(dokument, najpierwWprowadzone, xWaluta);
}

Decimal wartoscRozrachunkuDokumentuTylkoZaksiegowana(const KluczRozrachunku& dokument, Value& xWaluta) {
    return wartoscIWaluta(dokument, zaksiegowane, xWaluta);
}

Decimal wartoscRozrachunkuDokumentuWWalucie(const KluczRozrachunku& dokument) {
    return sumaWpisow(dokument, najpierwWprowadzone, wartoscRozrachunkuWWalucie);
}

Decimal wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(const KluczRozrachunku& dokument) {
    return sumaWpisow(dokument, zaksiegowane, wartoscRozrachunkuWWalucie);
}

// Gathers both sums in one walk, so that they cover the same entries. An entry worth 123 with VAT
// of 23 adds 123 to the gross and 100 to the net.
NettoIBrutto wartoscNettoBruttoDokumentuWWalucie(const KluczRozrachunku& dokument) {
    NettoIBrutto suma;
    dlaRozliczanychWpisow(dokument, najpierwWprowadzone, [&](const RowView& wpis) {
        const Decimal nWartosc = wartoscRozrachunkuWWalucie(wpis);
        suma.nBrutto += nWartosc;
        suma.nNetto += nWartosc - vatRozrachunku(wpis, true);
    });
    return suma;
}

Decimal doZaplatyDokument(const KluczRozrachunku& dokument) {
    return sumaWpisow(dokument, najpierwWprowadzone, doZaplaty);
}

std::string walutaDokumentu(const KluczRozrachunku& dokument) {
    std::string cWaluta;
    dlaRozliczanychWpisow(dokument, najpierwWprowadzone, [&](const RowView& wpis) { cWaluta = wpis.text("WALUTA"); });
    return cWaluta;
}

// Stays `brak` when no entry is visited; otherwise each entry replaces the type found before it.
TypRozliczenia typRozliczeniaDokumentu(const KluczRozrachunku& dokument) {
    TypRozliczenia typ = TypRozliczenia::brak;
    dlaRozliczanychWpisow(dokument, najpierwWprowadzone, [&](const RowView& wpis) { typ = typRozliczenia(wpis); });
    return typ;
}

Decimal wartoscRozrachunkuDokumentuMagazynowego(const KluczMagazynowy& dokument) {
    const Query naglowek = dokument.wiersze("OBROTYD");
    // The query is tested before its row is used, which gives 0 for a key that finds nothing.
    return naglowek ? wartoscRozrachunkuWWalucie(*naglowek) : 0.00_dec;
}

}  // namespace vostrel::FunkcjeRozliczenia
