/*
 * Publishes the XML object and document classes to the host under the method names that it calls.
 * Plain methods are bound directly, while the searches, `addChild`, `load` and `save` pass through
 * adapters that turn omitted or loosely typed arguments into the C++ ones.
 */
#include "platform/runtime/module.hpp"
#include "platform/tekra/xml_document.hpp"

namespace vostrel {
namespace {

/// The host's arguments of a search.
struct Search {
    std::string path;
    Value unusedSecond;
    Value unusedThird;
    std::optional<bool> anyPrefix;

    // The tuple follows the positions of the host's arguments, so the two unused members have to
    // stay: they keep `anyPrefix` in fourth place.
    static constexpr std::tuple asArguments{&Search::path, &Search::unusedSecond, &Search::unusedThird,
                                            &Search::anyPrefix};

    XmlObject::Prefixes prefixes() const {
        // A flag that is left out counts as false, so prefixes matter unless the host passes true.
        return anyPrefix.value_or(false) ? XmlObject::Prefixes::ignored : XmlObject::Prefixes::count;
    }
};

template <auto Method>
auto searching(Self<XmlObject> self, const Search& search) {
    return (self.object.*Method)(search.path, search.prefixes());
}

Value addChild(Self<XmlObject> self, const Value& nameOrElement, std::optional<std::string_view> text) {
    // Anything but an object is the name of a new child. An object is attached itself, `text` is
    // then ignored, and the same value goes back to the host.
    if (!nameOrElement.isObject())
        return self->addChild(nameOrElement.text(), text.value_or(""));
    self->addChild(*fromValue<XmlObject::Ptr>(nameOrElement));
    return nameOrElement;
}

void load(Self<XmlDocument> self, std::optional<std::string_view> file, std::optional<std::string_view> text) {
    // A file wins over a text; with neither, an empty text is loaded.
    if (file)
        self->loadFile(*file);
    else
        self->loadText(text.value_or(""));
}

std::optional<std::string> save(Self<XmlDocument> self, const Value& /*unused*/, std::optional<std::string_view> file) {
    // Only a save without a file has a result, the document's text.
    if (!file)
        return self->saveText();
    self->saveFile(*file);
    return std::nullopt;
}

const Module exports([](Module& m) {
    m.defineClass("XmlObject", [](ClassBuilder& c) {
        c.constructor<XmlObject, const XmlObject&, std::string_view>();
        c.method("getName", &XmlObject::getName);
        c.method("getValue", &XmlObject::getValue);
        c.method("getAtribute", &XmlObject::getAttribute);  // the host's spelling
        c.method("getChildList", &XmlObject::getChildList);
        c.instanceMethod("select", searching<&XmlObject::select>);
        c.instanceMethod("selectSingleNode", searching<&XmlObject::selectSingleNode>);
        c.instanceMethod("selectTextValue", searching<&XmlObject::selectTextValue>);
        c.instanceMethod("selectValue", searching<&XmlObject::selectTextValue>);
        c.method("setAtribute", &XmlObject::setAttribute);  // the host's spelling
        c.instanceMethod("addChild", addChild);
        c.method("remove", &XmlObject::remove);
    });
    m.defineClass("XmlDocument", [](ClassBuilder& c) {
        c.inherits("XmlObject").constructor<XmlDocument>();
        c.instanceMethod("load", load);
        c.instanceMethod("save", save);
        c.method("getRootElement", &XmlDocument::getRootElement);
    });
});

}  // namespace
}  // namespace vostrel
