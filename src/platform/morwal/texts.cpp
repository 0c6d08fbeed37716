/*
 * Publishes small text functions to the host, some written here and the others passed straight to
 * the runtime's text helpers.
 */
#include "platform/morwal/texts.hpp"

#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.function("FILL", FILL);
    m.function("BEZPOLSKICHZNAKOW", BEZPOLSKICHZNAKOW);
    m.function("COUNTIN", COUNTIN);
    m.function("STARTSWITH", [](std::string_view text, std::string_view part) { return text.starts_with(part); });
    m.function("ENDSWITH", [](std::string_view text, std::string_view part) { return text.ends_with(part); });
    m.function("ASPLIT", split);
    m.function("AJOIN", join);
});

}  // namespace

std::string FILL(std::string_view text, int width) {
    // Trailing blanks go first, so "ab" with five blanks at width 3 becomes "ab" with one.
    return padRight(withoutTrailingBlanks(text), width);
}

std::string BEZPOLSKICHZNAKOW(std::string_view text) {
    constexpr std::string_view polish = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    constexpr std::string_view plain = "acelnoszzACELNOSZZ";
    std::string result;
    for (const std::string& character : characters(text)) {
        // These Polish letters take two bytes each in UTF-8, so other lengths skip the search. The
        // two lists must stay in step: "ł" is fourth in one and gives the fourth of the other,
        // "l".
        const int position = character.size() == 2 ? positionOf(character, polish) : 0;
        result += position > 0 ? substring(plain, position, 1) : character;
    }
    return result;
}

int COUNTIN(std::string_view part, std::string_view text) {
    // Splitting gives one part more than there are separators: "a,b,c" has three parts, so 2.
    return static_cast<int>(split(text, part).size()) - 1;
}

}  // namespace vostrel
