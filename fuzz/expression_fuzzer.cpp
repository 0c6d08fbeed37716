// Parses any text, and evaluates it unless it could reach a file, a process or the network.

#include <algorithm>
#include <cstdint>

#include "platform/runtime/expression/evaluator.hpp"
#include "platform/runtime/expression/parser.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel::expression {
namespace {

struct Box : Object {
    std::string_view className() const override { return "Box"; }

    Value held;
};

const Module exports([](Module& m) {
    m.function("NewBox", [] { return Box(); });
    m.defineClass("Box", [](ClassBuilder& c) { c.variable("held", &Box::held); });
});

constexpr std::array harmlessNames{"AllTrim", "Trim", "Upper", "Lower",   "Left", "Right", "SubStr", "Len",
                                   "Empty",   "Str",  "Val",   "StrZero", "Date", "Year",  "Month",  "Day",
                                   "StoD",    "DtoS", "DtoC",  "Eval",    "held", "NewBox"};

bool isHarmless(const Tree& tree) {
    using enum Node::Kind;
    const bool runsCode = tree->kind == call || tree->kind == member || tree->kind == message;
    const auto isItsName = [&](std::string_view harmless) { return sameName(harmless, tree->name); };
    return (!runsCode || std::ranges::any_of(harmlessNames, isItsName)) &&
           std::ranges::all_of(tree->operands, isHarmless);
}

void parseAndEvaluate(std::string_view text) {
    const Runtime runtime;
    try {
        if (const Tree tree = parse(text); isHarmless(tree))
            literal(valueOf(tree));
    } catch (const RuntimeError&) {
        // The one way in which an expression may fail.
    }
}

}  // namespace
}  // namespace vostrel::expression

/// Values are counted references, so an array or a block that is made to hold itself is never freed.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vostrel::expression::parseAndEvaluate({reinterpret_cast<const char*>(data), size});
    return 0;
}
