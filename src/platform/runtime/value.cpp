/*
 * Implements the shared storage of arrays and the checks, comparison and printing of values.
 * Comparing and printing recurse through nested arrays and pass their depth through deeperInArray,
 * which raises an error at the limit. The typed accessors report a wrong type through mismatch,
 * which names both types with describe.
 */
#include "platform/runtime/value.hpp"

#include <algorithm>
#include <limits>
#include <ostream>

#include "platform/runtime/object.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {

struct Array::Storage {
    explicit Storage(std::vector<Value> initial) : elements(std::move(initial)) {}
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // Takes nested arrays apart in a loop: recursion would overflow the stack on a long chain of them.
    ~Storage() {
        while (!elements.empty()) {
            const Value last = std::move(elements.back());
            elements.pop_back();
            // A count of 1 means that last is the only owner, so its elements can be taken; a list
            // that others share must stay as it is. Clearing it leaves its own destructor nothing
            // to do.
            if (last.isArray() && last.array().storage_.use_count() == 1) {
                std::ranges::move(last.array().elements(), std::back_inserter(elements));
                last.array().elements().clear();
            }
        }
    }

    std::vector<Value> elements;
};

Array::Array() : Array(std::vector<Value>()) {}

Array::Array(std::initializer_list<Value> elements) : Array(std::vector<Value>(elements)) {}

// The other two constructors end here, so a new array has a Storage and elements can follow the
// pointer without a check.
Array::Array(std::vector<Value> elements) : storage_(std::make_shared<Storage>(std::move(elements))) {}

std::vector<Value>& Array::elements() const {
    return storage_->elements;
}

std::size_t Array::size() const {
    return elements().size();
}

bool Array::empty() const {
    return elements().empty();
}

// Adding an element may move the list, which leaves pointers from an earlier call dangling.
Value* Array::begin() const {
    return elements().data();
}

Value* Array::end() const {
    return begin() + size();
}

Value& Array::at(int position) const {
    // The signed position and the unsigned size are compared by value. In a list of 2, position 2
    // is index 1 and position 3 raises the error.
    if (position < 1 || std::cmp_greater(position, size()))
        throw RuntimeError("index " + std::to_string(position) + " is out of range: the array's length is " +
                           std::to_string(size()));
    return elements()[static_cast<std::size_t>(position - 1)];
}

void Array::add(Value element) const {
    elements().push_back(std::move(element));
}

Value Block::call(Arguments arguments) const {
    // This copy keeps the function alive when the running code drops the last block that holds it.
    const auto running = code_;
    return (*running)(arguments);
}

bool Value::empty() const {
    switch (type()) {
        case Type::nil: return true;
        case Type::logical: return !logical();
        case Type::number: return number().isZero();
        case Type::text: return isBlank(text());
        case Type::date: return date().empty();
        case Type::array: return array().empty();
        default: return false;
    }
}

int Value::integer() const {
    // The range is tested on the absolute value, so -2147483647 is the least number accepted and
    // -2147483648 is refused.
    if (!number().isWhole() || abs(number()) > std::numeric_limits<int>::max())
        throw TypeMismatch("a whole number", number().toString());
    return number().toInt();
}

std::string Value::takeText() && {
    if (!isText())
        mismatch(Type::text);
    return std::get<std::string>(std::move(held_));
}

void Value::mismatch(Type wanted) const {
    throw TypeMismatch(describe(wanted), describe(type()));
}

int deeperInArray(int depth) {
    // Depths 0 to 63 give 1 to 64, and 64 raises the error.
    if (depth == maxArrayDepth)
        throw RuntimeError("arrays are nested too deeply");
    return depth + 1;
}

namespace {

bool equalArrays(const Array& a, const Array& b, int depth) {
    // A list equals itself without a walk. Nested arrays must not go through ==, which would start
    // again at depth 0 and never reach the limit for arrays that hold themselves.
    return a.is(b) || std::ranges::equal(a, b, [depth](const Value& x, const Value& y) {
               return x.isArray() && y.isArray() ? equalArrays(x.array(), y.array(), deeperInArray(depth)) : x == y;
           });
}

std::string literalAt(const Value& value, int depth) {
    switch (value.type()) {
        case Value::Type::nil: return "NIL";
        case Value::Type::logical: return value.logical() ? ".T." : ".F.";
        case Value::Type::number: return value.number().toString();
        // Quotes inside the text are doubled: a"b becomes "a""b".
        case Value::Type::text: return '"' + replaceAll(value.text(), "\"", "\"\"") + '"';
        case Value::Type::date: return "StoD(\"" + trim(value.date().toDigits()) + "\")";
        case Value::Type::block: return "{|| ...}";
        case Value::Type::object: return value.object()->describe();
        case Value::Type::array: break;
    }
    std::vector<std::string> elements;
    for (const Value& element : value.array())
        elements.push_back(literalAt(element, deeperInArray(depth)));
    return '{' + join(elements, ", ") + '}';
}

}  // namespace

bool operator==(const Value& a, const Value& b) {
    // Once the types are equal, the std::get on b below cannot throw.
    if (a.type() != b.type())
        return false;
    return std::visit(
        [&]<class T>(const T& content) {
            if constexpr (std::same_as<T, Array>)
                return equalArrays(content, b.array(), 0);
            else
                return content == std::get<T>(b.held_);
        },
        a.held_);
}

std::string describe(Value::Type type) {
    // The order must be that of Value::Type, whose number is the index here.
    constexpr std::array names{"NIL",    "a logical", "a number",     "a text",
                               "a date", "an array",  "a code block", "an object"};
    return names.at(static_cast<std::size_t>(type));
}

std::string literal(const Value& value) {
    return literalAt(value, 0);
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << literal(value);
}

}  // namespace vostrel
