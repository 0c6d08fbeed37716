#include "platform/tekra/xml_document.hpp"

#include <pugixml.hpp>

#include <set>
#include <sstream>

#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "platform/runtime/utf8.hpp"
#include "platform/tekra/xml_text.hpp"

namespace vostrel {

// The tree holds texts as the markup has them, so that saving repeats them; they are unescaped when read.
struct XmlObject::Node {
    std::shared_ptr<pugi::xml_document> tree;
    /// A nameless element, never saved, that holds the elements standing nowhere: no node is freed under its handle.
    pugi::xml_node attic;
    pugi::xml_node self;

    std::shared_ptr<const Node> at(pugi::xml_node other) const {
        return std::make_shared<Node>(Node{tree, attic, other});
    }

    std::vector<Ptr> objects(const std::vector<pugi::xml_node>& others) const {
        std::vector<Ptr> found;
        found.reserve(others.size());
        for (const pugi::xml_node other : others)
            found.push_back(std::make_shared<XmlObject>(at(other)));
        return found;
    }
};

namespace {

constexpr int maxDepth = 256;

/// Finds what XML forbids and the parser lets pass.
class Checker final : public pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        if (depth() >= maxDepth)
            xml::reject("elements are nested too deeply");
        if (depth() == 0 && (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) &&
            !isBlank(node.value()))
            xml::reject("text outside any element");
        if (node.type() == pugi::node_pcdata)
            xml::unescaped(node.value(), xml::Place::content);

        std::set<std::string_view> names;
        for (pugi::xml_attribute attribute : node.attributes()) {
            if (!names.insert(attribute.name()).second)
                xml::reject(std::string("attribute ") + attribute.name() + " is repeated");
            xml::unescaped(attribute.value(), xml::Place::attribute);
            // Every value is saved between double quotes, whichever it came in.
            attribute.set_value(replaceAll(attribute.value(), "\"", "&quot;").c_str());
        }
        return true;
    }
};

std::vector<pugi::xml_node> elementsUnder(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent)
        if (child.type() == pugi::node_element && *child.name() != '\0')
            elements.push_back(child);
    return elements;
}

std::shared_ptr<const XmlObject::Node> parse(std::string_view document, XmlDocument::Tops tops) {
    constexpr unsigned keepEverything = pugi::parse_fragment | pugi::parse_declaration | pugi::parse_doctype |
                                        pugi::parse_pi | pugi::parse_comments | pugi::parse_cdata |
                                        pugi::parse_ws_pcdata;
    const std::string text = xml::declaredAsUtf8(document);
    xml::checkCharacters(text);
    const auto tree = std::make_shared<pugi::xml_document>();
    if (const auto result = tree->load_string(text.c_str(), keepEverything); !result)
        xml::reject(result.description() + (" at byte " + std::to_string(result.offset)));
    Checker checker;
    tree->traverse(checker);
    if (tops == XmlDocument::Tops::one && elementsUnder(*tree).size() != 1)
        xml::reject("there must be exactly one top element");
    return std::make_shared<XmlObject::Node>(XmlObject::Node{tree, tree->append_child(), tree->root()});
}

/// With its colon; empty for a name without one.
std::string_view prefixOf(std::string_view name) {
    return name.substr(0, name.find(':') + 1);
}

bool matches(std::string_view name, std::string_view step, XmlObject::Prefixes prefixes) {
    return name == step || (prefixes == XmlObject::Prefixes::ignored && name.substr(prefixOf(name).size()) == step);
}

}  // namespace

XmlObject::XmlObject(const XmlObject& parent, std::string_view name) {
    xml::checkName(name);
    const std::string prefix(prefixOf(name).empty() ? prefixOf(parent.node_->self.name()) : "");
    pugi::xml_node attic = parent.node_->attic;
    node_ = parent.node_->at(attic.append_child((prefix + std::string(name)).c_str()));
}

std::string XmlObject::getName() const {
    return node_->self.name();
}

std::string XmlObject::getValue() const {
    std::string text;
    for (const pugi::xml_node child : node_->self) {
        if (child.type() == pugi::node_pcdata)
            text += xml::unescaped(child.value(), xml::Place::content);
        else if (child.type() == pugi::node_cdata)
            text += replaceAll(child.value(), "\r\n", "\n");
    }
    return text;
}

std::optional<std::string> XmlObject::getAttribute(const std::string& name) const {
    if (const pugi::xml_attribute attribute = node_->self.attribute(name.c_str()))
        return xml::unescaped(attribute.value(), xml::Place::attribute);
    return std::nullopt;
}

std::vector<XmlObject::Ptr> XmlObject::getChildList() const {
    return node_->objects(elementsUnder(node_->self));
}

std::vector<XmlObject::Ptr> XmlObject::select(std::string_view path, Prefixes prefixes) const {
    std::vector<pugi::xml_node> reached{node_->self};
    for (const std::string& step : split(path, "/")) {
        if (step.empty())
            continue;
        for (const pugi::xml_node parent : std::exchange(reached, {}))
            for (const pugi::xml_node element : elementsUnder(parent))
                if (matches(element.name(), step, prefixes))
                    reached.push_back(element);
    }
    return node_->objects(reached);
}

XmlObject::Ptr XmlObject::selectSingleNode(std::string_view path, Prefixes prefixes) const {
    const std::vector<Ptr> found = select(path, prefixes);
    return found.empty() ? nullptr : found.front();
}

std::string XmlObject::selectTextValue(std::string_view path, Prefixes prefixes) const {
    const Ptr found = selectSingleNode(path, prefixes);
    return found ? found->getValue() : "";
}

void XmlObject::setAttribute(const std::string& name, std::string_view text) {
    xml::checkName(name);
    const std::string markup = xml::escaped(text, xml::Place::attribute);
    pugi::xml_node self = node_->self;
    pugi::xml_attribute attribute = self.attribute(name.c_str());
    if (!attribute)
        attribute = self.append_attribute(name.c_str());
    if (!attribute.set_value(markup.c_str()))
        throw RuntimeError("the root of an XML document has no attributes");
}

XmlObject::Ptr XmlObject::addChild(std::string_view name, std::string_view text) {
    Ptr child = std::make_shared<XmlObject>(*this, name);
    if (!text.empty())
        child->node_->self.text().set(xml::escaped(text, xml::Place::content).c_str());
    addChild(*child);
    return child;
}

void XmlObject::addChild(const XmlObject& element) {
    pugi::xml_node self = node_->self;
    if (!self.append_move(element.node_->self))
        throw RuntimeError("an XML element cannot be moved into itself or to another document");
}

void XmlObject::insertChild(const XmlObject& element, const XmlObject& before) {
    pugi::xml_node self = node_->self;
    if (!self.insert_move_before(element.node_->self, before.node_->self))
        throw RuntimeError("an XML element can only be moved before a child of the element that receives it");
}

void XmlObject::remove() {
    XmlObject(node_->at(node_->attic)).addChild(*this);
}

XmlDocument::XmlDocument() : XmlObject(parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", Tops::any)) {}

void XmlDocument::loadText(std::string_view text, Tops tops) {
    node_ = utf8::isValid(text) ? parse(text, tops) : parse(xml::decoded(text), tops);
}

void XmlDocument::loadFile(std::string_view path, Tops tops) {
    const std::optional<std::string> bytes = readFile(path);
    try {
        if (!bytes)
            throw RuntimeError("no such file");
        node_ = parse(xml::decoded(*bytes), tops);
    } catch (const RuntimeError& error) {
        throw RuntimeError(nativePath(path) + ": " + error.what());
    }
}

std::string XmlDocument::saveText() const {
    std::ostringstream text;
    for (const pugi::xml_node top : node_->self)
        if (top != node_->attic)
            top.print(text, "", pugi::format_raw | pugi::format_no_escapes, pugi::encoding_utf8);
    return text.str();
}

void XmlDocument::saveFile(std::string_view path) const {
    replaceFile(path, saveText());
}

}  // namespace vostrel
