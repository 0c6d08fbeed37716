/*
 * Checks how a document number is normalised: one leading prefix, punctuation and Polish letters
 * go, the rest is upper-cased, and the result is padded to 45 characters.
 */
#include "platform/runtime/text.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

TEST(DocumentNumbers, LoseOneLeadingPrefixAndAllButDigitsAndPlainLetters) {
    const std::pair<const char*, const char*> cases[] = {
        {"fv 12/2023", "122023"}, {"12-2023", "122023"}, {"FS 1/a", "1A"}, {"WN FV 1", "FV1"},
        {"FV1", "FV1"},           {" FV 1", "FV1"},      {"żółw 7", "W7"}, {"", ""},
    };
    for (const auto& [number, key] : cases)
        EXPECT_EQ(Receiver("NumerDokumentu")("normalizuj", number), padRight(key, 45)) << number;
}

}  // namespace
}  // namespace vostrel
