#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/expression/operators.hpp"

namespace vostrel::expression {

struct Node;

/// Shared, because a code block outlives the expression that it was written in.
using Tree = std::shared_ptr<const Node>;

/// A piece of a parsed expression. In the forms below, a, b and c are its operands in their order.
struct Node {
    enum class Kind {
        constant,     ///< 12.50
        array,        ///< {a, b, ...}
        block,        ///< {|parameters| a}
        name,         ///< name
        field,        ///< FIELD->name
        reference,    ///< @name
        call,         ///< name(a, b, ...)
        member,       ///< a:name
        message,      ///< a:name(b, c, ...)
        element,      ///< a[b]
        minus,        ///< -a
        negation,     ///< .NOT. a
        binary,       ///< a + b
        conjunction,  ///< a .AND. b
        disjunction,  ///< a .OR. b
        choice,       ///< IIf(a, b, c)
        assignment,   ///< a := b
    };

    Kind kind;
    std::vector<Tree> operands;
    std::string name;
    Value constant;
    std::vector<std::string> parameters;
    const BinaryOperator* binary = nullptr;
    int height = 1;
};

}  // namespace vostrel::expression
