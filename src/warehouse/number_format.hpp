#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/decimal.hpp"

namespace vostrel {

/// The four members of a document's number.
struct CzlonyNumeru {
    int nRok = 0;
    int nMiesiac = 0;
    Decimal nNumer;
    std::string cTrzeciCzlon;
};

/// The template of a document's number. Tokens stand for its members, and any other character for itself:
///
///     NN to NNNNN, nn to nnnnn   the sequence number, with and without leading zeros
///     MM, mm                     the month, likewise
///     RRRR, RR, YYYY, YY         the year; "Y" serves where a plain "R" stands next to it
///     CCCCCCCCC                  the free third member
class FormatNumeru {
public:
    explicit FormatNumeru(std::string_view cFormat);

    std::string zrob(const CzlonyNumeru& czlony) const;

    /// Each reads a member back from any text. A missing one is 0, the year 2000, or the empty text.
    Decimal numer(std::string_view cNumer) const;
    int miesiac(std::string_view cNumer) const;
    int rok(std::string_view cNumer) const;
    std::string trzeciCzlon(std::string_view cNumer) const;

    bool zawiera(std::string_view cTekst) const;
    bool zawieraNumer() const { return zawiera("NN") || zawiera("nn"); }
    bool zawieraMiesiac() const { return zawiera("MM") || zawiera("mm"); }
    bool zawieraRok() const { return zawiera("RR") || zawiera("YY"); }
    /// Whether the month stands just before or after the year, with "/" or "-" between them.
    bool oddzielaMiesiacOdRoku() const;

private:
    std::string wyodrebnij(std::string_view cNumer, char cLitera) const;

    std::string cFormat_;
};

}  // namespace vostrel
