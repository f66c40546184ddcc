// The save store over the real SQLite preferences store: keys, first run, record by record reading, and
// stores that a kill, another program or a damaged disk left in an odd state.

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/AreaSave.h"
#include "foundation/records/CharactersSave.h"
#include "foundation/records/CookbookUserSave.h"
#include "foundation/records/FurnitureSave.h"
#include "foundation/records/LevelEditorSave.h"
#include "foundation/records/NotificationSave.h"
#include "foundation/records/QueuerSave.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/records/TimeOfDaySave.h"
#include "foundation/records/TutorialSave.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using engine::PlayerPrefs;
using Pellwick::Save::SaveSystem;
using Tansy::PlayerStatsData;

class SaveStoreTest : public FoundationFixture {
protected:
    // Forget the live records, as a new run of the game would, and read the store again.
    void Restart() {
        SaveSystem::Reset();
        SaveSystem::Init();
    }

    static std::string Hex(const std::string& bytes) {
        static const char* digits = "0123456789abcdef";
        std::string out = "x'";
        for (unsigned char c : bytes) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out + "'";
    }

    // The text of a player record that is worth keeping.
    static std::string PlayerText() {
        PlayerStatsData stats;
        stats.UUID = "kept-id";
        stats.gold = 77;
        return stats.ToLocalJson().dump(2);
    }
    static std::string NightText() {
        TimeOfDaySave night;
        night.savedTimeOfDay = TimeOfDay::Night;
        return night.ToLocalJson().dump(2);
    }
};

// A known record whose key the list lacks (a first save cut short between its two writes by an older
// version, a list that was deleted or is not a text) is still the player's: read, logged, listed again.
TEST_F(SaveStoreTest, KnownRecordsTheListDoesNotNameAreStillRead) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"text written, list not yet", [&] { PlayerPrefs::SetString("Tansy.PlayerStatsData", PlayerText()); }},
        {"list names another record only",
         [&] {
             PlayerPrefs::SetString("TimeOfDaySave", NightText());
             PlayerPrefs::SetString("SaveKeys", "TimeOfDaySave");
             PlayerPrefs::SetString("Tansy.PlayerStatsData", PlayerText());
         }},
        {"list deleted",
         [&] {
             PlayerPrefs::SetString("Tansy.PlayerStatsData", PlayerText());
             PlayerPrefs::SetString("TimeOfDaySave", NightText());
         }},
        {"list stored as a number",
         [&] {
             PlayerPrefs::SetString("Tansy.PlayerStatsData", PlayerText());
             PutPrefsCell("SaveKeys", 1, "5");
         }},
        {"list stored as a blob of garbage",
         [&] {
             PlayerPrefs::SetString("Tansy.PlayerStatsData", PlayerText());
             PutPrefsCell("SaveKeys", 0, "x'00ff7c00'");
         }},
        {"list stored as a blob of its keys",
         [&] {
             PlayerPrefs::SetString("Tansy.PlayerStatsData", PlayerText());
             PutPrefsCell("SaveKeys", 0, Hex("Tansy.PlayerStatsData"));
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::DeleteAll();
        c.make();
        {
            LogCapture log;
            Restart();
            EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "kept-id");
            EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 77);
            EXPECT_TRUE(log.Contains("not listed in \"SaveKeys\"") || log.Contains("\"SaveKeys\" is not stored as a text"));
        }
        // The next save of any record writes the whole list as a text again, so the start after it is clean.
        Tansy::NotificationSave::Instance().Save(false);
        std::string keys = PlayerPrefs::GetString("SaveKeys");
        EXPECT_NE(keys.find("Tansy.PlayerStatsData"), std::string::npos) << keys;
        EXPECT_NE(keys.find("Tansy.NotificationSave"), std::string::npos) << keys;
        LogCapture log;
        Restart();
        EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "kept-id");
        EXPECT_FALSE(log.Contains("SaveKeys"));
        EXPECT_EQ(PlayerPrefs::GetString("Tansy.PlayerStatsData"), PlayerText()) << "the record itself is untouched";
    }
}

// A record cell of another type is read by its bytes; when those do not make a record, the whole of them
// is kept aside before the record is saved anew, and the log says so only then.
TEST_F(SaveStoreTest, RecordCellsOfAnotherTypeAreReadOrKeptWhole) {
    const std::string binary("\x00\xff{\"$type\"\x01\n", 10);
    struct Case {
        const char* what;
        int typeTag;
        std::string sqlValue;
        bool readable;
        std::string bytes;  // what an unreadable cell must be kept as
    };
    const std::vector<Case> cases = {
        {"blob holding the text", 0, Hex(PlayerText()), true, ""},
        {"text tagged as an int", 1, "'" + PlayerText() + "'", true, ""},
        {"integer", 0, "42", false, "42"},
        {"real", 2, "1.5", false, "1.5"},
        {"null", 0, "NULL", false, ""},
        {"blob of binary bytes", 0, Hex(binary), false, binary},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("SaveKeys", "Tansy.PlayerStatsData");
        PutPrefsCell("Tansy.PlayerStatsData", c.typeTag, c.sqlValue);
        LogCapture log;
        Restart();
        EXPECT_TRUE(log.Contains("not stored as a text"));
        auto& stats = PlayerStatsData::Instance();
        EXPECT_EQ(stats.GetUUID(), c.readable ? "kept-id" : "");
        stats.gold = 5;
        stats.Save(false);
        if (c.readable) {
            EXPECT_FALSE(PlayerPrefs::HasKey("Tansy.PlayerStatsData.unreadable"));
        } else {
            auto kept = PlayerPrefs::GetRaw("Tansy.PlayerStatsData.unreadable");
            ASSERT_TRUE(kept.has_value());
            EXPECT_EQ(kept->bytes, c.bytes);
            EXPECT_TRUE(log.Contains("(" + std::to_string(c.bytes.size()) + " bytes) is kept under"));
        }
        Restart();
        EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 5);
    }
}

// The first save of each record class writes its text and the list naming it with one commit, so no
// moment exists at which a kill leaves a stored record that the list does not name.
TEST_F(SaveStoreTest, EverySaveIsOneCommit) {
    int commits = 0;
    PlayerPrefs::SetCommitHook([&] { ++commits; });
    SaveSystem::Init();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (auto* record : std::vector<Pellwick::Save::SaveDataBase*>{
                 &PlayerStatsData::Instance(), &TimeOfDaySave::Instance(), &Tansy::NotificationSave::Instance()}) {
            commits = 0;
            record->Save(false);
            EXPECT_EQ(commits, 1) << record->RecordType().key;
        }
    }
    // Setting an unreadable text aside goes with the new text too.
    PlayerPrefs::SetString("Tansy.TaskTabletSave", "{broken");
    PlayerPrefs::SetString("SaveKeys", PlayerPrefs::GetString("SaveKeys") + "|Tansy.TaskTabletSave");
    Restart();
    commits = 0;
    Tansy::TaskTabletSave::Instance().Save(false);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(PlayerPrefs::GetString("Tansy.TaskTabletSave.unreadable"), "{broken");
    PlayerPrefs::SetCommitHook(nullptr);
}

// A record nested deeper than a start can read back is refused whole and its stored text stays; a record
// of ordinary depth saves as ever.
TEST_F(SaveStoreTest, RecordTooDeepToReadBackIsNotWritten) {
    SaveSystem::Init();
    auto& stats = PlayerStatsData::Instance();
    stats.UUID = "p-1";
    stats.gold = 5;
    stats.Save(false);
    const std::string stored = PlayerPrefs::GetString("Tansy.PlayerStatsData");

    auto nest = [](int levels) {
        Tansy::FBProfile root;
        Tansy::FBProfile* at = &root;
        for (int i = 0; i < levels; ++i) {
            at->friends.emplace_back();
            at->friends.back().id = "f" + std::to_string(i);
            at = &at->friends.back();
        }
        return root;
    };
    stats.profileData = nest(5000);
    stats.gold = 6;
    {
        LogCapture log;
        stats.Save(false);
        EXPECT_TRUE(log.Contains("not written"));
        EXPECT_EQ(PlayerPrefs::GetString("Tansy.PlayerStatsData"), stored);
    }
    stats.profileData = nest(20);
    stats.Save(false);
    Restart();
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 6);
    EXPECT_EQ(PlayerStatsData::Instance().profileData.friends.at(0).friends.at(0).id, "f1");
}

TEST_F(SaveStoreTest, FirstRunListsRecordsInOrderOfFirstSaveAndOnce) {
    SaveSystem::Init();
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveKeys"));
    auto& stats = PlayerStatsData::Instance();
    stats.gold = 120;
    stats.Save(false);
    EXPECT_EQ(PlayerPrefs::GetString("SaveKeys"), "Tansy.PlayerStatsData");
    EXPECT_TRUE(PlayerPrefs::HasKey("Tansy.PlayerStatsData"));

    PlayerData::Instance().Name("Ana");  // created, never saved: not listed, lost at exit
    TimeOfDaySave::Instance().savedTimeOfDay = TimeOfDay::Night;
    TimeOfDaySave::Instance().Save(false);
    stats.Save(false);
    TimeOfDaySave::Instance().Save(false);
    EXPECT_EQ(PlayerPrefs::GetString("SaveKeys"), "Tansy.PlayerStatsData|TimeOfDaySave");

    Restart();
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 120);
    EXPECT_EQ(TimeOfDaySave::Instance().savedTimeOfDay, TimeOfDay::Night);
    EXPECT_EQ(PlayerData::Instance().Name(), "");
    EXPECT_EQ(SaveSystem::Keys().size(), 2u);
}

TEST_F(SaveStoreTest, SecondInitKeepsTheRecordsOfTheFirst) {
    SaveSystem::Init();
    auto& stats = PlayerStatsData::Instance();
    stats.gold = 7;
    SaveSystem::Init();
    EXPECT_EQ(&PlayerStatsData::Instance(), &stats);
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 7);
}

TEST_F(SaveStoreTest, LocalTextCarriesTypeNamesFirstAndReadsOldAndNewMembers) {
    SaveSystem::Init();
    Tansy::AreaManagement::AreaSave::Instance().UnlockedAreas.Add(Tansy::AreaManagement::AreaType::Bedroom);
    Tansy::AreaManagement::AreaSave::Instance().Save(false);
    auto json = engine::ParseJson(PlayerPrefs::GetString("Tansy.AreaManagement.AreaSave"));
    ASSERT_TRUE(json);
    EXPECT_EQ(json->begin().key(), "$type");
    EXPECT_EQ((*json)["$type"], "Tansy.AreaManagement.AreaSave, TansyGame");
    auto& set = (*json)["UnlockedAreas"];
    EXPECT_EQ(set.begin().key(), "$type");
    EXPECT_EQ(set["$values"], engine::Json::array({2}));

    // A text from an older version lacks a member; a newer one has a member this class lost.
    PlayerPrefs::SetString("SaveKeys", "Tansy.PlayerStatsData");
    PlayerPrefs::SetString("Tansy.PlayerStatsData",
                           R"({"$type":"Tansy.PlayerStatsData, TansyGame","gold":{"value":33},"retired":1})");
    Restart();
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 33);
    EXPECT_EQ(PlayerStatsData::Instance().lives, 5);
    EXPECT_EQ(PlayerStatsData::Instance().CompletedLevelOverride, -1);
}

TEST_F(SaveStoreTest, UnreadableRecordStartsFromDefaultsWhileTheOthersLoadAndNothingIsDropped) {
    const std::string corrupt = R"({"$type":"Tansy.PlayerStatsData, TansyGame","gold":{"value":)";
    const std::string ghost = R"({"$type":"Tansy.FromANewerVersion, TansyGame","x":1})";
    PlayerPrefs::SetString("SaveKeys", "Tansy.PlayerStatsData|TimeOfDaySave|Tansy.Ghost|Tansy.TaskTabletSave");
    PlayerPrefs::SetString("Tansy.PlayerStatsData", corrupt);
    PlayerPrefs::SetString("TimeOfDaySave", R"({"$type":"TimeOfDaySave, TansyGame","savedTimeOfDay":2})");
    PlayerPrefs::SetString("Tansy.Ghost", ghost);
    PlayerPrefs::SetString("Tansy.TaskTabletSave",
                           R"({"$type":"Tansy.TaskTabletSave, TansyGame","PresentsClaimed":"three"})");
    LogCapture log;
    SaveSystem::Init();
    EXPECT_EQ(log.Count("FAILED TO LOAD SAVE"), 3u);
    EXPECT_EQ(TimeOfDaySave::Instance().savedTimeOfDay, TimeOfDay::Night);
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 0);
    EXPECT_EQ(Tansy::TaskTabletSave::Instance().PresentsClaimed, 0);

    // Saving everything keeps every listed key and sets the unreadable texts aside before replacing them.
    PlayerStatsData::Instance().gold = 10;
    SaveSystem::SaveAll(false);
    Tansy::NotificationSave::Instance().Save(false);
    EXPECT_EQ(PlayerPrefs::GetString("SaveKeys"),
              "Tansy.PlayerStatsData|TimeOfDaySave|Tansy.Ghost|Tansy.TaskTabletSave|Tansy.NotificationSave");
    EXPECT_EQ(PlayerPrefs::GetString("Tansy.Ghost"), ghost);
    EXPECT_EQ(PlayerPrefs::GetString("Tansy.PlayerStatsData.unreadable"), corrupt);
    EXPECT_TRUE(PlayerPrefs::HasKey("Tansy.TaskTabletSave.unreadable"));

    Restart();
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), 10);
    EXPECT_EQ(TimeOfDaySave::Instance().savedTimeOfDay, TimeOfDay::Night);
}

TEST_F(SaveStoreTest, RecordUnderAnotherRecordsKeyIsRefused) {
    PlayerPrefs::SetString("SaveKeys", "Tansy.PlayerStatsData");
    PlayerPrefs::SetString("Tansy.PlayerStatsData", R"({"$type":"PlayerData, TansyGame","Name":"x"})");
    LogCapture log;
    SaveSystem::Init();
    EXPECT_TRUE(log.Contains("FAILED TO LOAD SAVE Tansy.PlayerStatsData"));
    EXPECT_EQ(PlayerData::Instance().Name(), "");
}

// Every record class, filled with values that differ from its defaults, reads back the same text.
TEST_F(SaveStoreTest, AllThirteenRecordsRoundTrip) {
    using namespace Tansy;
    SaveSystem::Init();
    auto& stats = PlayerStatsData::Instance();
    stats.UUID = "p-1";
    stats.gold = 42;
    stats.ownedBoosters[GameLogic::Booster::Smasher] = 3;
    stats.profileData.friends.push_back(FBProfile{"f1", "Friend", "", "", {}});
    PlayerData::Instance().Name("Mira");
    PlayerData::Instance().Rated(true);
    Tutorials::TutorialSave::Instance().TutorialsWatched.Add(Tutorials::TutorialName::Cookbook1);
    NotificationSave::Instance().previousLivesMessage = 2;
    NotificationSave::Instance().queuedNotifications[NotificationSave::NotifType::LivesFull] =
        NotificationSave::NotificationData{NotificationSave::NotifType::LivesFull, "Full!", {}, TimeSpan::FromHours(24)};
    AreaManagement::AreaSave::Instance().UnlockedAreas.Add(AreaManagement::AreaType::Kitchen);
    FurnitureSave::Instance().furnitureVersionDict[FurnitureType::bedroom_bed] = 2;
    CharactersSave::Instance().SavedCharactersInfo[CharacterType::Sarah] = CharactersSaveData(1.5f, -2, 0, 1, 0.25f, true);
    TimeOfDaySave::Instance().savedTimeOfDay = TimeOfDay::Evening;
    TaskSaveInfo task;
    task.id = 4;
    task.subTasksSave.resize(2);
    task.subTasksSave[0].completed = true;
    TaskProgressSave::Instance().activeTasks.push_back(task);
    TaskTabletSave::Instance().SliderProgress = 0.1f;
    Cookbook::Recipe recipe;
    recipe.recipeType = Cookbook::RecipeType::ChoconutPie;
    recipe.ingredients.push_back({Cookbook::IngredientType::Walnut, "Walnut", 3});
    recipe.collectedIngredient[Cookbook::IngredientType::Walnut] = 12;
    recipe.rewardsList.push_back({ConsumableType::Bomb, 1});
    recipe.activatedCookingDate = UnixDateTime::MinValue();
    CookbookUserSave::Instance().cookingRecipe = recipe;
    CookbookUserSave::Instance().activeCollections.push_back({Cookbook::CollectionType::BerryTale, "Berry", {recipe}, {}, recipe,
                                                               Cookbook::PendingStatus::AllGiven});
    CookbookUserSave::Instance().unlockedRecipes.push_back(Cookbook::RecipeType::ChoconutPie);
    LevelEditorSave::Instance().preLevelColorBombEnabled = true;
    QueuerSystem::QueuerSave::Instance();
    ASSERT_EQ(SaveSystem::Records().size(), 13u);

    std::vector<engine::Json> before;
    for (auto& r : SaveSystem::Records()) before.push_back(r->ToLocalJson());
    SaveSystem::SaveAll(false);
    Restart();
    ASSERT_EQ(SaveSystem::Records().size(), 13u);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(SaveSystem::Records()[i]->ToLocalJson(), before[i]) << before[i]["$type"];
    EXPECT_EQ(CharactersSave::Instance().SavedCharactersInfo.at(CharacterType::Sarah).blendVal, 0.25f);
    EXPECT_EQ(TaskProgressSave::Instance().activeTasks.at(0).GetCompletedSubTaskCount(), 1);
    EXPECT_EQ(FurnitureSave::Instance().furnitureVersionDict.Count(),
              static_cast<int>(engine::EnumEntries<FurnitureType>().size()));
}

// A preset of whole record texts merges as one: any fault in it is logged with its path and leaves every
// live and stored record as it was.
TEST_F(SaveStoreTest, APresetMergesWholeOrNotAtAll) {
    UseTempResources();
    auto& stats = PlayerStatsData::Instance();
    stats.gold = 5;
    PlayerStatsData rich;
    rich.gold = 900;
    const std::string good = rich.ToLocalJson().dump();
    auto badField = rich.ToLocalJson();
    badField["stars"] = "lots";
    using Result = SaveSystem::PresetResult;
    struct Case {
        const char* name;
        const char* text;  // nullptr: no such file
        std::string records;
        Result result;
    } cases[] = {
        {"none", nullptr, "", Result::Missing},
        {"garbled", "[{\"$type\":", "", Result::Missing},
        {"object", "{}", "", Result::Missing},
        {"untyped", nullptr, good + ",{\"gold\":1}", Result::Refused},
        {"unknown", nullptr, good + ",{\"$type\":\"Tansy.Evil, TansyGame\"}", Result::Refused},
        {"bad_field", nullptr, NightText() + "," + badField.dump(), Result::Refused},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Saves/") + c.name;
        if (c.text) WriteResource(path + ".json", c.text);
        else if (!c.records.empty()) WriteResource(path + ".json", "[" + c.records + "]");
        LogCapture log;
        EXPECT_EQ(SaveSystem::MergePreset(path), c.result);
        EXPECT_TRUE(log.Contains(path));
        EXPECT_EQ(stats.GetGoldAmount(), 5);
        EXPECT_EQ(TimeOfDaySave::Instance().savedTimeOfDay, TimeOfDaySave{}.savedTimeOfDay);
        EXPECT_FALSE(PlayerPrefs::HasKey("Tansy.PlayerStatsData"));
    }
    WriteResource("Saves/fine.json", "[" + good + "]");
    EXPECT_EQ(SaveSystem::MergePreset("Saves/fine"), Result::Merged);
    EXPECT_EQ(stats.GetGoldAmount(), 900);
    EXPECT_TRUE(PlayerPrefs::HasKey("Tansy.PlayerStatsData"));
}

}  // namespace
}  // namespace tansy::test
