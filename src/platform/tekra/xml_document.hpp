#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.hpp"

namespace vostrel {

/// An element of an XML document, or the nameless root above its top elements. It keeps its document alive.
///
/// A path such as "/Fa/DodatkowyOpis" names elements downwards from the node that is asked.
class XmlObject : public Object {
public:
    using Ptr = std::shared_ptr<XmlObject>;

    /// Whether a name in a path also matches that name after a namespace prefix.
    enum class Prefixes { count, ignored };

    struct Node;
    explicit XmlObject(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    /// A new element of the parent's document, which stands nowhere until it is given to `addChild`.
    XmlObject(const XmlObject& parent, std::string_view name);

    std::string_view className() const override { return "XmlObject"; }

    std::string getName() const;
    /// The element's own text.
    std::string getValue() const;
    /// None when the attribute is absent.
    std::optional<std::string> getAttribute(const std::string& name) const;
    /// The elements right under this one.
    std::vector<Ptr> getChildList() const;

    /// The elements at a path, in document order.
    std::vector<Ptr> select(std::string_view path, Prefixes prefixes = Prefixes::count) const;
    /// The first of them; null when there is none.
    Ptr selectSingleNode(std::string_view path, Prefixes prefixes = Prefixes::count) const;
    /// The text of the first of them; empty when there is none.
    std::string selectTextValue(std::string_view path, Prefixes prefixes = Prefixes::count) const;

    void setAttribute(const std::string& name, std::string_view text);
    /// Appends a new element and answers it. A name without a prefix gets this element's, and so its namespace.
    Ptr addChild(std::string_view name, std::string_view text = {});
    /// Moves an element of the same document to the end of this one.
    void addChild(const XmlObject& element);
    /// Moves an element of the same document to stand just before `before`, which is one of this one's children.
    void insertChild(const XmlObject& element, const XmlObject& before);
    /// Takes the element out of its document. It can still be read.
    void remove();

protected:
    std::shared_ptr<const Node> node_;
};

/// An XML document, which is also its own root. It may have any number of top elements.
///
/// What is not changed is saved as it was loaded, comments and layout too, but always in UTF-8. Loading raises
/// an error for what is not well-formed or uses an entity of its own, and leaves the document as it was.
class XmlDocument final : public XmlObject {
public:
    /// How many top elements loading accepts. Standard XML has one; the application's own lists have any number.
    enum class Tops { any, one };

    XmlDocument();

    std::string_view className() const override { return "XmlDocument"; }

    /// A text that is not UTF-8, as a download may be, is read in the encoding that it declares.
    void loadText(std::string_view text, Tops tops = Tops::any);
    /// Reads the file in the encoding that it declares.
    void loadFile(std::string_view path, Tops tops = Tops::any);

    std::string saveText() const;
    void saveFile(std::string_view path) const;

    Ptr getRootElement() const { return std::make_shared<XmlObject>(node_); }
};

}  // namespace vostrel
