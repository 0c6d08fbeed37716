#pragma once

#include <string_view>

#include "platform/runtime/row.hpp"

// The value and the unit price of one line: after its discount, in its document's currency, net or gross as entered.
namespace vostrel::FunkcjeMagazynu {

/// To the decimals of unit prices. The discount is in per cent.
Decimal cenaPoRabacie(const Decimal& nCena, const Decimal& nRabat);

struct IloscICena {
    Decimal nIlosc;
    Decimal nCena;  ///< after the discount

    /// Of a line as it is entered.
    static IloscICena zPozycji(const RowView& pozycja);

    /// To grosze.
    Decimal wartosc() const;
};

/// What a line of a correction counts as having changed. One that changes two things counts only the first of
/// them: the rate, the quantity, the price. A corrected discount alone brings every change with it.
struct KorektaPozycji {
    explicit KorektaPozycji(const RowView& pozycja);

    IloscICena przed;
    IloscICena po;
    bool lSamaStawka = false;  ///< the value only moves to another VAT rate
};

/// Whether the lines of a document with this symbol are corrections. The symbol may come without its trailing blank.
bool maPozycjeKorygujace(std::string_view cSymbol);

/// Of a line; of a correction's line, the change. Each is 0 for a symbol that is no text, except that `wartosc`
/// takes a left-out symbol from the line.
Decimal wartosc(const RowView& pozycja, const Value& xSymbol);
Decimal cenaJednostkowa(const RowView& pozycja, const Value& xSymbol);

/// Of a line, whatever its symbol.
Decimal wartoscPrzedKorekta(const RowView& pozycja);
Decimal wartoscPoKorekcie(const RowView& pozycja);
Decimal cenaJednostkowaPrzedKorekta(const RowView& pozycja);
Decimal cenaJednostkowaPoKorekcie(const RowView& pozycja);

}  // namespace vostrel::FunkcjeMagazynu
