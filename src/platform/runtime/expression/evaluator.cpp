/*
 * Computes the value of a parsed tree by recursion: `Evaluator::valueOf` switches on the node's
 * kind and calls itself for the operands. Typed reads go through `checked`, which puts the
 * operation's name in front of a type error. Running a code block creates a frame and a second
 * Evaluator on it, while both count their depth in the same `Evaluations` state. Calls and
 * messages share one path that passes arguments and then writes back those given by reference.
 */
#include "platform/runtime/expression/evaluator.hpp"

#include <span>
#include <utility>

#include "platform/runtime/expression/parser.hpp"
#include "platform/runtime/expression/place.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/runtime/work_areas.hpp"

namespace vostrel::expression {
namespace {

using Kind = Node::Kind;

/// How many nodes may be under evaluation at once, over all the blocks that call each other.
constexpr int maxDepth = 4 * maxNesting;

// Kept in the Runtime and not in an Evaluator, because each run of a block has an Evaluator of its
// own and would otherwise start again from 0.
struct Evaluations {
    int depth = 0;
};

/// Runs a step that needs values of certain types, and names the operation when one has another.
template <class Step>
auto checked(std::string_view operation, Step step) {
    try {
        return step();
    } catch (const TypeMismatch& mismatch) {
        // The new error is no longer a TypeMismatch, so an enclosing `checked` lets it pass and
        // only the innermost operation is named.
        throw RuntimeError(std::string(operation) + ": " + mismatch.what());
    }
}

/// Operands are evaluated from left to right.
class Evaluator {
public:
    explicit Evaluator(std::shared_ptr<Frame> frame = nullptr) : frame_(std::move(frame)) {}

    Value valueOf(const Tree& tree) {
        const ScopedValue nested(depth_, depth_ + 1);
        if (depth_ > maxDepth)
            throw RuntimeError("code blocks call each other too deeply");

        const Node& node = *tree;
        const std::vector<Tree>& operands = node.operands;
        switch (node.kind) {
            case Kind::constant: return node.constant;
            case Kind::array: return Array(valuesOf(operands));
            case Kind::block: return closure(tree);
            case Kind::name: return placeOf(node).read();
            case Kind::field: return currentRow().value(node.name);
            case Kind::reference: return referenced(node);
            case Kind::call: return call(node);
            case Kind::member:
            case Kind::message: return send(node);
            case Kind::element: return elementOf(node).value();
            case Kind::minus: return -typed(operands[0], &Value::number, "operator -");
            case Kind::negation: return !holds(operands[0], ".NOT.");
            case Kind::binary: return binary(node);
            // The right operand is neither evaluated nor checked for its type when the left one
            // decides: a false left side gives false whatever stands to the right.
            case Kind::conjunction: return holds(operands[0], ".AND.") && holds(operands[1], ".AND.");
            case Kind::disjunction: return holds(operands[0], ".OR.") || holds(operands[1], ".OR.");
            // Operand 0 is the condition, 1 the value when it holds, 2 the value when not; the
            // branch not chosen is never evaluated.
            case Kind::choice: return valueOf(operands[holds(operands[0], "IIf") ? 1 : 2]);
            case Kind::assignment: break;
        }
        return assign(*operands[0], operands[1]);
    }

private:
    // Only the position is fixed here; `at` looks the element up when `value()` is called.
    struct Element {
        Array array;
        int position;

        Value& value() const { return array.at(position); }
    };

    std::vector<Value> valuesOf(std::span<const Tree> trees) {
        std::vector<Value> values;
        values.reserve(trees.size());
        for (const Tree& tree : trees)
            values.push_back(valueOf(tree));
        return values;
    }

    // Returns a copy even where `read` gives a reference, since the value it would refer to ends
    // with this function. The operand is evaluated outside `checked`, so that its own type errors
    // are not blamed on this operation.
    template <class T>
    std::remove_cvref_t<T> typed(const Tree& tree, T (Value::*read)() const, std::string_view operation) {
        const Value value = valueOf(tree);
        return checked(operation, [&] { return (value.*read)(); });
    }

    bool holds(const Tree& condition, std::string_view operation) {
        return typed(condition, &Value::logical, operation);
    }

    // The Place gets a bare pointer, which `frame_` keeps valid; it is null outside a block.
    Place placeOf(const Node& node) const { return {node.name, frame_.get()}; }

    Element elementOf(const Node& node) {
        Array array = typed(node.operands[0], &Value::array, "operator []");
        return {std::move(array), typed(node.operands[1], &Value::integer, "operator []")};
    }

    std::shared_ptr<Object> receiverOf(const Node& node) {
        return typed(node.operands[0], &Value::object, "message " + node.name);
    }

    Value binary(const Node& node) {
        const Value a = valueOf(node.operands[0]);
        const Value b = valueOf(node.operands[1]);
        return checked("operator " + std::string(node.binary->symbol), [&] { return node.binary->apply(a, b); });
    }

    // The block holds its tree and the enclosing frame by shared ownership, so it can run after
    // this Evaluator is gone.
    Value closure(const Tree& block) const {
        return Block([block, outer = frame_](Arguments arguments) {
            const auto frame = std::make_shared<Frame>(block, arguments, outer);
            Value result = Evaluator(frame).valueOf(block->operands[0]);
            frame->copyBack(arguments);
            return result;
        });
    }

    /// A name that only receives an answer need not exist beforehand.
    Value referenced(const Node& node) const {
        const Place place = placeOf(node);
        if (place.isField())
            throw RuntimeError("the field " + node.name + " cannot be passed by reference");
        return place.exists() ? place.read() : Value();
    }

    Value call(const Node& node) {
        return withArguments(node.operands, [&](Arguments arguments) { return callFunction(node.name, arguments); });
    }

    Value send(const Node& node) {
        const auto receiver = receiverOf(node);
        return withArguments(std::span(node.operands).subspan(1),
                             [&](Arguments arguments) { return receiver->receive(node.name, arguments); });
    }

    /// Afterwards, each `@name` gets what the callee left in its position.
    template <class Callee>
    Value withArguments(std::span<const Tree> trees, Callee callee) {
        // For arguments `(1, @n)` this holds the pair of 1 and the place of `n`, and
        // `arguments[1]` goes there after the call. If the callee throws, nothing is written; if a
        // name is given twice, the later position is written last.
        std::vector<std::pair<std::size_t, Place>> references;
        for (std::size_t i = 0; i < trees.size(); ++i)
            if (trees[i]->kind == Kind::reference)
                references.emplace_back(i, placeOf(*trees[i]));

        std::vector<Value> arguments = valuesOf(trees);
        Value result = callee(arguments);
        for (const auto& [index, place] : references)
            place.write(std::move(arguments[index]));
        return result;
    }

    // The target's parts are evaluated before the source, in the captures: with `i` at 1, `a[i] :=
    // (i := 3)` stores 3 in `a[1]`. The stored value is also the result, so assignments can be
    // chained.
    Value assign(const Node& target, const Tree& source) {
        const auto store = [&](const auto& write) {
            Value value = valueOf(source);
            write(value);
            return value;
        };
        if (target.kind == Kind::field)
            return store([&, row = currentRow()](const Value& value) { row.set(target.name, value); });
        if (target.kind == Kind::member)
            return store([&, object = receiverOf(target)](const Value& value) { object->assign(target.name, value); });
        if (target.kind == Kind::element)
            return store([element = elementOf(target)](Value value) { std::swap(element.value(), value); });
        return store([place = placeOf(target)](const Value& value) { place.write(value); });
    }

    std::shared_ptr<Frame> frame_;
    int& depth_ = Runtime::state<Evaluations>().depth;
};

}  // namespace

// Starts without a frame, but still adds to the shared depth when called during another
// evaluation.
Value valueOf(const Tree& tree) {
    return Evaluator().valueOf(tree);
}

}  // namespace vostrel::expression
