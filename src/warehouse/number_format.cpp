/*
 * Writes a document's number from a template and reads its members back out of a number. Writing
 * replaces tokens in a fixed order, in which longer tokens go before the shorter ones they
 * contain. Reading walks the number and the upper-cased template side by side, so small and
 * capital tokens are read alike.
 */
#include "warehouse/number_format.hpp"

#include <algorithm>

#include "platform/morwal/numbers.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

constexpr std::string_view cTokenTrzeciegoCzlonu = "CCCCCCCCC";

bool czySeparator(std::string_view cZnak) {
    return cZnak == "/" || cZnak == "-";
}

/// Where the longest token of a letter starts in an upper-case format; 0 when it has none.
int pozycjaTokenu(std::string_view cFormat, char cLitera) {
    // Within a letter the longer tokens come first, since "NN" would also be found inside "NNNNN".
    for (const std::string_view cToken : {"NNNNN", "NNNN", "NNN", "NN", "MM", "RRRR", "RR", "YYYY", "YY", "CCCCCCCCC"})
        if (cToken.front() == cLitera && occursIn(cToken, cFormat))
            return positionOf(cToken, cFormat);
    return 0;
}

}  // namespace

FormatNumeru::FormatNumeru(std::string_view cFormat) : cFormat_(trim(cFormat)) {}

std::string FormatNumeru::zrob(const CzlonyNumeru& czlony) const {
    std::string cNumer = cFormat_;
    const auto wstaw = [&](std::string_view cToken, std::string_view cCzlon) {
        cNumer = replaceAll(cNumer, cToken, cCzlon);
    };
    // Runs from five letters down to two, or "NNNN" would be filled as two "NN". The number 12
    // turns "NNNN" into "0012" and "nnnn" into "12".
    for (std::size_t nCyfr = 5; nCyfr >= 2; --nCyfr) {
        wstaw(std::string(nCyfr, 'N'), zeroPadded(czlony.nNumer, static_cast<int>(nCyfr)));
        wstaw(std::string(nCyfr, 'n'), STRTRIM(czlony.nNumer));
    }
    wstaw("MM", zeroPadded(czlony.nMiesiac, 2));
    wstaw("mm", STRTRIM(czlony.nMiesiac));
    // Has to precede "RR", which would otherwise turn 2024 into "2424".
    wstaw("RRRR", zeroPadded(czlony.nRok, 4));
    wstaw("YYYY", zeroPadded(czlony.nRok, 4));
    wstaw("RR", zeroPadded(czlony.nRok % 100, 2));
    wstaw("YY", zeroPadded(czlony.nRok % 100, 2));
    wstaw(cTokenTrzeciegoCzlonu, trim(czlony.cTrzeciCzlon));  // last, so that its letters are never taken for tokens

    cNumer = trim(cNumer);
    // An empty third member would leave its slash behind: "NN/RR/CCCCCCCCC" gives "05/24/", cut to
    // "05/24". For an empty text, or one of slashes alone, npos + 1 wraps to 0 and the result is
    // empty.
    return cNumer.substr(0, cNumer.find_last_not_of('/') + 1);
}

Decimal FormatNumeru::numer(std::string_view cNumer) const {
    return leadingNumber(wyodrebnij(cNumer, 'N')).truncated();
}

int FormatNumeru::miesiac(std::string_view cNumer) const {
    return leadingNumber(wyodrebnij(cNumer, 'M')).toInt();
}

int FormatNumeru::rok(std::string_view cNumer) const {
    const int nRok = leadingNumber(wyodrebnij(cNumer, zawiera("YY") ? 'Y' : 'R')).toInt();
    // A two-digit "24" becomes 2024, and a longer year stays as it is written.
    return nRok < 100 ? 2000 + nRok : nRok;
}

std::string FormatNumeru::trzeciCzlon(std::string_view cNumer) const {
    return wyodrebnij(cNumer, 'C');
}

bool FormatNumeru::zawiera(std::string_view cTekst) const {
    return occursIn(cTekst, cFormat_);
}

bool FormatNumeru::oddzielaMiesiacOdRoku() const {
    // Two letters of the year are enough, since "MM/RRRR" contains "MM/RR" and "RRRR-MM" contains
    // "RR-MM".
    for (const std::string cMiesiac : {"MM", "mm"})
        for (const std::string cRok : {"RR", "YY"})
            for (const char cSeparator : {'/', '-'})
                if (zawiera(cMiesiac + cSeparator + cRok) || zawiera(cRok + cSeparator + cMiesiac))
                    return true;
    return false;
}

/// The characters of a number that stand under a letter's token. Members vary in length, so the number and
/// the format fall into step again at each separator.
std::string FormatNumeru::wyodrebnij(std::string_view cNumer, char cLitera) const {
    // With "NNN/MM/RRRR" and "7/03/2024", the slash after "7" moves the cursor from the second N
    // to the format's first slash. The next characters then fall on "MM", and the month reads
    // "03".
    const std::vector<std::string> aFormat = characters(upper(cFormat_));
    const int nToken = pozycjaTokenu(upper(cFormat_), cLitera);
    auto oKursor = aFormat.begin();
    auto oOczekiwany = aFormat.begin() + std::max(nToken - 1, 0);

    std::string cCzlon;
    for (const std::string& cZnak : characters(trim(cNumer))) {
        if (czySeparator(cZnak))
            oKursor = std::find_if(oKursor, aFormat.end(), czySeparator);
        // The third member ends at the first separator after it has begun. For any letter, a
        // number with more separators than the format stops the walk.
        if (oKursor == aFormat.end() || (czySeparator(cZnak) && cLitera == 'C' && !cCzlon.empty()))
            break;
        // Only an unbroken run from the token's start counts, so the same letter standing
        // elsewhere as plain text is not read. Without a token, each occurrence of the letter is
        // taken.
        if (oKursor->front() == cLitera && (nToken == 0 || oKursor == oOczekiwany)) {
            cCzlon += cZnak;
            ++oOczekiwany;
        }
        ++oKursor;
    }
    return cCzlon;
}

}  // namespace vostrel
