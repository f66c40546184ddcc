#pragma once
// Read-only XML with XPath selection. Nodes share ownership of their document, so a node stays usable
// after the XmlDocument it came from is gone.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

struct XmlDocumentData;

class XmlNode {
public:
    XmlNode() = default;

    // False for the empty node that look-ups return when nothing matched.
    bool Valid() const { return node_ != nullptr; }
    // Element name; empty for text nodes and the empty node.
    std::string Name() const;
    std::string Attribute(const std::string& name, const std::string& def = "") const;
    bool HasAttribute(const std::string& name) const;
    // The element's first text child (a text node gives its own text); nested elements are not included.
    std::string Text() const;
    // Element children, all of them or those with the given name, in document order.
    std::vector<XmlNode> Children(const std::string& name = "") const;
    // First element child with the given name, or the empty node.
    XmlNode Child(const std::string& name) const;
    // Nodes matched by an XPath expression evaluated from this node, in document order. Attribute
    // matches are left out. An invalid expression gives an empty list and a logged error.
    std::vector<XmlNode> Select(const std::string& xpath) const;

private:
    friend class XmlDocument;
    XmlNode(std::shared_ptr<const XmlDocumentData> doc, pugi::xml_node_struct* node)
        : doc_(std::move(doc)), node_(node) {}

    std::shared_ptr<const XmlDocumentData> doc_;
    pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
public:
    // Parses text; on failure returns nullopt, logs, and puts the reason with its line and column into
    // *error when given.
    static std::optional<XmlDocument> Parse(const std::string& text, std::string* error = nullptr);

    // The document element.
    XmlNode Root() const;
    // XPath evaluated from the document node, so "/resources/string" and "//string" both work.
    std::vector<XmlNode> Select(const std::string& xpath) const;

private:
    explicit XmlDocument(std::shared_ptr<const XmlDocumentData> data) : data_(std::move(data)) {}
    XmlNode Wrap(pugi::xml_node_struct* node) const;

    std::shared_ptr<const XmlDocumentData> data_;
};

}  // namespace engine
