#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/morwal/queries.hpp"

// What names a document. As a parameter each key spans four arguments.
namespace vostrel {

/// Of a warehouse or sales document, an order or an offer.
struct KluczMagazynowy {
    int nRok = 0;
    std::string cSymbol;
    int nMiesiac = 0;  ///< 0 when the symbol is numbered per year
    int nNumer = 0;

    static constexpr std::tuple asArguments{&KluczMagazynowy::nRok, &KluczMagazynowy::cSymbol,
                                            &KluczMagazynowy::nMiesiac, &KluczMagazynowy::nNumer};

    /// The key of a header or a line.
    static KluczMagazynowy zWiersza(const RowView& wiersz);
    /// The key of the document that a header corrects; it names none when the header is no correction.
    static KluczMagazynowy korygowanyPrzez(const RowView& naglowek);

    bool operator==(const KluczMagazynowy&) const = default;

    /// The document's rows in a table of headers or of lines.
    Query wiersze(std::string_view cTabela) const;
};

/// The same key, of which any part may be left out.
struct NiepelnyKluczMagazynowy {
    std::optional<int> nRok;
    std::optional<std::string> cSymbol;
    std::optional<int> nMiesiac;
    std::optional<int> nNumer;

    static constexpr std::tuple asArguments{&NiepelnyKluczMagazynowy::nRok, &NiepelnyKluczMagazynowy::cSymbol,
                                            &NiepelnyKluczMagazynowy::nMiesiac, &NiepelnyKluczMagazynowy::nNumer};

    /// With the row's field for each part that is left out.
    KluczMagazynowy uzupelniony(const RowView& wiersz) const;
};

/// Of an accounting document, which may be booked as several entries and is settled as one.
struct KluczRozrachunku {
    std::string cNazwaSkr;
    std::string cNumerDok;
    Date dData;
    int nRok = 0;

    static constexpr std::tuple asArguments{&KluczRozrachunku::cNazwaSkr, &KluczRozrachunku::cNumerDok,
                                            &KluczRozrachunku::dData, &KluczRozrachunku::nRok};

    /// The key of an entry. The year is the caller's to say: it is not always the row's own.
    template <typename Wiersz>
    static KluczRozrachunku zWpisu(const RowReads<Wiersz>& wpis, int nRokKlucza) {
        return {wpis.text("NAZWA_SKR"), wpis.text("NUMER_DOK"), wpis.date("DATA"), nRokKlucza};
    }

    /// The document's entries in `WPISY` or `DZIENNIK`.
    Query wpisy(std::string_view cTabela) const;
    /// The rows that refer to the document: its payments in `ZAPLATK`, its cash documents in `KASA`.
    Query powiazane(std::string_view cTabela) const;
};

}  // namespace vostrel
