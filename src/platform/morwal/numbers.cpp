#include "platform/morwal/numbers.hpp"

#include <random>

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

struct RandomSource {
    RandomSource() {
        // Document identifiers are drawn from this: a single 32-bit seed would repeat them too soon.
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        engine.seed(seed);
    }

    std::mt19937 engine;
};

std::mt19937& randomEngine() {
    return Runtime::state<RandomSource>().engine;
}

const Module exports([](Module& m) {
    m.function("ZAOKRAGLIJ", ZAOKRAGLIJ);
    m.function("STRTRIM", STRTRIM);
    m.function("ISVALIDNUMBER", ISVALIDNUMBER);
    m.function("RANDOM", RANDOM);
});

}  // namespace

Decimal ZAOKRAGLIJ(const Decimal& number, int decimals) {
    return number.rounded(decimals);
}

std::string STRTRIM(const Decimal& number, std::optional<int> /*width*/, std::optional<int> decimals) {
    if (decimals)
        return number.rounded(*decimals).toString();
    return (number.isWhole() ? number.truncated() : number).toString();
}

bool ISVALIDNUMBER(std::string_view text) {
    std::string digits = trim(text);
    if (digits.starts_with('-') || digits.starts_with('+'))
        digits.erase(0, 1);
    if (const auto point = digits.find('.'); point != std::string::npos)
        digits.erase(point, 1);
    return isDigits(digits) && digits.size() <= Decimal::maxDigits;
}

int RANDOM(int highest) {
    return std::uniform_int_distribution(0, std::max(highest, 0))(randomEngine());
}

void seedRandom(std::uint32_t seed) {
    randomEngine().seed(seed);
}

}  // namespace vostrel
