// Numbers beyond every type's range in each place the game reads JSON from outside: a saved record, the
// web service's and the time service's replies, and a user's settings file. Each must be refused with a
// logged reason, never abort the game.

#include <fstream>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/networking/WebRequestData.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/time/TimeManager.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using engine::PlayerPrefs;
using Pellwick::Save::SaveSystem;
using Tansy::PlayerStatsData;

class HostileInputTest : public FoundationFixture {};

TEST_F(HostileInputTest, ASavedRecordWithANumberOutOfRangeStartsFromDefaultsAndIsKept) {
    const std::string stored = R"({"$type":"Tansy.PlayerStatsData, TansyGame","gold":1e999})";
    PlayerPrefs::SetString("SaveKeys", "Tansy.PlayerStatsData");
    PlayerPrefs::SetString(PlayerStatsData::kSaveKey, stored);
    LogCapture log;
    SaveSystem::Init();  // used to abort on every launch
    EXPECT_TRUE(log.Contains("FAILED TO LOAD SAVE Tansy.PlayerStatsData"));
    EXPECT_TRUE(log.Contains("out of range"));
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 0);
    PlayerStatsData::Instance().Save(false);
    EXPECT_EQ(PlayerPrefs::GetString(std::string(PlayerStatsData::kSaveKey) + ".unreadable"), stored);
}

TEST_F(HostileInputTest, ServiceRepliesWithANumberOutOfRangeAreRefused) {
    EXPECT_FALSE(Tansy::Networking::WebRequestData::Parse(R"({"success": true, "content": "x", "n": 1e999})"));
    EXPECT_FALSE(Tansy::Networking::WebRequestData::Parse(R"({"success": true, "content": "x", "n": -1e400})"));
    EXPECT_TRUE(Tansy::Networking::WebRequestData::Parse(R"({"success": true, "content": "x"})"));
    EXPECT_FALSE(Tansy::TimeManager::ParseReply(R"({"UnixTimeStamp": 1e999})"));
    EXPECT_FALSE(Tansy::TimeManager::ParseReply("{\"UnixTimeStamp\": " + std::string(300, '[')));
}

TEST_F(HostileInputTest, SettingsFilesAndValuesOutOfRangeKeepTheDefaults) {
    engine::Settings::Set("test.speed", 3);
    auto file = TempDir() / "user-settings.json";
    std::ofstream(file) << R"({"test": {"speed": 1e999}})";
    LogCapture log;
    EXPECT_FALSE(engine::Settings::MergeFile(file.string()));
    EXPECT_EQ(engine::Settings::GetInt("test.speed"), 3);
    EXPECT_TRUE(log.Contains("out of range"));

    // Values that parse but do not fit the type asked for.
    engine::Settings::Set("test.big", 1e20);
    engine::Settings::Set("test.huge", 1e300);
    engine::Settings::Set("test.unsigned", engine::Json(18446744073709551615ull));
    EXPECT_EQ(engine::Settings::GetInt("test.big", 7), 7);
    EXPECT_EQ(engine::Settings::GetInt("test.unsigned", 7), 7);
    EXPECT_EQ(engine::Settings::GetFloat("test.huge", 2.f), 2.f);
    EXPECT_EQ(engine::Settings::GetFloat("test.big", 2.f), 1e20f);
    EXPECT_TRUE(log.Contains("test.huge"));
}

}  // namespace
}  // namespace tansy::test
