/*
 * Turns the text of an expression into a tree of shared, constant nodes. `expression` reads an
 * operand and lets `operation` extend it while the operators that follow bind tightly enough;
 * `operand` deals with signs, `primary` with values and brackets, and `suffix` with what is
 * attached to them. All of them draw on one `Lexer` and decide by its next token, without stepping
 * back. `depth_` limits the recursion of the parser and `height` that of the finished tree.
 */
#include "platform/runtime/expression/parser.hpp"

#include <algorithm>
#include <utility>

#include "platform/runtime/expression/lexer.hpp"
#include "platform/runtime/names.hpp"
#include "platform/runtime/scope_exit.hpp"

namespace vostrel::expression {
namespace {

using Kind = Node::Kind;

// Serves two counts, because neither covers the other. `((((1))))` recurses but makes a single
// node, while `1 + 1 + 1` is read in a loop yet grows one level with each operator.
void checkNesting(int levels) {
    if (levels > maxNesting)
        throw RuntimeError("the expression is nested too deeply");
}

Tree tree(Node node) {
    // Operands are complete before their parent is made, so one look at their heights is enough. A
    // constant has height 1, hence 255 additions in a row reach 256 and pass, and one more is
    // refused.
    for (const Tree& operand : node.operands)
        node.height = std::max(node.height, operand->height + 1);
    checkNesting(node.height);
    return std::make_shared<const Node>(std::move(node));
}

Tree tree(Kind kind, std::vector<Tree> operands, std::string name = {}) {
    return tree({kind, std::move(operands), std::move(name)});
}

bool isAssignable(const Tree& target) {
    return target->kind == Kind::name || target->kind == Kind::field || target->kind == Kind::member ||
           target->kind == Kind::element;
}

// Relies on the order of the enumerators. The tightest binary operators are products, for which
// this gives `sign`, so the result stays within the enumeration.
Precedence tighterThan(Precedence precedence) {
    return static_cast<Precedence>(static_cast<int>(precedence) + 1);
}

/// Precedence climbing; each function reads what it is named after.
class Parser {
public:
    explicit Parser(std::string_view text) : lexer_(text) {}

    Tree wholeText() {
        Tree whole = expression();
        // `a b` ends here: `a` is a whole expression and no operator joins `b` to it.
        if (lexer_.next().kind != Token::Kind::end)
            lexer_.fail("expected an operator");
        return whole;
    }

private:
    /// Stops before an operator that binds more loosely than `loosest`.
    Tree expression(Precedence loosest = Precedence::assignment) {
        const ScopedValue nested(depth_, depth_ + 1);
        checkNesting(depth_);
        Tree left = operand();
        // Each round makes the tree so far the left operand of the next operator, so `2 - 3 - 4`
        // becomes `(2 - 3) - 4`.
        while (Tree longer = operation(left, loosest))
            left = std::move(longer);
        return left;
    }

    /// Null when no operator follows.
    Tree operation(const Tree& left, Precedence loosest) {
        // The symbol is looked at but not taken, so that an error in `assignment` points at `:=`
        // and not behind it.
        if (loosest <= Precedence::assignment && lexer_.next().spelling == ":=")
            return assignment(left);
        // The right side is read one level tighter. In `a .OR. b .AND. c` it takes in `b .AND. c`,
        // but it stops before another `.OR.`, which the loop in `expression` picks up.
        if (loosest <= Precedence::disjunction && lexer_.takeIf(".OR."))
            return tree(Kind::disjunction, {left, expression(Precedence::conjunction)});
        if (loosest <= Precedence::conjunction && lexer_.takeIf(".AND."))
            return tree(Kind::conjunction, {left, expression(Precedence::negation)});
        const BinaryOperator* binary = findBinaryOperator(lexer_.next().spelling);
        // An operator that binds too loosely stays in the lexer for an outer call. In `2 * 3 + 4`
        // the right side of `*` stops at `+`, and the call that read `2` goes on with it.
        if (binary == nullptr || binary->precedence < loosest)
            return nullptr;
        lexer_.take();
        const Tree right = expression(tighterThan(binary->precedence));
        return tree({.kind = Kind::binary, .operands = {left, right}, .binary = binary});
    }

    Tree assignment(const Tree& target) {
        if (!isAssignable(target))
            lexer_.fail("only a variable, a field, a member or an element can be assigned");
        lexer_.take();
        // The value is read from the loosest level again, so `a := b := 1` assigns the result of
        // `b := 1` to `a`.
        return tree(Kind::assignment, {target, expression()});
    }

    Tree operand() {
        // `.NOT. a = b` negates the whole comparison, as comparisons bind more tightly than
        // negation, but `.NOT. a .AND. b` negates `a` alone.
        if (lexer_.takeIf(".NOT.") || lexer_.takeIf("!"))
            return tree(Kind::negation, {expression(Precedence::negation)});
        // No binary operator binds as tightly as a sign, so `-a * b` is `(-a) * b`. Suffixes
        // belong to the operand, so `-a[1]` negates the element.
        if (lexer_.takeIf("-"))
            return tree(Kind::minus, {expression(Precedence::sign)});
        Tree subject = primary();
        while (Tree longer = suffix(subject))
            subject = std::move(longer);
        return subject;
    }

    /// An index or a message; null when neither follows.
    Tree suffix(const Tree& subject) {
        if (lexer_.takeIf("["))
            return tree(Kind::element, {subject, expressionBefore("]")});
        if (!lexer_.takeIf(":"))
            return nullptr;
        std::string message = name();
        if (!lexer_.takeIf("("))
            return tree(Kind::member, {subject}, std::move(message));
        std::vector<Tree> operands = arguments();
        // The receiver goes in front of the arguments, which makes it operand `a` of the message.
        operands.insert(operands.begin(), subject);
        return tree(Kind::message, std::move(operands), std::move(message));
    }

    Tree primary() {
        if (lexer_.next().kind == Token::Kind::constant)
            return tree({.kind = Kind::constant, .constant = lexer_.take().constant});
        if (lexer_.next().kind == Token::Kind::name)
            return nameOrCall();
        if (lexer_.takeIf("("))
            return expressionBefore(")");
        if (!lexer_.takeIf("{"))
            lexer_.fail("expected a value");
        return lexer_.takeIf("|") ? block() : tree(Kind::array, listBefore("}", [this] { return expression(); }));
    }

    Tree nameOrCall() {
        std::string first = name();
        // Without the arrow `FIELD` is an ordinary name, just as `IIf` is without its bracket.
        if (sameName(first, "FIELD") && lexer_.takeIf("->"))
            return tree(Kind::field, {}, name());
        if (!lexer_.takeIf("("))
            return tree(Kind::name, {}, std::move(first));
        return sameName(first, "IIf") ? choice() : tree(Kind::call, arguments(), std::move(first));
    }

    Tree choice() {
        std::vector<Tree> operands = listBefore(")", [this] { return expressionOrGap(); });
        // A gap counts as a value, so `IIf(a, , c)` has its three operands.
        if (operands.size() != 3)
            throw RuntimeError("IIf takes a condition and two values");
        return tree(Kind::choice, std::move(operands));
    }

    Tree block() {
        // In `{|| a}` the second bar closes the list at once, which leaves the block without
        // parameters.
        std::vector<std::string> parameters = listBefore("|", [this] { return name(); });
        const Tree body = expressionBefore("}");
        return tree({.kind = Kind::block, .operands = {body}, .parameters = std::move(parameters)});
    }

    std::vector<Tree> arguments() {
        // `@` is accepted at the start of an argument and takes a bare name, so `@a[1]` is a
        // syntax error.
        return listBefore(
            ")", [this] { return lexer_.takeIf("@") ? tree(Kind::reference, {}, name()) : expressionOrGap(); });
    }

    /// An argument that is left out is NIL.
    Tree expressionOrGap() {
        // The comma or bracket is left for `listBefore`. `f(a,)` therefore passes two arguments,
        // the second NIL, while `{1,}` is refused because arrays read their items with
        // `expression`.
        const std::string_view next = lexer_.next().spelling;
        return next == "," || next == ")" ? tree(Kind::constant, {}) : expression();
    }

    Tree expressionBefore(std::string_view closing) {
        Tree inside = expression();
        expect(closing);
        return inside;
    }

    /// Items between commas, or none.
    template <class Read>
    std::vector<std::invoke_result_t<Read>> listBefore(std::string_view closing, Read item) {
        std::vector<std::invoke_result_t<Read>> items;
        // The closing symbol is looked for before the first item, so `f()` has no arguments rather
        // than one gap. After a comma another item has to follow.
        if (lexer_.next().spelling != closing) {
            do
                items.push_back(item());
            while (lexer_.takeIf(","));
        }
        expect(closing);
        return items;
    }

    std::string name() {
        if (lexer_.next().kind != Token::Kind::name)
            lexer_.fail("expected a name");
        // Copied, because the spelling is a view of the source text and the tree may outlive that.
        return std::string(lexer_.take().spelling);
    }

    void expect(std::string_view symbol) {
        if (!lexer_.takeIf(symbol))
            lexer_.fail("expected " + std::string(symbol));
    }

    Lexer lexer_;
    // The calls of `expression` now in progress.
    int depth_ = 0;
};

}  // namespace

Tree parse(std::string_view text) {
    return Parser(text).wholeText();
}

}  // namespace vostrel::expression
