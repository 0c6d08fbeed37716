#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/runtime/object.hpp"

// Between the host's values and the types that the rules are written in.
namespace vostrel {

/// Has `from(Value)`, `to(T)` or both. A type that needs a conversion of its own specialises it.
template <class T>
struct Conversion;

/// Raises a TypeMismatch when the value is no T.
template <class T>
T fromValue(const Value& value) {
    return Conversion<T>::from(value);
}

template <class T>
Value toValue(T&& typed) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::convertible_to<T, Value>)
        return std::forward<T>(typed);
    else if constexpr (std::derived_from<Plain, Object> && std::is_lvalue_reference_v<T>)
        return typed.shared_from_this();
    else if constexpr (std::derived_from<Plain, Object>)
        return std::make_shared<Plain>(std::forward<T>(typed));
    else
        return Conversion<Plain>::to(typed);
}

/// A struct that the host sees as an array with fixed positions. It lists its members in their order:
///
///     static constexpr std::tuple asArray{&Warstwa::nIlosc, &Warstwa::nCena};
template <class T>
concept ArrayStruct = requires {
    T::asArray;
};

namespace detail {

template <class T, auto Read>
struct ReadBy {
    static T from(const Value& value) { return (value.*Read)(); }
};

/// The element at an index counted from 0; one that a short array lacks is NIL.
template <class T>
T elementOf(const Array& array, std::size_t index) {
    try {
        return index < array.size() ? fromValue<T>(array.elements()[index]) : fromValue<T>(Value());
    } catch (const TypeMismatch& mismatch) {
        const std::string element = "an array whose element " + std::to_string(index + 1) + " is ";
        throw TypeMismatch(element + mismatch.expected(), element + mismatch.found());
    }
}

struct ListToArray {
    static Value to(const std::ranges::range auto& list) {
        Array array;
        for (const auto& element : list)
            array.add(toValue(element));
        return array;
    }
};

}  // namespace detail

// clang-format off
template <> struct Conversion<bool> : detail::ReadBy<bool, &Value::logical> {};
template <> struct Conversion<int> : detail::ReadBy<int, &Value::integer> {};
template <> struct Conversion<Decimal> : detail::ReadBy<Decimal, &Value::number> {};
template <> struct Conversion<std::string> : detail::ReadBy<std::string, &Value::text> {};
template <> struct Conversion<std::string_view> : detail::ReadBy<std::string_view, &Value::text> {};
template <> struct Conversion<Date> : detail::ReadBy<Date, &Value::date> {};
template <> struct Conversion<Array> : detail::ReadBy<Array, &Value::array> {};
template <> struct Conversion<Block> : detail::ReadBy<Block, &Value::block> {};
// clang-format on

template <>
struct Conversion<Value> {
    static Value from(const Value& value) { return value; }
};

/// An enumeration is its number, named or not.
template <class T>
requires std::is_enum_v<T>
struct Conversion<T> {
    static T from(const Value& value) { return static_cast<T>(value.integer()); }
    static Value to(T code) { return static_cast<int>(code); }
};

template <class T>
struct Conversion<std::optional<T>> {
    static std::optional<T> from(const Value& value) {
        return value.isNil() ? std::optional<T>() : std::optional<T>(fromValue<T>(value));
    }
    static Value to(const std::optional<T>& typed) { return typed ? toValue(*typed) : Value(); }
};

template <class T>
struct Conversion<std::vector<T>> : detail::ListToArray {
    static std::vector<T> from(const Value& value) {
        std::vector<T> list;
        for (std::size_t i = 0; i < value.array().size(); ++i)
            list.push_back(detail::elementOf<T>(value.array(), i));
        return list;
    }
};

template <class T, std::size_t Size>
struct Conversion<std::array<T, Size>> : detail::ListToArray {
    static std::array<T, Size> from(const Value& value) {
        std::array<T, Size> list{};
        for (std::size_t i = 0; i < Size; ++i)
            list[i] = detail::elementOf<T>(value.array(), i);
        return list;
    }
};

template <class T, std::size_t Size>
struct Conversion<std::span<T, Size>> : detail::ListToArray {};

template <ArrayStruct T>
struct Conversion<T> {
    static T from(const Value& value) {
        T record{};
        std::size_t index = 0;
        const auto read = [&]<class Field>(Field& field) { field = detail::elementOf<Field>(value.array(), index++); };
        std::apply([&](auto... members) { (read(record.*members), ...); }, T::asArray);
        return record;
    }
    static Value to(const T& record) {
        return std::apply([&](auto... members) { return Array{toValue(record.*members)...}; }, T::asArray);
    }
};

/// NIL is the null pointer. A parameter that needs an object takes it by reference.
template <std::derived_from<Object> T>
struct Conversion<std::shared_ptr<T>> {
    static std::shared_ptr<T> from(const Value& value) {
        if (value.isNil())
            return nullptr;
        auto object = std::dynamic_pointer_cast<T>(value.object());
        if (!object)
            throw TypeMismatch("an object of another class", value.object()->describe());
        return object;
    }
};

/// A variable that is an object for good takes a copy of the one assigned to it.
template <std::derived_from<Object> T>
struct Conversion<T> {
    static T from(const Value& value) { return *fromValue<std::shared_ptr<T>>(value.object()); }
};

/// A code block as a typed callable. NIL is the empty function.
template <class Result, class... Parameters>
struct Conversion<std::function<Result(Parameters...)>> {
    static std::function<Result(Parameters...)> from(const Value& value) {
        if (value.isNil())
            return nullptr;
        return [block = value.block()](Parameters... arguments) {
            [[maybe_unused]] const Value result = block(toValue(arguments)...);
            if constexpr (!std::is_void_v<Result>)
                return fromValue<Result>(result);
        };
    }
};

}  // namespace vostrel
