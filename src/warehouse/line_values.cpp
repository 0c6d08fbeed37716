/*
 * Computes what a line is worth by bringing it to a quantity and a discounted price. An ordinary
 * line gives one such pair. A correction's line gives two, before and after, and its value or
 * price is the difference between them. The symbol decides which way is taken.
 */
#include "warehouse/line_values.hpp"

#include "library/document_symbols.hpp"
#include "library/rounding.hpp"
#include "library/search_keys.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

IloscICena przedKorekta(const RowView& pozycja) {
    return {pozycja.number("ILOSC_RZ"), cenaPoRabacie(pozycja.number("CENA_RZ"), pozycja.number("RABAT_RZ"))};
}

IloscICena poKorekcie(const RowView& pozycja) {
    // In a correction ILOSC holds the change of quantity, not the new quantity, so it is added to
    // the old one.
    const auto [nZmianaIlosci, nCena] = IloscICena::zPozycji(pozycja);
    return {pozycja.number("ILOSC_RZ") + nZmianaIlosci, nCena};
}

bool dodanaPrzezKorekte(const RowView& pozycja) {
    return pozycja.empty("ILOSC_RZ") && pozycja.empty("STAWKA_RZ") && pozycja.empty("CENA_RZ");
}

}  // namespace

Decimal cenaPoRabacie(const Decimal& nCena, const Decimal& nRabat) {
    // A price of 10.00 with a discount of 15 gives 10.00 * 85 / 100 = 8.50.
    return zaokraglijCene(nCena * (100 - nRabat) / 100);
}

IloscICena IloscICena::zPozycji(const RowView& pozycja) {
    return {pozycja.number("ILOSC"), cenaPoRabacie(pozycja.number("CENA"), pozycja.number("RABAT"))};
}

Decimal IloscICena::wartosc() const {
    return doGroszy(nIlosc * nCena);
}

// Copying przed into po relies on przed being declared first. Each case then changes only what it
// corrects. With 10 pieces at 5.00, no discounts and an unchanged rate, ILOSC of -2 leaves 8 at
// 5.00, a value of -10.00; ILOSC of 0 with CENA of 6.00 leaves 10 at 6.00, a value of 10.00.
KorektaPozycji::KorektaPozycji(const RowView& pozycja) : przed(przedKorekta(pozycja)), po(przed) {
    // RABAT is 0 unless the discount is corrected, so in the later cases the old one still applies.
    if (!pozycja.empty("RABAT") || dodanaPrzezKorekte(pozycja))
        po = poKorekcie(pozycja);
    else if (pozycja.number("STAWKAVAT") != pozycja.number("STAWKA_RZ"))
        lSamaStawka = true;
    else if (pozycja.empty("ILOSC"))
        po.nCena = cenaPoRabacie(pozycja.number("CENA"), pozycja.number("RABAT_RZ"));
    else
        po.nIlosc += pozycja.number("ILOSC");
}

bool maPozycjeKorygujace(std::string_view cSymbol) {
    return Symbole::korekt.zawiera(cSymbol);
}

Decimal wartosc(const RowView& pozycja, const Value& xSymbol) {
    const Value xSymbolPozycji = xSymbol.isNil() ? pozycja.value("SYMBOL") : xSymbol;
    if (!xSymbolPozycji.isText())
        return 0;
    if (!maPozycjeKorygujace(xSymbolPozycji.text()))
        return IloscICena::zPozycji(pozycja).wartosc();
    const KorektaPozycji zmiana(pozycja);
    // Each side is rounded before the subtraction. A correction of the rate alone leaves both
    // sides equal and gives 0.
    return zmiana.po.wartosc() - zmiana.przed.wartosc();
}

Decimal cenaJednostkowa(const RowView& pozycja, const Value& xSymbol) {
    if (!xSymbol.isText())
        return 0;
    if (!maPozycjeKorygujace(xSymbol.text()))
        return cenaJednostkowaPoKorekcie(pozycja);
    // A correction of the rate shows the price that leaves the old rate.
    const KorektaPozycji zmiana(pozycja);
    return zmiana.lSamaStawka ? -zmiana.przed.nCena : zmiana.po.nCena - zmiana.przed.nCena;
}

Decimal wartoscPrzedKorekta(const RowView& pozycja) {
    return przedKorekta(pozycja).wartosc();
}

Decimal wartoscPoKorekcie(const RowView& pozycja) {
    return poKorekcie(pozycja).wartosc();
}

Decimal cenaJednostkowaPrzedKorekta(const RowView& pozycja) {
    return przedKorekta(pozycja).nCena;
}

Decimal cenaJednostkowaPoKorekcie(const RowView& pozycja) {
    return IloscICena::zPozycji(pozycja).nCena;
}

}  // namespace vostrel::FunkcjeMagazynu
