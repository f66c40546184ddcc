#include "engine/xml/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

struct XmlDocumentData {
    pugi::xml_document doc;
};

namespace {

pugi::xml_node Node(pugi::xml_node_struct* n) {
    return pugi::xml_node(n);
}

std::vector<pugi::xml_node_struct*> SelectNodes(const pugi::xml_node& from, const std::string& xpath) {
    std::vector<pugi::xml_node_struct*> out;
    if (!from) return out;
    try {
        pugi::xpath_query query(xpath.c_str());
        if (!query) {
            Log::Error("Xml: invalid XPath '{}': {}", xpath, query.result().description());
            return out;
        }
        pugi::xpath_node_set set = query.evaluate_node_set(from);
        set.sort();
        for (const pugi::xpath_node& n : set) {
            if (n.node() && !n.attribute()) out.push_back(n.node().internal_object());
        }
    } catch (const pugi::xpath_exception& e) {
        Log::Error("Xml: invalid XPath '{}': {}", xpath, e.what());
        out.clear();
    } catch (const std::bad_alloc&) {
        Log::Error("Xml: out of memory evaluating XPath '{}'", xpath);
        out.clear();
    }
    return out;
}

}  // namespace

std::string XmlNode::Name() const {
    return node_ ? Node(node_).name() : "";
}

std::string XmlNode::Attribute(const std::string& name, const std::string& def) const {
    if (!node_) return def;
    pugi::xml_attribute a = Node(node_).attribute(name.c_str());
    return a ? a.value() : def;
}

bool XmlNode::HasAttribute(const std::string& name) const {
    return node_ && Node(node_).attribute(name.c_str());
}

std::string XmlNode::Text() const {
    if (!node_) return "";
    pugi::xml_node n = Node(node_);
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return n.value();
    return n.child_value();
}

std::vector<XmlNode> XmlNode::Children(const std::string& name) const {
    std::vector<XmlNode> out;
    if (!node_) return out;
    for (pugi::xml_node c : Node(node_).children()) {
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) {
            out.push_back(XmlNode(doc_, c.internal_object()));
        }
    }
    return out;
}

XmlNode XmlNode::Child(const std::string& name) const {
    if (!node_) return {};
    pugi::xml_node c = Node(node_).child(name.c_str());
    return c ? XmlNode(doc_, c.internal_object()) : XmlNode();
}

std::vector<XmlNode> XmlNode::Select(const std::string& xpath) const {
    std::vector<XmlNode> out;
    if (!node_) return out;
    for (auto* n : SelectNodes(Node(node_), xpath)) out.push_back(XmlNode(doc_, n));
    return out;
}

std::optional<XmlDocument> XmlDocument::Parse(const std::string& text, std::string* error) {
    auto data = std::make_shared<XmlDocumentData>();
    pugi::xml_parse_result result = data->doc.load_buffer(text.data(), text.size());
    if (!result || !data->doc.document_element()) {
        // Line and column of the failure, counted from 1, for whoever has to fix the file.
        size_t end = std::min(static_cast<size_t>(std::max<ptrdiff_t>(0, result.offset)), text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string message =
            result ? std::string("no document element")
                   : fmt::format("{} at line {}, column {}", result.description(), line, column);
        Log::Error("Xml: cannot parse document: {}", message);
        if (error) *error = std::move(message);
        return std::nullopt;
    }
    return XmlDocument(std::move(data));
}

XmlNode XmlDocument::Wrap(pugi::xml_node_struct* node) const {
    return XmlNode(data_, node);
}

XmlNode XmlDocument::Root() const {
    pugi::xml_node root = data_->doc.document_element();
    return root ? Wrap(root.internal_object()) : XmlNode();
}

std::vector<XmlNode> XmlDocument::Select(const std::string& xpath) const {
    std::vector<XmlNode> out;
    for (auto* n : SelectNodes(data_->doc, xpath)) out.push_back(Wrap(n));
    return out;
}

}  // namespace engine
