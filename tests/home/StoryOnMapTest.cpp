// The shipped story played over the shipped map by a player who has the stars: every dialogue tapped
// through, every upgrade popup answered with its first look, every card bought on the tablet. The map's
// records then hold what the story changed (furniture versions, areas, time of day), and the debug
// menu's day-end presets are written from such a run (TANSY_WRITE_STORY_PRESETS=<resources>).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/Queuer.h"
#include "foundation/records/AreaSave.h"
#include "foundation/records/FurnitureSave.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TimeOfDaySave.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/tutorials/ClickTutorial.h"
#include "foundation/tutorials/TutorialManager.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/MapFurniture.h"
#include "home/hud/FurnitureOptionButton.h"
#include "home/hud/PopupUpgradeFurniture.h"
#include "level_flow/popups/PopupPlay.h"
#include "story/StoryCatalog.h"
#include "story/actions/map/UpgradeFurniture.h"
#include "story/actions/character/MoveCharacterToFurniture.h"
#include "story/popups/PopupDialogue.h"
#include "story/popups/StoryPopups.h"
#include "story/tablet/TaskTablet.h"
#include "story/tablet/TaskTabletItem.h"
#include "story/tasks/TaskController.h"
#include "story/tasks/TaskSystemController.h"
#include "tests/home/HomeFixture.h"

namespace {

using namespace Tansy;
using Popups::PopupController;
using Popups::PopupType;

class StoryOnMapTest : public tansy::test::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        ASSERT_TRUE(Localization::LocalizationManager::LoadLanguage("EN"));
        PopupDialogue::Skip = false;
        engine::GameObject::Create("Queuer")->AddComponent<QueuerSystem::Queuer>();
        auto& player = PlayerStatsData::Instance();
        player.stars = 200;
        player.Save(false);
        // The persistent task system stands before the map, which begins the story when it starts.
        tasks = engine::GameObject::Create("TaskSystemController")->AddComponent<TaskSystemController>();
    }
    void TearDown() override {
        PopupDialogue::Skip = false;
        HomeFixture::TearDown();
        QueuerSystem::Queuer::ResetInstance();
        TaskSystemController::ResetInstance();
        TaskController::ResetInstance();
        MapTaskLink::Set(nullptr, nullptr);
    }

    static PopupController* Popups() { return PopupController::Instance(); }

    // One frame as the player: taps whatever the story is waiting on.
    void PlayerFrame() {
        auto* popups = Popups();
        if (auto* dialogue = PopupDialogue::popupInstance.Get()) {
            if (!dialogue->instantiatedChoiceButtons.empty()) {
                if (auto& first = dialogue->instantiatedChoiceButtons.front(); first && first->button)
                    first->button->onClick.Invoke();
            } else if (!dialogue->isClosing && frame_ % 6 == 0) {
                dialogue->Next();
            }
        }
        if (frame_ % 20 == 0) {
            if (auto* upgrade = popups->GetPopup<PopupUpgradeFurniture>(PopupType::PopupTaskUpgradeFurniture);
                upgrade && !upgrade->isClosing) {
                // The player looks at every option (the first opening walks through them all), then takes the first.
                if (pressed_ < upgrade->versions.size()) {
                    upgrade->SelectVersion(upgrade->versions[pressed_++]);
                } else {
                    upgrade->SelectVersion(upgrade->versions.front());
                    upgrade->ConfirmUpgrade();
                    pressed_ = 0;
                    ++upgrades;
                }
            }
            if (auto* narrator = popups->GetPopup<Popups::PopupNarator>(PopupType::PopupNarator)) narrator->CloseNarator();
            if (auto* area = popups->GetPopup<Popups::PopupNewArea>(PopupType::PopupNewArea)) area->CloseNewArea();
            for (auto type : {PopupType::PopupReward, PopupType::PopupLetter})
                if (auto* popup = popups->GetPopup(type); popup && !popup->isClosing) popups->ClosePopup(popup);
            if (auto* manager = Tutorials::TutorialManager::InstanceIfPresent()) {
                for (auto name : std::vector(manager->activeTutorials.begin(), manager->activeTutorials.end())) {
                    auto* tutorial = manager->GetActiveTutorial(name);
                    auto* step = tutorial ? tutorial->Current() : nullptr;
                    if (step && step->ProgressionButton) step->ProgressionButton->onClick.Invoke();
                    else if (name != Tutorials::TutorialName::UpgradeFurniture) manager->EndTutorial(name);
                }
            }
        }
        ++frame_;
        // Speech bubbles last wall-clock seconds: the hand-set clock goes with the game's.
        AdvanceNowMs(17);
        Step();
    }
    // The map starts and begins the story where the save stands.
    bool PlayUntilCalm(double seconds = 180) {
        auto* popups = Popups();
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (!tasks->taskInProgress && !popups->IsAnyPopupShowing() && popups->PendingPopupsCount() == 0 &&
                QueuerSystem::Queuer::QueueEmpty())
                return true;
            PlayerFrame();
        }
        std::string open;
        for (auto& p : popups->activePopups)
            if (p) open += p->name() + " ";
        std::string waiting;
        std::function<void(TaskActionPtr&)> visit = [&](TaskActionPtr& a) {
            if (!a || a->IsFinished()) return;
            waiting += a->ThisClassType + " ";
            if (auto* w = dynamic_cast<TaskActions::MoveCharacterToFurniture*>(a.get()))
                waiting += "(" + engine::EnumToString(w->character) + " to " + engine::EnumToString(w->furnitureID) + ") ";
            a->ForEachChild(visit);
        };
        if (auto* controller = TaskController::Instance()) visit(controller->taskAction);
        ADD_FAILURE() << "still waiting: task in progress " << tasks->taskInProgress << ", popups [" << open
                      << "], unfinished [" << waiting << "]";
        return false;
    }
    bool BuyNextCard() {
        auto* tablet = dynamic_cast<TaskTablet*>(Popups()->ShowPopupOver(PopupType::PopupTaskTablet, {true}));
        if (!tablet) return false;
        StepFrames(120);
        for (auto& [card, id] : tablet->taskInfoByTabletItem) {
            if (!card || !card->button) continue;
            card->button->onClick.Invoke();
            for (int i = 0; i < 300 && !tasks->taskInProgress; ++i) Step();
            if (tasks->taskInProgress) return true;
        }
        Popups()->ClosePopupInstant(tablet);
        return false;
    }
    void PlayUntilDay(int day) {
        if (!engine::FindObjectOfType<FurnitureManager>()) LoadMap();
        ASSERT_TRUE(PlayUntilCalm()) << "the first task of the story never ended";
        for (int guard = 0; guard < 200 && TaskProgressSave::Instance().currentDay < day; ++guard) {
            if (!tasks->currentDay) break;
            ASSERT_TRUE(BuyNextCard()) << "day " << TaskProgressSave::Instance().currentDay << ": nothing to buy";
            ASSERT_TRUE(PlayUntilCalm()) << "day " << TaskProgressSave::Instance().currentDay << ", task "
                                         << (tasks->currentTask ? tasks->currentTask->id : -1) << " never ended";
        }
    }
    static int StarsOfDays(int days) {
        int stars = 0;
        for (int d = 0; d < days; ++d)
            if (auto day = StoryCatalog::LoadDay(d))
                for (auto& task : day->taskList)
                    for (auto& sub : task ? task->subTasks : decltype(task->subTasks){}) stars += sub ? sub->costAmount : 0;
        return stars;
    }
    // The furniture slots the story's days up to that one upgrade.
    static std::set<FurnitureType> UpgradedBy(int days) {
        std::set<FurnitureType> slots;
        for (int d = 0; d < days; ++d) {
            auto day = StoryCatalog::LoadDay(d);
            if (!day) continue;
            for (auto& task : day->taskList)
                for (auto& sub : task ? task->subTasks : decltype(task->subTasks){}) {
                    if (!sub || !sub->rootAction) continue;
                    std::function<void(TaskActionPtr&)> visit = [&](TaskActionPtr& a) {
                        if (!a) return;
                        if (auto* up = dynamic_cast<TaskActions::UpgradeFurniture*>(a.get())) slots.insert(up->toUpgrade);
                        a->ForEachChild(visit);
                    };
                    visit(sub->rootAction);
                }
        }
        return slots;
    }

    TaskSystemController* tasks = nullptr;
    int upgrades = 0;
    size_t pressed_ = 0;
    long frame_ = 0;
};

TEST_F(StoryOnMapTest, TheFirstTwoDaysChangeTheMapAsTheyTell) {
    PlayUntilDay(2);
    ASSERT_EQ(TaskProgressSave::Instance().currentDay, 2);
    const auto upgraded = UpgradedBy(2);
    EXPECT_EQ(upgrades, static_cast<int>(upgraded.size()));
    auto& versions = FurnitureSave::Instance().furnitureVersionDict;
    for (FurnitureType slot : upgraded) {
        EXPECT_EQ(versions[slot], 1) << engine::EnumToString(slot) << ": the first look was taken";
        EXPECT_EQ(FurnitureManager::Instance()->GetFurniture(slot)->Version, 1) << engine::EnumToString(slot);
    }
    EXPECT_TRUE(AreaManagement::AreaSave::Instance().UnlockedAreas.Contains(AreaManagement::AreaType::HouseFront));
}

// The shipped presets bring a player to the next day with the map as the story left it: every slot the
// story upgraded shows its new look, and the areas it unlocked lie open.
TEST_F(StoryOnMapTest, TheDayEndPresetsShowTheMapTheStoryLeft) {
    for (int day : {1, 2}) {
        const std::string name = "save_day" + std::to_string(day) + "_end";
        using Pellwick::Save::SaveSystem;
        ASSERT_EQ(SaveSystem::MergePreset("Saves/" + name), SaveSystem::PresetResult::Merged) << name;
        LoadMap();
        EXPECT_EQ(TaskProgressSave::Instance().currentDay, day) << name;
        for (FurnitureType slot : UpgradedBy(day)) {
            auto* piece = FurnitureManager::Instance()->GetFurniture(slot);
            ASSERT_NE(piece, nullptr) << name << " " << engine::EnumToString(slot);
            EXPECT_GT(piece->Version, 0) << name << ": " << engine::EnumToString(slot) << " as the story left it";
        }
        EXPECT_TRUE(AreaManagement::AreaSave::Instance().UnlockedAreas.Contains(AreaManagement::AreaType::HouseFront))
            << name;
    }
}

// The debug menu's presets: the story's records at the ends of days 1 and 2, from a run over the map.
TEST_F(StoryOnMapTest, WritesTheDayEndPresetsWhenAsked) {
    const char* write = std::getenv("TANSY_WRITE_STORY_PRESETS");
    if (!write) GTEST_SKIP() << "set TANSY_WRITE_STORY_PRESETS=<resources> to write the presets";
    const std::set<std::string> story = {"TaskProgressSave", "TaskTabletSave", "CharactersSave", "AreaSave",
                                         "FurnitureSave", "TimeOfDaySave", "QueuerSave"};
    for (int day : {1, 2}) {
        PlayUntilDay(day);
        ASSERT_EQ(TaskProgressSave::Instance().currentDay, day);
        engine::Json list = engine::Json::array();
        // The player who got here won a level for each star the story took, and spent them all.
        const int spent = StarsOfDays(day);
        list.push_back({{"$type", "Tansy.PlayerStatsData, TansyGame"}, {"gold", 400 + 100 * spent / 5},
                        {"stars", 0}, {"lives", 5}, {"completedLevelsCount", spent}});
        for (auto& record : Pellwick::Save::SaveSystem::Records())
            if (record && story.count(record->RecordType().shortName)) list.push_back(record->ToLocalJson());
        std::ofstream(std::string(write) + "/Saves/save_day" + std::to_string(day) + "_end.json") << list.dump(2) << "\n";
    }
}

}  // namespace

namespace {

using namespace Tansy;
using Popups::PopupType;
using Tutorials::TutorialName;

// Day 0 as a new player meets it: the first card bought with the first level's star, the next ones met
// with none left. The tablet's second tutorial points at that card, then at the no-stars popup's
// play button, and ends when the level starts.
TEST_F(StoryOnMapTest, TheSecondTabletTutorialEndsWithPlayOnTheNoStarsPopup) {
    // The first level's star: the tablet's first tutorial spends it on task 1's first subtask.
    auto& player = PlayerStatsData::Instance();
    player.stars = 1;
    player.Save(false);
    LoadMap();
    ASSERT_TRUE(PlayUntilCalm());
    ASSERT_TRUE(Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutorialName::TaskTablet1));
    ASSERT_EQ(TaskProgressSave::Instance().currentDay, 0);
    ASSERT_EQ(TaskProgressSave::Instance().currentDayTasksCompleted, 2);
    ASSERT_EQ(player.GetStarsCount(), 0);
    ASSERT_FALSE(Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutorialName::TaskTablet2));

    auto* tablet = dynamic_cast<TaskTablet*>(Popups()->ShowPopupOver(PopupType::PopupTaskTablet, {true}));
    ASSERT_NE(tablet, nullptr);
    auto* manager = Tutorials::TutorialManager::InstanceIfPresent();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->ActiveTutorialsContainName(TutorialName::TaskTablet2));
    Tutorials::ClickTutorial* tutorial = manager->GetActiveTutorial(TutorialName::TaskTablet2);
    ASSERT_NE(tutorial, nullptr);
    engine::Button* card = nullptr;
    for (auto& [item, id] : tablet->taskInfoByTabletItem)
        if (item && id == 2) card = item->button.Get();
    ASSERT_NE(card, nullptr) << "task 2's card is on the tablet";
    for (int i = 0; i < 240 && !(tutorial->Current() && tutorial->Current()->ProgressionButton); ++i) Step();
    ASSERT_NE(tutorial->Current(), nullptr) << "the tablet attached step 0";
    EXPECT_EQ(tutorial->Current()->ProgressionButton.Get(), card) << "the pointer stands on task 2's card";

    card->onClick.Invoke();
    EXPECT_EQ(tutorial->CurrentStep, 1);
    Popups::PopupPlayNoStars* noStars = nullptr;
    for (int i = 0; i < 240 && !(tutorial->Current() && tutorial->Current()->ProgressionButton); ++i) {
        Step();
        noStars = Popups()->GetPopup<Popups::PopupPlayNoStars>(PopupType::PopupPlayNoStars);
    }
    ASSERT_NE(noStars, nullptr);
    ASSERT_NE(tutorial->Current(), nullptr) << "the no-stars popup's play button took step 1";
    EXPECT_EQ(tutorial->Current()->ProgressionButton.Get(), noStars->playButton.Get());
    EXPECT_FALSE(noStars->cancelButton->gameObject()->activeSelf()) << "only Play is offered";

    noStars->playButton->onClick.Invoke();
    EXPECT_TRUE(Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutorialName::TaskTablet2));
    for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene().name != "SceneGame"; ++i) Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SceneGame") << "the level loads";
    EXPECT_TRUE(Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutorialName::TaskTablet2));
}

}  // namespace
