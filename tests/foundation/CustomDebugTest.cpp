// Developer logging: the switches, the request and response blocks, and masked identifiers.

#include "foundation/debug/CustomDebug.h"
#include "foundation/analytics/LoggerAnalytic.h"
#include "foundation/debug/CustomUtil.h"
#include "foundation/debug/WUtil.h"
#include "foundation/debug/ExtensionMethods.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Tansy::CustomDebug;

class CustomDebugTest : public FoundationFixture {};

TEST_F(CustomDebugTest, SwitchesGateTheirLogs) {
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
    engine::Json saves = {{"PlayerStatsData", R"({"$type":"Tansy.PlayerStatsData, TansyGame","gold":{"value":3}})"}};
    CustomDebug::LogRequest("http://x/Database.svc/player/Save",
                            engine::Json{{"UUID", "secret-player"}, {"listOfSaves", saves.dump()}}.dump());
    CustomDebug::LogRequest("http://x/Database.svc/player/UpdateFBID",
                            R"({"UUID":"secret-player","fbID":"secret-social"})");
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

TEST_F(CustomDebugTest, AssetReadsFromResourcesAndBrokenAssetTurnsEverythingOff) {
    CustomDebug::Reset();
    UseTempResources();
    WriteResource("Debug/DebugSettings.json", R"({"isCustomDebugActive": true, "isWebLoggingActive": false})");
    EXPECT_TRUE(CustomDebug::GetDebugSettings().isCustomDebugActive);
    CustomDebug::Reset();
    WriteResource("Debug/DebugSettings.json", R"({"isCustomDebugActive": "yes"})");
    EXPECT_FALSE(CustomDebug::GetDebugSettings().isCustomDebugActive);
}

TEST(CustomUtilTest, ReMapEmailAndShuffles) {
    EXPECT_FLOAT_EQ(Tansy::CustomUtil::ReMapValue(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(Tansy::CustomUtil::ReMapValue(15, 0, 10, 100, 200), 250);
    EXPECT_TRUE(Tansy::CustomUtil::IsValidEmailAddress("Ana.Marija@Mail.Example.com"));
    for (const char* bad : {"a@@b.com", "a b@c.com", "ana@localhost", "@b.com", "a@-b.com", "a@b.com."})
        EXPECT_FALSE(Tansy::CustomUtil::IsValidEmailAddress(bad)) << bad;

    Tansy::WRandom rng(7), untouched(7);
    std::vector<int> one{4};
    Tansy::WRandomExtensions::Shuffle(rng, one);
    EXPECT_EQ(one, std::vector<int>{4});
    EXPECT_EQ(rng.Next(1000), untouched.Next(1000));  // a one-item shuffle draws nothing
    std::vector<int> v{1, 2, 3, 4, 5, 6};
    Tansy::WRandomExtensions::Shuffle(rng, v);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Tansy::ExtensionMethods::GetRandomValue(std::vector<int>{}), 0);
    EXPECT_EQ(Tansy::ExtensionMethods::GetRandomValue(std::vector<int>{9}), 9);
}

}  // namespace
}  // namespace tansy::test

namespace tansy::test {
namespace {

TEST(WUtilTest, AspectRatioIgnoresOrientationAndTimesPadMinutes) {
    EXPECT_FLOAT_EQ(WUtil::AspectRatioOf(1366, 768), WUtil::AspectRatioOf(768, 1366));
    EXPECT_EQ(WUtil::GetFormatedTime(Tansy::TimeSpan(0, 1, 5, 9)), "1hours:05minutes:09seconds");
    EXPECT_EQ(WUtil::GetFormatedTime(Tansy::TimeSpan(2, 3, 4, 0)), "2days03hours:04minutes");
    EXPECT_EQ(WUtil::GetFormatedTime(Tansy::TimeSpan::FromSeconds(7)), "7seconds");
}

TEST_F(CustomDebugTest, LoggerProviderListsParameters) {
    LogCapture log;
    Tansy::Analytics::LoggerAnalytic logger;
    logger.Init(nullptr);
    EXPECT_TRUE(logger.IsInitialized());
    logger.AddEvent("GoldGot", std::vector<Tansy::Analytics::EventParameter>{{"amount", 3}, {"place", "Shop"}});
    EXPECT_TRUE(log.Contains("<epN: amount, epV: 3>, <epN: place, epV: Shop>"));
}

}  // namespace
}  // namespace tansy::test
