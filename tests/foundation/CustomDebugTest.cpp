// Developer logging (the switches, the request and response blocks, masked identifiers) and the small
// platform helpers.

#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/PhoneBridge.h"
#include "engine/render/Screen.h"
#include "foundation/analytics/LoggerAnalytic.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/debug/Logger.h"
#include "foundation/debug/NumberText.h"
#include "foundation/debug/CustomUtil.h"
#include "foundation/debug/WUtil.h"
#include "foundation/debug/ExtensionMethods.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Tansy::CustomDebug;

// The inherited SetUp turns both debug switches on and TearDown resets them, so a test that wants
// another state sets it for itself.
class CustomDebugTest : public FoundationFixture {};

TEST_F(CustomDebugTest, SwitchesGateTheirLogs) {
    // Only web logging is switched on; the other switch keeps its default. The plain and error
    // logs must both vanish while the request block still appears, labelled with the last segment
    // of the address.
    Tansy::DebugSettings s;
    s.isWebLoggingActive = true;
    CustomDebug::SetDebugSettings(s);
    LogCapture log;
    CustomDebug::Log("quiet");
    CustomDebug::LogError("quiet too");
    CustomDebug::LogRequest("http://127.0.0.1:9/Database.svc/player/Save", "{}");
    EXPECT_FALSE(log.Contains("quiet"));
    EXPECT_TRUE(log.Contains(">SEND - Save</color>\n"));
}

TEST_F(CustomDebugTest, RequestsAndRepliesAreLoggedWithIdentifiersMasked) {
    LogCapture log;
    // The save is JSON text inside JSON text: the record is a string within saves, and saves is
    // dumped again into listOfSaves. Masking has to keep the harmless "gold" readable at that
    // depth.
    engine::Json saves = {{"PlayerStatsData", R"({"$type":"Tansy.PlayerStatsData, TansyGame","gold":{"value":3}})"}};
    CustomDebug::LogRequest("http://x/Database.svc/player/Save",
                            engine::Json{{"UUID", "secret-player"}, {"listOfSaves", saves.dump()}}.dump());
    CustomDebug::LogRequest("http://x/Database.svc/player/UpdateFBID",
                            R"({"UUID":"secret-player","fbID":"secret-social"})");
    // This reply is a bare identifier rather than a JSON object, so there is no key to recognise
    // it by, and it still must not reach the log. The failed Load below is the opposite case: its
    // plain error text has to stay readable.
    CustomDebug::LogResponse("http://x/Database.svc/player/CreateNewPlayer", true, "secret-new-player");
    CustomDebug::LogResponse("http://x/Database.svc/player/CheckIfIDExists", true,
                             R"({"UUID":"secret-owner","Saves":{}})");
    CustomDebug::LogResponse("http://x/Database.svc/player/Load", false, "Couldn't connect to server");
    for (auto& line : log.lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_TRUE(log.Contains("gold"));
    EXPECT_TRUE(log.Contains("-Success= False"));
    EXPECT_TRUE(log.Contains("Couldn't connect to server"));
    EXPECT_TRUE(log.Contains("<color=#FC4A03>RECIEVE - Load</color>"));
}

// An id is masked whatever JSON type the server gives it, also inside texts nested in the body.
TEST_F(CustomDebugTest, IdentifiersOfEveryJsonTypeAreMasked) {
    // Identifier keys carry an array, an object, a number, a boolean, null and a nested array. Two
    // more sit deeper: one inside a dumped text under "Saves", one in an object within a list.
    engine::Json hostile = {
        {"UUID", engine::Json::array({"secret-a", "secret-b"})},
        {"fbID", {{"inner", "secret-c"}}},
        {"ID", 987654321},
        {"id", true},
        {"email", nullptr},
        {"name", engine::Json::array({engine::Json::array({"secret-d"})})},
        {"Saves", engine::Json{{"UUID", {{"x", "secret-e"}}}}.dump()},
        {"list", engine::Json::array({{{"deviceID", {"secret-f"}}}})},
    };
    LogCapture log;
    CustomDebug::LogResponse("http://x/Database.svc/player/CheckIfIDExists", true, hostile.dump());
    CustomDebug::LogRequest("http://x/Database.svc/player/UpdateFBID", hostile.dump());
    // With no captured lines the loop below would pass without checking anything.
    ASSERT_FALSE(log.lines.empty());
    for (auto& line : log.lines) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("987654321"), std::string::npos) << line;
    }
    auto masked = engine::ParseJson(CustomDebug::Redact(hostile.dump()));
    ASSERT_TRUE(masked);
    // The whole value is replaced by one string whatever its type was, even true and null, and the
    // masked text must still parse as JSON.
    for (const char* key : {"UUID", "fbID", "ID", "id", "email", "name"}) EXPECT_EQ((*masked)[key], "<redacted>") << key;
}

TEST_F(CustomDebugTest, AssetReadsFromResourcesAndBrokenAssetTurnsEverythingOff) {
    // The asset counts where the development tools are wanted: asked for here, so a release build agrees.
    engine::Settings::Set("dev.debugTools", true);
    // SetUp has already installed settings of its own; Reset drops them so that the next
    // GetDebugSettings reads the asset. The second Reset below does the same after the file is
    // rewritten.
    CustomDebug::Reset();
    UseTempResources();
    WriteResource("Debug/DebugSettings.json", R"({"isCustomDebugActive": true, "isWebLoggingActive": false})");
    EXPECT_TRUE(CustomDebug::GetDebugSettings().isCustomDebugActive);
    CustomDebug::Reset();
    // A text where a boolean is expected makes the asset unusable, and the switch then reads as
    // off.
    WriteResource("Debug/DebugSettings.json", R"({"isCustomDebugActive": "yes"})");
    EXPECT_FALSE(CustomDebug::GetDebugSettings().isCustomDebugActive);
}

TEST(CustomUtilTest, ReMapEmailAndShuffles) {
    // The mapping is linear: 5 is halfway from 0 to 10, so the result is halfway from 100 to 200.
    // It is not clamped, so 15 lies one and a half ranges along and gives 250.
    EXPECT_FLOAT_EQ(Tansy::CustomUtil::ReMapValue(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(Tansy::CustomUtil::ReMapValue(15, 0, 10, 100, 200), 250);
    EXPECT_TRUE(Tansy::CustomUtil::IsValidEmailAddress("Ana.Marija@Mail.Example.com"));
    // In order: a doubled at sign, a space, a domain without a dot, an empty local part, a domain
    // label starting with a hyphen, and a trailing dot.
    for (const char* bad : {"a@@b.com", "a b@c.com", "ana@localhost", "@b.com", "a@-b.com", "a@b.com."})
        EXPECT_FALSE(Tansy::CustomUtil::IsValidEmailAddress(bad)) << bad;

    // Two generators with the same seed yield the same sequence, so equal next draws after the
    // shuffle show that it consumed none.
    Tansy::WRandom rng(7), untouched(7);
    std::vector<int> one{4};
    Tansy::WRandomExtensions::Shuffle(rng, one);
    EXPECT_EQ(one, std::vector<int>{4});
    EXPECT_EQ(rng.Next(1000), untouched.Next(1000));  // a one-item shuffle draws nothing
    std::vector<int> v{1, 2, 3, 4, 5, 6};
    Tansy::WRandomExtensions::Shuffle(rng, v);
    // The shuffled order is not pinned down; sorting it back shows only that no item was lost or
    // doubled.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // An empty list gives the default value of the element type instead of failing.
    EXPECT_EQ(Tansy::ExtensionMethods::GetRandomValue(std::vector<int>{}), 0);
    EXPECT_EQ(Tansy::ExtensionMethods::GetRandomValue(std::vector<int>{9}), 9);
}

}  // namespace
}  // namespace tansy::test

namespace tansy::test {
namespace {

TEST(WUtilTest, AspectRatioIgnoresOrientationAndTimesPadMinutes) {
    EXPECT_FLOAT_EQ(WUtil::AspectRatioOf(1366, 768), WUtil::AspectRatioOf(768, 1366));
    // Leading units that are zero are left out. The first unit shown is not padded and the later
    // ones get two digits, so 1 h 5 min 9 s gives "1hours:05minutes:09seconds"; no colon follows
    // the days.
    EXPECT_EQ(WUtil::GetFormatedTime(Tansy::TimeSpan(0, 1, 5, 9)), "1hours:05minutes:09seconds");
    EXPECT_EQ(WUtil::GetFormatedTime(Tansy::TimeSpan(2, 3, 4, 0)), "2days03hours:04minutes");
    EXPECT_EQ(WUtil::GetFormatedTime(Tansy::TimeSpan::FromSeconds(7)), "7seconds");
}

// The readers of the command line, the story's files, the save's keys and the editors' fields rely on
// refusing any text that is more, less or other than one number the type holds.
TEST(NumberTextTest, OnlyTheWholeTextAsOneNumberTheTypeHoldsIsANumber) {
    struct Case {
        const char* text;
        bool number;
        int value;
    };
    // The refused texts cover empty input, blanks on either side, a plus sign, trailing letters
    // and a fraction. The last, 2147483648, is one more than a 32-bit int can hold.
    for (const Case& c : {Case{"12", true, 12}, Case{"-3", true, -3}, Case{"0", true, 0}, Case{"", false, 0},
                          Case{" 1", false, 0}, Case{"1 ", false, 0}, Case{"+1", false, 0}, Case{"12x", false, 0},
                          Case{"1.5", false, 0}, Case{"2147483648", false, 0}}) {
        int value = 0;
        EXPECT_EQ(Tansy::ParseExactNumber(c.text, value), c.number) << '"' << c.text << '"';
        // The output is compared only for accepted texts; what a refused one leaves in it is not
        // part of this check.
        if (c.number) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    unsigned long long seed = 0;
    // A negative text for an unsigned type has to be refused, not wrapped round to a huge value as
    // strtoull would do.
    EXPECT_FALSE(Tansy::ParseExactNumber("-1", seed));
    float f = 0;
    EXPECT_TRUE(Tansy::ParseExactNumber("2.5", f));
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_FALSE(Tansy::ParseExactNumber("2.5f", f));
}

TEST_F(CustomDebugTest, LoggerProviderListsParameters) {
    LogCapture log;
    Tansy::Analytics::LoggerAnalytic logger;
    logger.Init(nullptr);
    EXPECT_TRUE(logger.IsInitialized());
    // A number and a text parameter are both printed as name and value pairs, in the order given.
    logger.AddEvent("GoldGot", std::vector<Tansy::Analytics::EventParameter>{{"amount", 3}, {"place", "Shop"}});
    EXPECT_TRUE(log.Contains("<epN: amount, epV: 3>, <epN: place, epV: Shop>"));
}

}  // namespace
}  // namespace tansy::test

namespace tansy::test {
namespace {

// The phone's side, recorded: the plug-in calls it was asked for and a telephony identifier.
class FakePhone : public engine::PhoneBridge {
public:
    // The call list belongs to the test and is only borrowed here, because Install takes ownership
    // of the bridge and the test could not read a list kept inside it.
    explicit FakePhone(std::vector<std::string>* calls, std::string telephonyId)
        : calls_(calls), id_(std::move(telephonyId)) {}
    bool CallStatic(const std::string& className, const std::string& method) override {
        calls_->push_back(className + "." + method);
        return false;  // a failed call is ignored by the caller
    }
    std::string TelephonyDeviceId() override { return id_; }

private:
    std::vector<std::string>* calls_;
    std::string id_;
};

class PlatformUtilTest : public CustomDebugTest {
protected:
    // The installed bridge and the sleep timeout are static and would leak into the next test, so
    // both are put back before the inherited clean-up.
    void TearDown() override {
        engine::PhoneBridge::Install(nullptr);
        engine::Screen::sleepTimeout = -2;
        CustomDebugTest::TearDown();
    }
};

TEST_F(PlatformUtilTest, FrameRatePluginCallsAndTheScreenTimeout) {
    std::vector<std::string> calls;
    engine::PhoneBridge::Install(std::make_unique<FakePhone>(&calls, ""));
    // Each helper makes one static plug-in call, recorded as class name, dot, method name. The
    // strings must match to the letter, "Taks" included, since the plug-in is addressed by name.
    // The fake answers false each time and the sequence still completes.
    WUtil::SetFramRate();
    WUtil::FrameRateUIPause();
    WUtil::FrameRateUIResume();
    EXPECT_EQ(calls, (std::vector<std::string>{"com.tansy.plugin.FrameRate.RunTaks", "com.tansy.plugin.FrameRate.PauseTaks",
                                               "com.tansy.plugin.FrameRate.ResumeTaks"}));
    EXPECT_EQ(engine::Screen::sleepTimeout, 90);
}

TEST_F(PlatformUtilTest, DeviceIdIsTheTelephonyIdsDigestOrTheEnginesIdentifier) {
    std::vector<std::string> calls;
    // With a telephony identifier present the result is a fixed 32-digit digest of it, not the
    // identifier itself.
    engine::PhoneBridge::Install(std::make_unique<FakePhone>(&calls, "356938035643809"));
    EXPECT_EQ(WUtil::GetDeviceID(), "af2d48f2495881aed1737bb21017f9b6");
    engine::PhoneBridge::Install(nullptr);  // a desktop: no telephony
    const std::string id = WUtil::GetDeviceID();
    // Without a bridge the engine's own identifier is returned unchanged. It has the same shape,
    // 32 lower-case hexadecimal digits, so the two sources look alike to whoever stores the id.
    EXPECT_EQ(id, engine::Application::DeviceUniqueIdentifier());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(PlatformUtilTest, ClipboardConnectivityAndClipLength) {
    WUtil::CopyToClipboard("player 42");
    EXPECT_EQ(engine::Application::GetClipboardText(), "player 42");
    Tansy::Helpers::Logger::CopyToClipboard("again");
    EXPECT_EQ(engine::Application::GetClipboardText(), "again");

    LogCapture log;
    // Whether the machine is online is unknown, so the result is compared with the engine's answer
    // and the log line is built from it.
    const bool reachable = WUtil::CheckInternetConnectivity();
    EXPECT_EQ(reachable, engine::Application::InternetReachable());
    EXPECT_TRUE(log.Contains(std::string("FBBug: CheckInternetConnectivity: ") + (reachable ? "true" : "false")));
    // In the editor the check reports true whatever the network state. The setting is switched off
    // again so that the rest of the test runs outside the editor.
    engine::Settings::Set("app.editor", true);
    EXPECT_TRUE(WUtil::CheckInternetConnectivity());
    engine::Settings::Set("app.editor", false);

    UseTempResources();
    WriteResource("Animations/Shoot.json", R"({"length": 0.5, "tracks": []})");
    auto* animator = engine::GameObject::Create("Shooter")->AddComponent<engine::Animator>();
    // The length is found by clip name. A name the animator lacks and a null animator both give 0,
    // so callers need no check of their own.
    animator->clips = {engine::AnimationClip::Load("Animations/Shoot")};
    EXPECT_FLOAT_EQ(Tansy::CustomUtil::AnimationClipLength(animator, "Shoot"), 0.5f);
    EXPECT_FLOAT_EQ(Tansy::CustomUtil::AnimationClipLength(animator, "SwitchBall"), 0.f);
    EXPECT_FLOAT_EQ(Tansy::CustomUtil::AnimationClipLength(nullptr, "Shoot"), 0.f);
}

TEST_F(PlatformUtilTest, TheLogFileIsDatedAndFallsBackToTheDataFolder) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts months from 0, hence the added 1. Day and month are not padded: 5 March gives
    // "_5_3.txt".
    const std::string suffix = "_" + std::to_string(local.tm_mday) + "_" + std::to_string(local.tm_mon + 1) + ".txt";
    const auto folder = TempDir() / "logs";
    std::filesystem::create_directories(folder);
    std::string written = Tansy::Helpers::Logger::SaveLogFile("first", "session", folder.string());
    EXPECT_EQ(written, (folder / ("session" + suffix)).string());
    // This folder was never created, so the text goes to the data folder, and the returned path
    // tells the caller where it ended up.
    written = Tansy::Helpers::Logger::SaveLogFile("second", "session", (TempDir() / "missing").string());
    EXPECT_EQ(written, (std::filesystem::path(engine::Paths::DataDir()) / ("session" + suffix)).string());
    std::ifstream in(written);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "second");
}

TEST(ExtensionMethodsTest, RandomValueOfAnArrayOrASequence) {
    EXPECT_EQ(Tansy::ExtensionMethods::GetRandomValue(std::vector<int>{}, true), 0);
    EXPECT_EQ(Tansy::ExtensionMethods::GetRandomValue(std::set<std::string>{}, true), "");
    const std::set<int> odd{1, 3, 5, 7};
    std::set<int> seen;
    // With even draws, the chance that 200 of them miss one of four values is about 4 × 0.75^200,
    // far below anything a test run would meet. The loop therefore checks that each element can be
    // picked.
    for (int i = 0; i < 200; ++i) seen.insert(Tansy::ExtensionMethods::GetRandomValue(odd, false));
    EXPECT_EQ(seen, odd);
    const std::array<char, 2> ab{'a', 'b'};
    const char pick = Tansy::ExtensionMethods::GetRandomValue(ab, false);
    EXPECT_TRUE(pick == 'a' || pick == 'b');
}

}  // namespace
}  // namespace tansy::test
