#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/date.hpp"
#include "platform/runtime/decimal.hpp"
#include "platform/runtime/error.hpp"

namespace vostrel {

class Object;
class Value;

/// The arguments of a call; one that is left out is NIL or missing. A callee answers through an
/// argument passed by reference by writing to its place here.
using Arguments = std::span<Value>;

/// A list of values. Copies share the list, so a change through one shows in all.
class Array {
public:
    Array();
    Array(std::initializer_list<Value> elements);
    explicit Array(std::vector<Value> elements);

    std::vector<Value>& elements() const;
    std::size_t size() const;
    bool empty() const;
    Value* begin() const;
    Value* end() const;

    /// The element at a position counted from 1; raises an error when there is none.
    Value& at(int position) const;
    void add(Value element) const;

    /// Whether both are the very same list.
    bool is(const Array& other) const { return storage_ == other.storage_; }

private:
    struct Storage;
    std::shared_ptr<Storage> storage_;
};

/// A piece of code as a value. Copies share it.
class Block {
public:
    /// A template, so that copying a block never asks whether it makes a std::function while Value is incomplete.
    template <class Code>
    requires(!std::same_as<Code, Block>) explicit Block(Code code)
        : code_(std::make_shared<const std::function<Value(Arguments)>>(std::move(code))) {}

    /// The code may destroy this block while it runs.
    Value call(Arguments arguments) const;

    template <class... Values>
    Value operator()(Values&&... values) const;

    bool operator==(const Block&) const = default;

private:
    std::shared_ptr<const std::function<Value(Arguments)>> code_;
};

/// Anything that the host can pass or get.
class Value {
public:
    enum class Type { nil, logical, number, text, date, array, block, object };

    Value() = default;
    Value(std::same_as<bool> auto logical) : held_(logical) {}
    template <std::integral Whole>
    requires std::constructible_from<Decimal, Whole> Value(Whole number) : held_(Decimal(number)) {}
    Value(const Decimal& number) : held_(number) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(Date date) : held_(date) {}
    Value(Array array) : held_(std::move(array)) {}
    Value(Block block) : held_(std::move(block)) {}
    /// NIL for a null pointer.
    template <std::derived_from<Object> T>
    Value(std::shared_ptr<T> object) {
        if (object)
            held_ = std::shared_ptr<Object>(std::move(object));
    }

    Type type() const { return static_cast<Type>(held_.index()); }
    bool isNil() const { return type() == Type::nil; }
    bool isLogical() const { return type() == Type::logical; }
    bool isNumber() const { return type() == Type::number; }
    bool isText() const { return type() == Type::text; }
    bool isDate() const { return type() == Type::date; }
    bool isArray() const { return type() == Type::array; }
    bool isBlock() const { return type() == Type::block; }
    bool isObject() const { return type() == Type::object; }

    /// The one rule of emptiness: NIL, false, 0, a blank text, the empty date, an array without elements.
    bool empty() const;

    /// Each raises a TypeMismatch for a value of another type.
    bool logical() const { return get<Type::logical>(); }
    const Decimal& number() const { return get<Type::number>(); }
    int integer() const;
    const std::string& text() const { return get<Type::text>(); }
    std::string takeText() &&;
    Date date() const { return get<Type::date>(); }
    const Array& array() const { return get<Type::array>(); }
    const Block& block() const { return get<Type::block>(); }
    const std::shared_ptr<Object>& object() const { return get<Type::object>(); }

    /// Exact equality: the same type and content, arrays element by element, blocks and objects by identity.
    friend bool operator==(const Value& a, const Value& b);

private:
    using Held = std::variant<std::monostate, bool, Decimal, std::string, Date, Array, Block, std::shared_ptr<Object>>;

    template <Type Wanted>
    const std::variant_alternative_t<static_cast<std::size_t>(Wanted), Held>& get() const {
        if (type() != Wanted)
            mismatch(Wanted);
        return std::get<static_cast<std::size_t>(Wanted)>(held_);
    }

    [[noreturn]] void mismatch(Type wanted) const;

    Held held_;
};

/// "a text", "an array", "NIL": a type as an error message names it.
std::string describe(Value::Type type);

/// A value as the expression language would write it: `{1.50, "a", .T., StoD("20240131")}`.
std::string literal(const Value& value);
std::ostream& operator<<(std::ostream& stream, const Value& value);

/// How deep whatever walks nested arrays goes before it raises an error; an array can hold itself.
constexpr int maxArrayDepth = 64;
/// One level more, or that error.
int deeperInArray(int depth);

template <class... Values>
Value Block::operator()(Values&&... values) const {
    std::array<Value, sizeof...(Values)> arguments{Value(std::forward<Values>(values))...};
    return call(arguments);
}

}  // namespace vostrel
