// The map HUD: its counters and the link other code refreshes it through, the play button's rules
// (coming soon past the last level, no lives, the story's first day), the life timer and a life that
// comes back while the map stands, the bars under popups and story tasks, and the buttons' targets.

#include <gtest/gtest.h>

#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/scenes/MapHudLink.h"
#include "home/MapLinks.h"
#include "home/hud/MapHUD.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/StoryProgress.h"

using Tansy::MapHUD;
using Tansy::PlayerStatsData;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;

namespace {

// Each test sets up the player and story records first, loads the map so that the HUD reads them,
// then works the HUD by invoking button handlers or popup events and checks its texts, bar flags
// and opened popups. The HUD, the popup controller and the records are reached through shared
// accessors, so what a test writes to a record is what the HUD sees. A stub story can be linked in
// place of a real one; it lives on the test's stack and is unlinked before it goes.
class MapHudTest : public tansy::test::HomeFixture {
protected:
    // Progress is set after the base setup and starts past the story, so a test that wants the
    // first day has to set currentDay back to 0 itself.
    void SetUp() override {
        HomeFixture::SetUp();
        tansy::test::PlayPastTheStory();
    }
    // Asked for anew on each use, since tests load and leave the map and a kept pointer could
    // outlive its HUD.
    MapHUD* Hud() { return MapHUD::Instance(); }
    // Invokes the handler directly, without a pointer event. The ASSERT ends just this helper when
    // the button is unbound; the calling test records the failure and runs on.
    void Click(engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
        StepFrames(2);
    }
};

// Begin does nothing and new tasks are reported as available, which is what lights the indicator
// once a task ends. The two flags may be changed while the story is linked, as it is asked through
// the interface.
struct Story : Tansy::IMapTaskSystem {
    bool inTask = false;
    bool hasDay = true;
    void Begin() override {}
    bool HasDay() const override { return hasDay; }
    bool TaskInProgress() const override { return inTask; }
    bool NewTasksAvailable() const override { return true; }
};

TEST_F(MapHudTest, TheCountersShowThePlayerRecordAndOthersRefreshThemThroughTheLink) {
    auto& player = PlayerStatsData::Instance();
    // Written before LoadMap so that the HUD has to pick it up while it starts: 12 completed
    // levels make 13 the current one.
    player.completedLevelsCount = 12;
    player.AddGold(350, "test");
    LoadMap();
    EXPECT_EQ(Tansy::MapHudLink::Get(), Hud());
    EXPECT_EQ(Hud()->currentLevelNumber->text, "13");
    EXPECT_EQ(MapHUD::currentLevel, 13);
    // Compared with the record and not with 350, so gold the player already had does not matter.
    EXPECT_EQ(Hud()->goldText->text, std::to_string(player.GetGoldAmount()));
    EXPECT_EQ(Hud()->livesText->text, "5");
    EXPECT_EQ(Hud()->livesTimer->text, "FULL");
    EXPECT_FALSE(Hud()->moreLivesIndicator->activeSelf());

    player.IncrementStarCount("test");
    // Five lives less five leaves 0, the state in which the indicator for more lives must appear.
    player.AddLives(-5);
    Tansy::MapHudLink::UpdateCollectables();
    EXPECT_EQ(Hud()->starsText->text, std::to_string(player.GetStarsCount()));
    EXPECT_EQ(Hud()->livesText->text, "0");
    EXPECT_TRUE(Hud()->moreLivesIndicator->activeSelf());
    engine::SceneManager::LoadSceneNow("SceneLoadGame");
    Step();
    EXPECT_EQ(Tansy::MapHudLink::Get(), nullptr) << "no HUD outside the map";
}

TEST_F(MapHudTest, TheLifeTimerReadsFullOrMinutesAndSeconds) {
    EXPECT_EQ(MapHUD::LifeTimerText(5, Tansy::TimeSpan::Zero()), "FULL");
    // Below five lives the remaining time is shown with two digits for each part, so 7 minutes 5
    // seconds reads 07:05.
    EXPECT_EQ(MapHUD::LifeTimerText(3, Tansy::TimeSpan(0, 7, 5)), "07:05");
    EXPECT_EQ(MapHUD::LifeTimerText(0, Tansy::TimeSpan(0, 29, 59)), "29:59");
}

TEST_F(MapHudTest, ALifeThatComesBackOrGoesWhileTheMapStandsShowsAtOnce) {
    LoadMap();
    // Lets the HUD settle on FULL first; the case of interest is a timer that has to start again
    // after that.
    Wait(1.5);
    EXPECT_EQ(Hud()->livesTimer->text, "FULL");
    auto& player = PlayerStatsData::Instance();
    player.AddLives(-2);  // spent elsewhere; nobody refreshes
    // No UpdateCollectables is called here, so the HUD must notice the change by itself within
    // little more than a second.
    Wait(1.1);
    EXPECT_EQ(Hud()->livesText->text, "3");
    EXPECT_EQ(Hud()->livesTimer->text, "30:00") << "the timer runs again after it read FULL";
    // One second past the half hour: enough for one life, 3 to 4, and well short of the time for a
    // second.
    AdvanceNowMs((30 * 60 + 1) * 1000);
    Wait(1.1);
    EXPECT_EQ(Hud()->livesText->text, "4") << "a returned life is not left stale";
}

TEST_F(MapHudTest, ThePlayButtonPicksItsPopupByTheRules) {
    auto& player = PlayerStatsData::Instance();
    struct Case {
        // The boundary lies between 79 and 80: with 79 completed, level 80 can still be played,
        // while 80 completed would ask for level 81.
        int completed;
        int lives;
        enum { kNoStory, kStory, kStoryWithoutDays } story;
        const char* expect;  // a popup that opens, or the template whose absence is logged
    } cases[] = {
        {80, 5, Case::kNoStory, "PopupComingSoon"},
        {79, 0, Case::kNoStory, "PopupZeroLives"},
        {79, 5, Case::kNoStory, "PopupPlay"},
        {0, 5, Case::kStory, "PopupTaskTablet"},
        {0, 5, Case::kNoStory, "PopupPlay"},
        // No story ships (or it has no day 0): the tablet would be empty and no level could start.
        {0, 5, Case::kStoryWithoutDays, "PopupPlay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expect);
        player.completedLevelsCount = c.completed;
        player.lives = c.lives;
        // The story's first day for the story's case; otherwise a player past the shipped story.
        if (c.story == Case::kStory) Tansy::TaskProgressSave::Instance().currentDay = 0;
        else tansy::test::PlayPastTheStory();
        Story story;
        story.hasDay = c.story == Case::kStory;
        // Linked before the map loads, so the story is already in place when the HUD starts.
        if (c.story != Case::kNoStory) Tansy::MapTaskLink::Set(&story, nullptr);
        LoadMap();
        // Created right before the click, so messages from loading the map cannot satisfy the
        // check below.
        tansy::test::LogCapture log;
        Click(Hud()->playButton);
        StepFrames(30);
        auto* popups = PopupController::Instance();
        const auto type = engine::EnumFromString<PopupType>(c.expect);
        // Stops on a name that is no PopupType before the result is dereferenced.
        ASSERT_TRUE(type);
        const bool opened = popups->GetPopup(*type) != nullptr;
        EXPECT_TRUE(opened || log.Contains(c.expect)) << "neither opened nor asked for";
        // The story dies at the end of this pass, so the link must let go of it first. Closing the
        // popups and leaving the map then gives the next case a newly loaded HUD.
        Tansy::MapTaskLink::Unset(&story);
        popups->ForceCloseAllPopups();
        engine::SceneManager::LoadSceneNow("SceneLoadGame");
        Step();
    }
}

TEST_F(MapHudTest, TheOtherButtonsOpenTheirPopups) {
    // Set before loading, as three completed tasks are what makes the cookbook button visible.
    Tansy::TaskProgressSave::Instance().totalTasksCompleted = 3;
    LoadMap();
    auto* popups = PopupController::Instance();
    // Holds pointers to the HUD's own button references, so they stay valid only while this map is
    // loaded.
    const std::pair<engine::Ref<engine::Button>*, PopupType> cases[] = {
        {&Hud()->settingsButton, PopupType::PopupSettings},
        {&Hud()->shopButton, PopupType::PopupShop},
        {&Hud()->livesButton, PopupType::PopupZeroLives},
        {&Hud()->starsHudButton, PopupType::PopupHowToPlay},
    };
    for (auto& [button, type] : cases) {
        SCOPED_TRACE(engine::EnumToString(type));
        Click(*button);
        StepFrames(30);
        EXPECT_NE(popups->GetPopup(type), nullptr);
        // Closed before the next click, so that each popup is checked with no earlier one still
        // open.
        popups->ForceCloseAllPopups();
        StepFrames(2);
    }
    EXPECT_TRUE(Hud()->cookbookButton->gameObject()->activeSelf()) << "three tasks done show the cookbook";
    tansy::test::LogCapture log;
    Click(Hud()->cookbookButton);
    StepFrames(30);
    EXPECT_TRUE(popups->GetPopup(PopupType::PopupCookbook) || log.Contains("PopupCookbook"))
        << "neither opened nor asked for";
    popups->ForceCloseAllPopups();
    StepFrames(2);
    Click(Hud()->tabletButton);
    StepFrames(30);
    EXPECT_NE(popups->GetPopup(PopupType::PopupTaskTablet), nullptr);
}

TEST_F(MapHudTest, TheCookbookButtonWaitsForThreeTasks) {
    // One short of the three that show the button, which pins the threshold together with the test
    // above.
    Tansy::TaskProgressSave::Instance().totalTasksCompleted = 2;
    LoadMap();
    EXPECT_FALSE(Hud()->cookbookButton->gameObject()->activeSelf());
}

TEST_F(MapHudTest, PopupsHideTheBarsTheyAskForExceptDuringAStoryTask) {
    LoadMap();
    // The first flag hides the top bar and the second the bottom one; the event is raised by hand,
    // so no real popup is open.
    PopupController::OnPopupInit.Invoke(true, false);
    EXPECT_TRUE(Hud()->topHudHidden);
    EXPECT_FALSE(Hud()->bottomHudHidden);
    PopupController::OnPopupHide.Invoke(nullptr);
    EXPECT_FALSE(Hud()->topHudHidden) << "none open and none queued: both show";
    EXPECT_FALSE(Hud()->bottomHudHidden);

    Story story;
    Tansy::MapTaskLink::Set(&story, nullptr);
    // Called while inTask is still false, the order in which a task begins: the bars have to be
    // hidden before the story reports the task.
    Hud()->OnTaskStart();
    EXPECT_TRUE(Hud()->topHudHidden) << "the task start hides both before the task is marked";
    EXPECT_TRUE(Hud()->bottomHudHidden);
    story.inTask = true;
    // A popup that asks to hide neither bar must not bring them back while the task runs.
    PopupController::OnPopupInit.Invoke(false, false);
    EXPECT_TRUE(Hud()->topHudHidden) << "popups leave the bars alone during a task";
    // The second argument forces the change through although the task is still in progress.
    Hud()->SetTopHudIsActive(true, true);
    EXPECT_FALSE(Hud()->topHudHidden) << "forced";
    // Cleared before OnTaskEnd, so the HUD no longer sees a running task when it brings the bars
    // back.
    story.inTask = false;
    Hud()->OnTaskEnd();
    EXPECT_FALSE(Hud()->bottomHudHidden);
    EXPECT_TRUE(Hud()->newTaskIndicator->activeSelf());
    Tansy::MapTaskLink::Unset(&story);
}

}  // namespace
