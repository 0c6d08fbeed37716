/*
 * Turns a value into bytes and back by two recursions that mirror each other: written emits a tag
 * and its content, and Reader::value takes a tag and calls the method that reads that content.
 * Both check the depth before anything else at each level. The reader consumes its input from the
 * front through take, so pieces must be read in the order in which they were written. A failed
 * check raises an error, and no partial value is returned.
 */
#include "platform/runtime/serialisation.hpp"

#include <algorithm>
#include <charconv>

#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

constexpr std::string_view mark = "VSV1";
constexpr std::size_t maxValues = 1'000'000;

// The outermost value has depth 0, so a value inside 64 arrays or objects passes and one inside 65
// raises the error. This also ends the walk over an array that holds itself.
void checkDepth(int depth) {
    if (depth > maxArrayDepth)
        throw RuntimeError("a serialised value is nested too deeply");
}

std::string counted(std::size_t count) {
    return std::to_string(count) + ':';
}

// The count is of bytes, not characters: "ł" gives 2:ł. The reader can thus take the content
// without looking for an end mark, whatever it contains.
std::string measured(std::string_view bytes) {
    return counted(bytes.size()) + std::string(bytes);
}

std::string written(const Value& value, int depth);

std::string writtenArray(const Array& array, int depth) {
    std::string bytes = counted(array.size());
    for (const Value& element : array)
        bytes += written(element, depth + 1);
    return bytes;
}

std::string writtenObject(Object& object, int depth) {
    const std::vector<std::string> variables = classObject(object.className()).instanceVariableNames();
    std::string bytes = measured(object.className()) + counted(variables.size());
    for (const std::string& variable : variables)
        bytes += measured(variable) + written(object.send(variable), depth + 1);
    return bytes;
}

std::string written(const Value& value, int depth) {
    checkDepth(depth);
    switch (value.type()) {
        case Value::Type::nil: return "U";
        case Value::Type::logical: return value.logical() ? "T" : "F";
        case Value::Type::number: return 'N' + measured(value.number().toString());
        case Value::Type::text: return 'C' + measured(value.text());
        case Value::Type::date: return 'D' + measured(value.date().toDigits());
        case Value::Type::array: return 'A' + writtenArray(value.array(), depth);
        case Value::Type::object: return 'O' + writtenObject(*value.object(), depth);
        case Value::Type::block: break;
    }
    throw RuntimeError("a code block cannot be serialised");
}

class Reader {
public:
    Reader(std::string_view bytes, std::span<const std::string_view> classes) : rest_(bytes), classes_(classes) {}

    Value whole() {
        // The size is compared first, so longer input is refused before any of it is read. Input
        // shorter than the mark fails inside take.
        require(rest_.size() <= maxSerialisedBytes && take(mark.size()) == mark);
        Value read = value(0);
        require(rest_.empty());
        return read;
    }

private:
    static void require(bool condition) {
        if (!condition)
            throw RuntimeError("the bytes are not a serialised value");
    }

    std::string_view take(std::size_t size) {
        require(size <= rest_.size());
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::size_t count() {
        // Without a colon find gives npos, which is more than any remaining size, so take raises
        // the error.
        const std::string_view digits = take(rest_.find(':'));
        take(1);
        std::size_t number = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        // The digits must fill the whole count: 12x stops early, and an empty count, a sign or an
        // overflow sets an error.
        require(error == std::errc{} && end == digits.end());
        return number;
    }

    std::string_view text() { return take(count()); }

    Decimal number() {
        const std::optional<Decimal> parsed = Decimal::parse(text());
        require(parsed.has_value());
        return *parsed;
    }

    Date date() {
        const std::string_view digits = text();
        const Date parsed = Date::fromDigits(digits);
        // Digits that spell no real date are caught by writing the parsed date again and
        // comparing.
        require(parsed.toDigits() == digits);
        return parsed;
    }

    // Nothing is reserved by a count, which the bytes may overstate.
    Array array(int depth) {
        Array elements;
        for (std::size_t left = count(); left > 0; --left)
            elements.add(value(depth + 1));
        return elements;
    }

    Value object(int depth) {
        const std::string_view name = text();
        // This must come before classObject, which creates the class on first use and so already
        // runs its code.
        require(std::ranges::any_of(classes_, [&](std::string_view expected) { return sameName(expected, name); }));
        Value instance = classObject(name).send("new");
        for (std::size_t left = count(); left > 0; --left) {
            const std::string_view variable = text();
            instance.object()->assign(variable, value(depth + 1));
        }
        return instance;
    }

    Value value(int depth) {
        checkDepth(depth);
        // Nested values count too, so the limit holds for the whole input, where a nil takes a
        // single byte.
        require(++values_ <= maxValues);
        switch (const char tag = take(1).front()) {
            case 'T': return true;
            case 'F': return false;
            case 'N': return number();
            case 'C': return text();
            case 'D': return date();
            case 'A': return array(depth);
            case 'O': return object(depth);
            default: require(tag == 'U'); return {};
        }
    }

    std::string_view rest_;
    std::span<const std::string_view> classes_;
    std::size_t values_ = 0;
};

}  // namespace

std::string serialise(const Value& value) {
    return std::string(mark) + written(value, 0);
}

Value deserialise(std::string_view bytes, std::initializer_list<std::string_view> classes) {
    return Reader(bytes, classes).whole();
}

}  // namespace vostrel
