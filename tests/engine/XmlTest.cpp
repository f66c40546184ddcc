/*
 * Runs an in-memory strings table and a set of broken texts through XmlDocument and XmlNode, and
 * checks what comes back. A successful parse hands out nodes that are read by attribute, child
 * name, text or XPath, and a node can itself be the starting point of a further selection. A
 * rejected text yields a false result, a message with the position or cause, and one logged error.
 * A rejected XPath yields an empty list and one logged error. The tests share only the constant
 * table and the Names helper, so they can run in any order.
 */
#include "engine/xml/Xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/ErrorCounter.h"

namespace {

using engine::XmlDocument;
using engine::XmlNode;
using tansy::test::ErrorCounter;

// Four strings sit directly under the root and a fifth, "buy", inside the group. Child lookups
// therefore expect four names and a "//string" search expects five, in document order, so moving
// or adding an entry changes several expectations below.
const char* kStrings = R"(<?xml version="1.0" encoding="utf-8"?>
<resources lang="en">
    <!-- menu -->
    <string name="play">Play</string>
    <string name="greeting" formatted="false">Hello, {0} &amp; welcome!</string>
    <string name="unicode">Gänseblümchen 🌼</string>
    <string name="empty"></string>
    <group id="shop">
        <string name="buy">Buy</string>
    </group>
</resources>)";

std::vector<std::string> Names(const std::vector<XmlNode>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n.Attribute("name"));
    return out;
}

TEST(XmlTest, ReadsAStringsTable) {
    auto doc = XmlDocument::Parse(kStrings);
    ASSERT_TRUE(doc);
    XmlNode root = doc->Root();
    ASSERT_TRUE(root.Valid());
    EXPECT_EQ(root.Name(), "resources");
    EXPECT_EQ(root.Attribute("lang"), "en");

    auto direct = root.Children("string");
    EXPECT_EQ(Names(direct), (std::vector<std::string>{"play", "greeting", "unicode", "empty"}));
    EXPECT_EQ(direct[0].Text(), "Play");
    EXPECT_EQ(direct[1].Text(), "Hello, {0} & welcome!");
    EXPECT_EQ(direct[2].Text(), "Gänseblümchen 🌼");
    EXPECT_EQ(direct[3].Text(), "");
    EXPECT_TRUE(direct[1].HasAttribute("formatted"));
    EXPECT_FALSE(direct[0].HasAttribute("formatted"));
    // The second argument is the fallback for an absent attribute. "play" has no "formatted", so
    // the fallback comes back.
    EXPECT_EQ(direct[0].Attribute("formatted", "true"), "true");
    EXPECT_EQ(root.Child("group").Attribute("id"), "shop");
    EXPECT_FALSE(root.Child("missing").Valid());
}

TEST(XmlTest, SelectsWithXPath) {
    auto doc = XmlDocument::Parse(kStrings);
    ASSERT_TRUE(doc);
    struct Case {
        const char* xpath;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"/resources/string", {"play", "greeting", "unicode", "empty"}},
        {"//string", {"play", "greeting", "unicode", "empty", "buy"}},
        {"//string[@name='greeting']", {"greeting"}},
        {"//group[@id='shop']/string", {"buy"}},
        {"//string[@formatted]", {"greeting"}},
        {"//string[text()='Play']", {"play"}},
        {"//nothing", {}},
        {"//string/@name", {}},  // attributes are not nodes here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xpath);
        EXPECT_EQ(Names(doc->Select(c.xpath)), c.names);
    }
    // Relative to a node.
    XmlNode group = doc->Root().Child("group");
    EXPECT_EQ(Names(group.Select("string")), std::vector<std::string>{"buy"});
    // The path climbs from the group to the root and takes its first string. XPath positions start
    // at 1, so this is "play".
    EXPECT_EQ(Names(group.Select("../string[1]")), std::vector<std::string>{"play"});
    // A default-constructed node belongs to no document, and selecting from it must give an empty
    // list.
    EXPECT_TRUE(XmlNode().Select("//string").empty());
}

TEST(XmlTest, NodesOutliveTheirDocument) {
    std::vector<XmlNode> strings;
    {
        auto doc = XmlDocument::Parse(kStrings);
        ASSERT_TRUE(doc);
        // The nodes are copied out of the inner scope, where the only document handle ends.
        // Whatever they refer to has to stay alive through the nodes themselves.
        strings = doc->Select("//string");
    }
    ASSERT_EQ(strings.size(), 5u);
    EXPECT_EQ(strings[4].Text(), "Buy");
    // Going up to the parent needs the surrounding tree, so it is not enough for a node to keep
    // its own name and text.
    EXPECT_EQ(strings[4].Select("..")[0].Attribute("id"), "shop");
}

TEST(XmlTest, InvalidDocumentsGiveNothingAndSayWhere) {
    const std::vector<std::string> texts = {
        "",
        "   ",
        "<resources><string name=\"a\">x</resources>",
        "<resources>\n<string name=\"a\">x</string>\n<string name=b>y</string></resources>",
        "not xml at all <",
        "<?xml version=\"1.0\"?><!-- only a comment -->",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // Declared inside the loop so that the expected count of 1 belongs to a single parse.
        ErrorCounter errors;
        std::string error;
        EXPECT_FALSE(XmlDocument::Parse(text, &error));
        EXPECT_NE(error, "");
        EXPECT_EQ(errors.count, 1);
    }
    std::string error;
    XmlDocument::Parse(texts[3], &error);
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST(XmlTest, TextThatIsNotWellFormedIsRefusedWhereItGoesWrong) {
    struct Case {
        // A std::string rather than a C string because one case contains a zero byte. Its length
        // is given as 8: three bytes of opening tag, the zero, and four of closing tag.
        std::string text;
        const char* reason;
    };
    for (const auto& c : {Case{"<r>a &nbsp; b</r>", "undefined entity \"&nbsp;\""},
                          Case{"<r a=\"&bogus;\"/>", "undefined entity"},
                          Case{"<r>&amp</r>", "undefined entity"},
                          Case{"<r>\n\x01</r>", "U+0001"},
                          Case{"<r>&#1;</r>", "undefined entity"},
                          Case{"<r>&#xD800;</r>", "undefined entity"},
                          Case{"<r>\xC3</r>", "broken UTF-8"},
                          Case{"<r>\xC0\xAF</r>", "broken UTF-8"},  // overlong
                          Case{std::string("<r>\0</r>", 8), "U+0000"}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(XmlDocument::Parse(c.text, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    XmlDocument::Parse("<r>\n\n  &x;</r>", &error);
    EXPECT_NE(error.find("line 3, column 3"), std::string::npos) << error;
    // References XML defines, and ampersands where no reference is read, are fine.
    auto ok = XmlDocument::Parse(
        "<r a='&quot;&apos;'>&lt;&gt;&amp;&#65;&#x1F33C;<!-- & --><![CDATA[ & ]]><?pi & ?>\t\r\n</r>", &error);
    ASSERT_TRUE(ok) << error;
    // The length counts bytes: "<>&A" takes four, and the remaining three are the start of the
    // four-byte UTF-8 form of U+1F33C.
    EXPECT_EQ(ok->Root().Text().substr(0, 7), "<>&A\xF0\x9F\x8C");
}

TEST(XmlTest, InvalidXPathGivesEmptyAndLogs) {
    auto doc = XmlDocument::Parse(kStrings);
    ASSERT_TRUE(doc);
    // Two kinds of failure are mixed here: expressions that do not parse, and valid ones such as
    // "1 + 1" or "count(//string)" whose result is a number and not a set of nodes.
    for (const char* xpath : {"//[", "string(", "", "1 + 1", "count(//string)", "//string[@name='a"}) {
        SCOPED_TRACE(xpath);
        ErrorCounter errors;
        EXPECT_TRUE(doc->Select(xpath).empty());
        EXPECT_TRUE(doc->Root().Select(xpath).empty());
        // One error from the selection on the document and one from the selection on its root.
        EXPECT_EQ(errors.count, 2);
    }
}

}  // namespace
