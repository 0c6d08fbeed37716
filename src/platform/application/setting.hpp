#pragma once

#include <string>
#include <utility>

#include "platform/runtime/conversion.hpp"

namespace vostrel {

/// A setting in which the host may keep a value of any type. As a condition it is on when it is not empty.
class Setting {
public:
    Setting() = default;
    explicit Setting(Value value) : value_(std::move(value)) {}

    explicit operator bool() const { return !value_.empty(); }
    bool empty() const { return value_.empty(); }
    const Value& value() const { return value_; }

    /// Typed reads, which answer the empty value for a setting of another type.
    bool logical() const { return value_.isLogical() && value_.logical(); }
    Decimal number() const { return value_.isNumber() ? value_.number() : 0; }
    int integer() const { return number().toInt(); }
    std::string text() const { return value_.isText() ? value_.text() : ""; }
    Date date() const { return value_.isDate() ? value_.date() : Date(); }

private:
    Value value_;
};

template <>
struct Conversion<Setting> {
    static Setting from(const Value& value) { return Setting(value); }
    static Value to(const Setting& setting) { return setting.value(); }
};

}  // namespace vostrel
