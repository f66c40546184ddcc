// The save store over the real SQLite preferences store: keys, first run, record by record reading.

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
};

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

}  // namespace
}  // namespace tansy::test
