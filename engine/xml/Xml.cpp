/*
 * Checks XML text, parses it with pugixml and answers look-ups and XPath queries on the result.
 * Parse first scans the raw text for faults that pugixml would accept, and only clean text goes to
 * the parser; either kind of failure ends in one message with a position. A parsed document lives
 * in a shared block, and every node handed out from it carries a share of that block beside its
 * raw pugixml pointer. Both Select methods go through one helper, so errors, ordering and
 * filtering are the same from a node and from the document.
 */
#include "engine/xml/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// Completes the type that the header only declares, which keeps pugixml out of the header. It owns
// the whole tree: node pointers stay valid only while this object lives, so each XmlNode holds a
// shared_ptr to it.
struct XmlDocumentData {
    pugi::xml_document doc;
};

namespace {

// Turns the stored raw pointer back into a pugixml handle. The handle owns nothing, and a null
// pointer gives an empty handle.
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
        // An expression can compile and still fail here: count(//a) yields a number, not a node
        // set, and pugixml reports that by the exception caught below.
        pugi::xpath_node_set set = query.evaluate_node_set(from);
        // The evaluated set has no promised order; sorting puts it in document order.
        set.sort();
        for (const pugi::xpath_node& n : set) {
            // An attribute match such as //string/@name is dropped. Text nodes pass, so
            // //string/text() gives nodes whose Text() is their own value.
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

// Code points XML 1.0 allows in a document (raw or as a character reference).
bool IsXmlChar(unsigned long c) {
    // The gaps between the ranges leave out the surrogates as well as U+FFFE and U+FFFF. Below
    // 0x20 only tab, line feed and carriage return pass.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The length of the well-formed UTF-8 sequence at text[i] and its code point, or 0 when it is not one.
size_t DecodeUtf8(const std::string& text, size_t i, unsigned long& c) {
    // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and the
    // shifts below would misread it.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
    // byte in first place matches no pattern and gives 0.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return 0;
    c = n == 1 ? b : n == 2 ? (b & 0x1Fu) : n == 3 ? (b & 0x0Fu) : (b & 0x07u);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) >> 6) != 0x2) return 0;
        // Each further byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 is 0xE9.
        c = (c << 6) | (byte(i + k) & 0x3Fu);
    }
    // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused. Values above 0x10FFFF are not caught here but by IsXmlChar in
    // the caller.
    static constexpr unsigned long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[n] || (c >= 0xD800 && c <= 0xDFFF)) return 0;  // overlong forms and surrogates
    return n;
}

// Whether text[i] (an '&') starts one of the five predefined entities or a reference to an allowed
// character; sets len to the reference's length.
bool IsValidReference(const std::string& text, size_t i, size_t& len) {
    size_t end = text.find(';', i);
    if (end == std::string::npos || end - i > 12) return false;
    std::string_view ref(text.data() + i + 1, end - i - 1);
    // Counts both the ampersand and the semicolon, so &amp; gives 5. It is set before the
    // reference is judged, so it means something only when the result is true.
    len = end - i + 1;
    for (std::string_view known : {"amp", "lt", "gt", "quot", "apos"})
        if (ref == known) return true;
    if (ref.size() < 2 || ref[0] != '#') return false;
    // Only a small x marks hexadecimal, as XML requires; in &#X41; the X is taken for a decimal
    // digit and refused.
    bool hex = ref[1] == 'x';
    std::string_view digits = ref.substr(hex ? 2 : 1);
    if (digits.empty()) return false;
    unsigned long c = 0;
    for (char d : digits) {
        int v = d >= '0' && d <= '9' ? d - '0' : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
        if (v < 0) return false;
        c = c * (hex ? 16 : 10) + static_cast<unsigned long>(v);
    }
    // Well-formed digits are not enough: &#0; reads as 0 and is refused here, while &#x41; becomes
    // 4 * 16 + 1 = 65 and passes.
    return IsXmlChar(c);
}

// The parser takes some text that is not well-formed XML: undefined entities, characters XML forbids
// (control characters, even as references) and broken UTF-8. Returns the offset of the first such
// fault and its description, or npos. Comments, CDATA sections, processing instructions and the
// document type declaration hold no references and are only checked for their characters.
size_t FindIllFormed(const std::string& text, std::string& what) {
    struct Skip {
        std::string_view open, close;
    };
    static constexpr Skip kSkips[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!DOCTYPE", ">"}};
    std::string_view close;  // non-empty while inside a skipped region
    for (size_t i = 0; i < text.size();) {
        unsigned long c = 0;
        size_t n = DecodeUtf8(text, i, c);
        if (n == 0) {
            what = "broken UTF-8";
            return i;
        }
        if (!IsXmlChar(c)) {
            what = fmt::format("character U+{:04X}, which XML does not allow", c);
            return i;
        }
        std::string_view rest(text.data() + i, text.size() - i);
        if (!close.empty()) {
            // Inside a region only its own closing text counts, so an ampersand or another opening
            // mark in a comment is passed over.
            if (rest.substr(0, close.size()) == close) {
                i += close.size();
                close = {};
                continue;
            }
        } else if (c == '<') {
            for (const auto& skip : kSkips)
                if (rest.substr(0, skip.open.size()) == skip.open) close = skip.close;
            if (!close.empty()) {
                i += 2;
                continue;
            }
        } else if (c == '&') {
            size_t len = 0;
            if (!IsValidReference(text, i, len)) {
                // The min also covers npos, so the message quotes at most 16 bytes: for "&nbsp; x"
                // end is 5 and the quote is "&nbsp;".
                size_t end = std::min(rest.find_first_of("; \t\r\n<"), size_t(15));
                what = fmt::format("undefined entity \"{}\"", rest.substr(0, end + 1));
                return i;
            }
            i += len;
            continue;
        }
        // Moves by the whole sequence, so i is on a first byte whenever the loop decodes again.
        i += n;
    }
    return std::string::npos;
}

}  // namespace

std::string XmlNode::Name() const {
    return node_ ? Node(node_).name() : "";
}

// The default stands in for a missing node or attribute only; an attribute that is present but
// empty gives an empty string.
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
    // Text and CDATA nodes, which Select can return, hold their text themselves and have no
    // children to ask.
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return n.value();
    return n.child_value();
}

std::vector<XmlNode> XmlNode::Children(const std::string& name) const {
    std::vector<XmlNode> out;
    if (!node_) return out;
    for (pugi::xml_node c : Node(node_).children()) {
        // Text, comments and processing instructions are children too in pugixml, so the type test
        // comes before the name.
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
    std::string illFormed;
    size_t illFormedAt = FindIllFormed(text, illFormed);
    pugi::xml_parse_result result;
    // Skipped for ill-formed text, which leaves result at its default: a failure with offset 0.
    // Code below must therefore test illFormedAt before it looks at result.
    if (illFormedAt == std::string::npos) result = data->doc.load_buffer(text.data(), text.size());
    if (illFormedAt != std::string::npos || !result || !data->doc.document_element()) {
        // Line and column of the failure, counted from 1, for whoever has to fix the file.
        size_t failedAt = illFormedAt != std::string::npos ? illFormedAt
                                                           : static_cast<size_t>(std::max<ptrdiff_t>(0, result.offset));
        // Keeps the count inside the text, whatever offset the parser gave.
        size_t end = std::min(failedAt, text.size());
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
            illFormedAt != std::string::npos ? fmt::format("{} at line {}, column {}", illFormed, line, column)
            : result                         ? std::string("no document element")
                                             : fmt::format("{} at line {}, column {}", result.description(), line, column);
        Log::Error("Xml: cannot parse document: {}", message);
        if (error) *error = std::move(message);
        return std::nullopt;
    }
    return XmlDocument(std::move(data));
}

// Copies the shared_ptr into the node, which is what lets the node outlive this XmlDocument.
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
