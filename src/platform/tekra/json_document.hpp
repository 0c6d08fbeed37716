#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.hpp"

namespace vostrel {

/// A node of a JSON document. The children of an object are its members, the one child of a member is its value,
/// and the children of an array are its elements.
///
/// A path such as "/rates/1/mid" leads downwards from the node that is asked, by the names of members and the
/// positions of elements, counted from 1.
class JsonObject : public Object {
public:
    using Ptr = std::shared_ptr<JsonObject>;

    std::string_view className() const override { return "JsonObject"; }

    const std::vector<Ptr>& getChildList() const { return children_; }
    /// Null when there is nothing at the path.
    Ptr selectSingleNode(std::string_view path) const;
    /// The text at the path, or the number there with exactly its digits and no exponent; empty for null, an array,
    /// an object or nothing.
    std::string selectValue(std::string_view path) const;

private:
    friend class JsonDocument;
    class Builder;

    enum class Kind { member, object, array, number, text };

    const JsonObject& content() const;
    Ptr child(const std::string& step) const;

    Kind kind_ = Kind::member;
    std::string text_;  ///< of a member, its name
    std::vector<Ptr> children_;
};

/// A JSON document: a nameless member whose value is the whole content.
class JsonDocument final : public JsonObject {
public:
    std::string_view className() const override { return "JsonDocument"; }

    /// Raises an error for a text that is not JSON, and leaves the document as it was.
    void loadText(std::string_view text);
};

}  // namespace vostrel
