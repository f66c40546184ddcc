// String tables: escapes, capitals, fallbacks and the language choice.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationElement.h"
#include "foundation/localization/LocalizationManager.h"
#include "tests/support/EngineFixture.h"

using Tansy::Localization::IDebugLanguageSource;
using Tansy::Localization::LocalizationManager;
using Tansy::Localization::SystemLanguage;

namespace {

// Runs the string table tests on temporary resources, so a test sees just the tables it writes
// itself. A test writes its tables first, loads a language next and then looks keys up, because a
// look-up reads what the last load left behind. The manager's language and table are static and
// shared by the whole process, so they are reset both before and after each test.
class LocalizationTest : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseTempResources();
        LocalizationManager::Reset();
    }
    void TearDown() override {
        LocalizationManager::Reset();
        // BrokenTablesFallBackToEnglishThenToKeys calls InitLanguage too; a debug source left
        // behind by another test could steer the language it starts with.
        LocalizationManager::SetDebugLanguageSource(nullptr);
        EngineFixture::TearDown();
    }
    // The entries go into the XML exactly as given, so a caller may nest tags in them but has to
    // escape special characters itself, as in "Tom &amp; Jerry".
    void WriteTable(const std::string& code, const std::string& entries) {
        WriteResource("Languages/" + code + "/strings.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>" +
                                                                entries + "</resources>");
    }
};

// One backslash text with its two outcomes. They differ where a double backslash occurs: an entry
// turns the pair into one backslash, while a key without an entry is shown with both.
struct EscapeCase {
    const char* stored;  // as written in the table (or as the key)
    const char* get;     // Get on a known key
    const char* unknown; // Get on a key with no entry
};

// Each row is tried as the entry k0, k1 and so on, and again as a key that has no entry. The row
// holding three backslashes and an n shows the single pass: as an entry the first two become one
// backslash and the rest a line break; as a key the first two stay and the rest still becomes a
// line break. A backslash at the end, or before a letter such as x, is kept.
TEST_F(LocalizationTest, EscapesDecodeLeftToRightInOnePass) {
    const EscapeCase cases[] = {
        {R"(a\nb)", "a\nb", "a\nb"},
        {R"(a\Nb)", "a\nb", "a\nb"},
        {R"(it\'s)", "it's", "it's"},
        {R"(C:\\new)", R"(C:\new)", R"(C:\\new)"},  // an escaped backslash never pairs with the n after it
        {R"(\\\n)", "\\\n", "\\\\\n"},
        {R"(end\)", R"(end\)", R"(end\)"},
        {R"(\x)", R"(\x)", R"(\x)"},
    };
    std::string entries;
    for (size_t i = 0; i < std::size(cases); ++i)
        entries += "<string name=\"k" + std::to_string(i) + "\">" + cases[i].stored + "</string>";
    WriteTable("EN", entries);
    ASSERT_TRUE(LocalizationManager::LoadLanguage("EN"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(LocalizationManager::Get("k" + std::to_string(i)), cases[i].get);
        EXPECT_EQ(LocalizationManager::GetWithoutCaps("k" + std::to_string(i)), cases[i].get);
        EXPECT_EQ(LocalizationManager::Get(cases[i].stored), cases[i].unknown);
        // Without an entry GetWithoutCaps hands the key back untouched.
        EXPECT_EQ(LocalizationManager::GetWithoutCaps(cases[i].stored), cases[i].stored);
    }
}

TEST_F(LocalizationTest, TableEntriesAtAnyDepthFirstWinsInnerMarkupDropped) {
    // "play" stands in the table twice, and the later "Second" must not replace the first text.
    // "deep" sits inside a group and holds a b tag, whose text stays when the tag goes.
    WriteTable("EN", R"(<string name="play">Play</string><group><string name="deep">Deep <b>bold</b> text</string></group>
        <string name="play">Second</string><string>no name</string><string name="">empty key</string>
        <string name="amp">Tom &amp; Jerry</string>)");
    ASSERT_TRUE(LocalizationManager::LoadLanguage("EN"));
    EXPECT_EQ(LocalizationManager::Get("play"), "Play");
    EXPECT_EQ(LocalizationManager::Get("deep"), "Deep bold text");
    EXPECT_EQ(LocalizationManager::Get(""), "empty key");
    EXPECT_EQ(LocalizationManager::Get("amp"), "Tom & Jerry");
    EXPECT_EQ(LocalizationManager::Get("no such key"), "no such key");
}

TEST_F(LocalizationTest, CapitalsFollowTheCultureRulesOfEachLookUp) {
    WriteTable("EN", R"(<string name="one">a</string><string name="word">čokolada\n</string>
        <string name="ru">привет</string><string name="mix">it\'s ok\\n</string>)");
    ASSERT_TRUE(LocalizationManager::LoadLanguage("EN"));
    EXPECT_EQ(LocalizationManager::Get("one", true), "a");  // one character: left alone
    // The first letter takes two bytes in UTF-8, so raising it has to work on the whole character
    // and not on its first byte.
    EXPECT_EQ(LocalizationManager::Get("word", true), "Čokolada\n");
    EXPECT_EQ(LocalizationManager::Get("ru", true), "Привет");
    EXPECT_EQ(LocalizationManager::Get("word"), "čokolada\n");
    EXPECT_EQ(LocalizationManager::GetWithCaps("word"), "ČOKOLADA\n");
    // The escaped backslash becomes one backslash, which leaves the n after it an ordinary letter:
    // it is raised to N and does not turn into a line break.
    EXPECT_EQ(LocalizationManager::GetWithCaps("mix"), "IT'S OK\\N");
    // GetWithCaps raises a key that has no entry, unlike the first-letter form of Get further
    // down.
    EXPECT_EQ(LocalizationManager::GetWithCaps("unknown\\nkey"), "UNKNOWN\nKEY");
    EXPECT_EQ(LocalizationManager::Get("unknown", true), "unknown");  // no capital without an entry
}

TEST_F(LocalizationTest, MissingTableKeepsThePreviousOne) {
    WriteTable("EN", R"(<string name="hi">Hello</string>)");
    ASSERT_TRUE(LocalizationManager::LoadLanguage("EN"));
    tansy::test::LogCapture log;
    // A missing table counts as loaded: the call returns true and activeLanguage moves to DE while
    // the look-ups still answer from the English table. The miss shows in the log, so
    // activeLanguage alone does not tell which table is in use.
    EXPECT_TRUE(LocalizationManager::LoadLanguage("DE"));
    EXPECT_TRUE(log.Contains("Lokalizacija nije ucitana!"));
    EXPECT_EQ(LocalizationManager::activeLanguage, "DE");
    EXPECT_EQ(LocalizationManager::Get("hi"), "Hello");
}

TEST_F(LocalizationTest, BrokenTablesFallBackToEnglishThenToKeys) {
    WriteTable("EN", R"(<string name="hi">Hello</string>)");
    // The string element is never closed. Unlike a missing table, a table that cannot be parsed
    // sends the manager back to English, activeLanguage included.
    WriteResource("Languages/SR/strings.xml", "<resources><string name=\"hi\">Zdravo</resources>");
    LocalizationManager::LoadLanguageOrEnglish("SR");
    EXPECT_EQ(LocalizationManager::activeLanguage, "EN");
    EXPECT_EQ(LocalizationManager::Get("hi"), "Hello");

    WriteResource("Languages/EN/strings.xml", "<resources><string");
    tansy::test::LogCapture log;
    LocalizationManager::InitLanguage();  // must not throw or stop start-up
    EXPECT_TRUE(log.Contains("English string table could not be read"));
    // The English text loaded earlier is gone as well: an unreadable English table leaves no
    // entries, so keys are shown as themselves, with their escapes still decoded.
    EXPECT_EQ(LocalizationManager::Get("hi"), "hi");
    EXPECT_EQ(LocalizationManager::Get("a\\nb"), "a\nb");
}

TEST_F(LocalizationTest, TablesThatAreNotWellFormedXmlFallBackToEnglish) {
    for (const char* fixture : {"strings/undefined-entity.xml", "strings/control-character.xml"}) {
        SCOPED_TRACE(fixture);
        WriteTable("EN", R"(<string name="play">Play</string>)");
        WriteResource("Languages/SR/strings.xml", tansy::test::FixtureText(fixture));
        // The capture is made anew in each pass, so that each broken table has to log its own
        // message.
        tansy::test::LogCapture log;
        LocalizationManager::LoadLanguageOrEnglish("SR");
        EXPECT_EQ(LocalizationManager::activeLanguage, "EN");
        EXPECT_EQ(LocalizationManager::Get("play"), "Play");
        EXPECT_TRUE(log.Contains("not readable XML"));
    }
}

// A debug source whose answer the test changes between calls of InitLanguage. An empty optional
// means that no language is forced.
class FixedDebugLanguage : public IDebugLanguageSource {
public:
    std::optional<SystemLanguage> forced;
    std::optional<SystemLanguage> ForcedLanguage() override { return forced; }
};

TEST_F(LocalizationTest, OnlyTheDebugSerbianOverrideChangesTheLanguage) {
    WriteTable("EN", R"(<string name="hi">Hello</string>)");
    WriteTable("SR", R"(<string name="hi">Zdravo</string>)");
    // Outlives the test body: the manager keeps the pointer until TearDown clears it.
    static FixedDebugLanguage debug;
    LocalizationManager::SetDebugLanguageSource(&debug);
    const std::pair<std::optional<SystemLanguage>, const char*> cases[] = {
        {std::nullopt, "Hello"},
        {SystemLanguage::German, "Hello"},
        {SystemLanguage::SerboCroatian, "Zdravo"},
    };
    // The manager is not reset between the cases, so each InitLanguage has to choose again; the
    // Serbian text in the last case replaces the English one loaded before it.
    for (auto& [forced, expected] : cases) {
        debug.forced = forced;
        LocalizationManager::InitLanguage();
        EXPECT_EQ(LocalizationManager::Get("hi"), expected);
    }
}

// Needs no fixture, as CodeFor is asked without a table. The codes are not the ISO ones: CS is
// Simplified Chinese and not Czech, and SE is Swedish. Czech and Unknown both end up at EN.
TEST(LocalizationCodes, DeviceLanguagesMapToTableCodes) {
    EXPECT_EQ(LocalizationManager::CodeFor(SystemLanguage::ChineseTraditional), "CH");
    EXPECT_EQ(LocalizationManager::CodeFor(SystemLanguage::ChineseSimplified), "CS");
    EXPECT_EQ(LocalizationManager::CodeFor(SystemLanguage::Swedish), "SE");
    EXPECT_EQ(LocalizationManager::CodeFor(SystemLanguage::Belarusian), "BY");
    EXPECT_EQ(LocalizationManager::CodeFor(SystemLanguage::Czech), "EN");
    EXPECT_EQ(LocalizationManager::CodeFor(SystemLanguage::Unknown), "EN");
}

// The switches are tried in the order translateText, firstCharUpper, withoutCaps, withCaps, and
// the first that decides wins. With all four on, the first-letter form is used for each part:
// "pre" gives "Ab" and a line break, "key" gives "Word", and textAfter, having no entry, keeps its
// small x. With translateText off the label keeps the text it had.
TEST_F(LocalizationTest, ElementJoinsThreeLookUpsByItsFirstMatchingSwitch) {
    WriteTable("EN", R"(<string name="pre">ab\n</string><string name="key">word</string>)");
    LocalizationManager::LoadLanguage("EN");
    struct Case {
        bool translate, firstUpper, withoutCaps, withCaps;
        const char* shown;
    };
    // textAfter is no key: each look-up shows it as itself, its double backslash kept.
    const Case cases[] = {
        {true, true, true, true, "Ab\nWordx\\\\y"},
        {true, false, true, true, "ab\nwordx\\\\y"},
        {false, true, true, true, "as set"},
        {true, false, false, true, "AB\nWORDX\\\\Y"},
        {true, false, false, false, "ab\nwordx\\\\y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The fields are set before the object is activated, so the element does its first work
        // with the whole case in place.
        engine::World::BeginConstruction();
        auto* go = engine::GameObject::Create("Label");
        auto* text = go->AddComponent<engine::Text>();
        text->text = "as set";
        auto* element = go->AddComponent<Tansy::Localization::LocalizationElement>();
        element->textBefore = "pre";
        element->localizedKey = "key";
        element->textAfter = "x\\\\y";
        element->translateText = c.translate;
        element->firstCharUpper = c.firstUpper;
        element->withoutCaps = c.withoutCaps;
        element->withCaps = c.withCaps;
        engine::World::EndConstruction();
        engine::World::Activate(go);
        Step();
        EXPECT_EQ(text->text, c.shown);
        engine::World::Clear();
    }
}

}  // namespace
