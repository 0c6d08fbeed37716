#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.hpp"

namespace vostrel {

/// A query as the query layer reads it, once for each text:
///
///     FROM table [WHERE field=operand {AND field=operand}] [IMPORTANT_SIGN]
///
/// An operand is a placeholder {1}, {2}..., or what XQLPARSE puts in its place: a 'text' or a number.
struct QueryText {
    struct Comparison {
        std::string field;
        std::optional<std::size_t> placeholder;  ///< counted from 0
        Value constant;
    };

    /// Raises an error for any other text.
    explicit QueryText(std::string_view text);

    std::string table;
    std::vector<Comparison> comparisons;
    /// The last comparison goes by digits alone.
    bool importantSign = false;
};

}  // namespace vostrel
