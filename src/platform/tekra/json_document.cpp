/*
 * Parses JSON into a tree of `JsonObject` nodes and finds values in it by path. `loadText` lets
 * the parser drive a `Builder`, which hangs each new node under the innermost open one.
 * `selectSingleNode` goes down the finished tree one step at a time, and `selectValue` turns the
 * node it reaches into text.
 */
#include "platform/tekra/json_document.hpp"

#include <nlohmann/json.hpp>

#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

// Bounds the stack of open nodes, where the root counts too. 256 arrays inside one another pass
// and the next raises an error; an object takes two places, one for itself and one for its open
// member.
constexpr std::size_t maxDepth = 256;

const Module exports([](Module& m) {
    m.defineClass("JsonObject", [](ClassBuilder& c) {
        c.method("getChildList", &JsonObject::getChildList);
        c.method("selectSingleNode", &JsonObject::selectSingleNode);
        c.method("selectValue", &JsonObject::selectValue);
    });
    m.defineClass("JsonDocument", [](ClassBuilder& c) {
        c.inherits("JsonObject").constructor<JsonDocument>();
        c.instanceMethod("load", [](Self<JsonDocument> self, const Value& /*file*/, std::string_view text) {
            self->loadText(text);
        });
    });
});

}  // namespace

/// Makes the nodes from the parser's events, in which a number still has the digits that it was written with.
class JsonObject::Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(JsonObject& root) : open_{&root} {}

    bool null() override { return scalar(Kind::text, ""); }
    bool boolean(bool value) override { return scalar(Kind::text, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return scalar(Kind::number, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return scalar(Kind::number, std::to_string(value)); }
    // The parser puts the locale's decimal point into the digits.
    bool number_float(number_float_t /*nearest*/, const string_t& digits) override {
        // An integer too large for 64 bits comes here as well, still with all its digits.
        return scalar(Kind::number, replaceAll(digits, ",", "."));
    }
    bool string(string_t& text) override { return scalar(Kind::text, text); }
    bool binary(binary_t& /*bytes*/) override { return false; }

    bool start_object(std::size_t /*size*/) override { return open(Kind::object, ""); }
    bool key(string_t& name) override { return open(Kind::member, name); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*size*/) override { return open(Kind::array, ""); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        // Thrown rather than answered with false, so `loadText` need not look at the parser's
        // result.
        throw RuntimeError("malformed JSON at byte " + std::to_string(position));
    }

private:
    bool scalar(Kind kind, const std::string& text) { return open(kind, text) && close(); }

    bool open(Kind kind, const std::string& text) {
        if (open_.size() > maxDepth)
            throw RuntimeError("malformed JSON: values are nested too deeply");
        // The parent owns the node; the stack's plain pointers stay good because a growing
        // `children_` moves only the shared pointers.
        const Ptr& node = open_.back()->children_.emplace_back(std::make_shared<JsonObject>());
        node->kind_ = kind;
        node->text_ = text;
        open_.push_back(node.get());
        return true;
    }

    // The parser reports no end of a member, so closing its value closes it too. In `{"a":1}`, the
    // end of 1 also takes `a` off and leaves the object on top. The outermost value takes the root
    // off in the same way.
    bool close() {
        open_.pop_back();
        if (open_.back()->kind_ == Kind::member)
            open_.pop_back();
        return true;
    }

    std::vector<JsonObject*> open_;
};

// Steps over a member to its value; any other node, or a document with nothing loaded, answers
// itself.
const JsonObject& JsonObject::content() const {
    return kind_ == Kind::member && !children_.empty() ? *children_.front() : *this;
}

// Array steps are compared as text: "2" finds the second element, "02" none. Among members of the
// same name the first is found.
JsonObject::Ptr JsonObject::child(const std::string& step) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (step == (kind_ == Kind::array ? std::to_string(i + 1) : children_[i]->text_))
            return children_[i];
    return nullptr;
}

JsonObject::Ptr JsonObject::selectSingleNode(std::string_view path) const {
    Ptr reached;
    for (const std::string& step : split(path.substr(path.starts_with('/') ? 1 : 0), "/")) {
        // For "/rates/1/mid": the member `rates`, then the first element of its array, then that
        // element's member `mid`. The answer is the member itself, not its value.
        reached = (reached ? *reached : *this).content().child(step);
        if (!reached)
            break;
    }
    return reached;
}

std::string JsonObject::selectValue(std::string_view path) const {
    const Ptr found = selectSingleNode(path);
    if (!found)
        return "";
    const JsonObject& value = found->content();
    // Readers of a number stop at its exponent, and would take 9.5e-05 for 9.5.
    if (value.kind_ == Kind::number && value.text_.find_first_of("eE") != std::string::npos)
        if (const std::optional<Decimal> number = Decimal::parse(value.text_))
            return number->toString();
    // Also reached by a number that `Decimal` cannot parse, which keeps its exponent. Arrays and
    // objects were made with an empty text.
    return value.text_;
}

void JsonDocument::loadText(std::string_view text) {
    JsonObject root;
    Builder builder(root);
    nlohmann::json::sax_parse(text, &builder);
    // Reached only after the whole text was parsed into a separate root, so an error leaves the
    // old tree in place. Nodes handed out earlier live on through their shared pointers.
    children_ = std::move(root.children_);
}

}  // namespace vostrel
