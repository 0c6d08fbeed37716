/*
 * Turns the text of an expression into a block that a browse can run for row after row.
 */
#include "platform/morwal/column_blocks.hpp"

#include "platform/runtime/expression.hpp"
#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) { m.function("BLOKPOLA", BLOKPOLA); });

}  // namespace

Block BLOKPOLA(std::string_view expression, const Value& /*option*/) {
    // Parsed once, here, and kept in the block; each run only evaluates, so it sees the row
    // current at that moment.
    return Block([parsed = Expression(expression)](Arguments /*unused*/) { return parsed.evaluate(); });
}

}  // namespace vostrel
