// The gameplay tutorials in the real level scene: the shooter tutorial of level 1 pauses the level, points
// and shoots on the tap and goes on to its next step; a spotlight asked for while the last one fades out
// still shows and the level goes on after its tap; the booster tutorial lifts the booster button, the
// press uses the booster and a win gives three; a watched tutorial never shows again and a lost level
// leaves it unwatched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WMain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/scenes/LevelPause.h"
#include "foundation/tutorials/Spotlight.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialSpace.h"
#include "foundation/tutorials/TutorialSteps.h"
#include "foundation/tutorials/TutorialTextBox.h"
#include "foundation/tutorials/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/tutorials/GameplayTutorial.h"
#include "shooter/BoosterManager.h"
#include "shooter/WShooter.h"
#include "tests/level_flow/LevelFlowFixture.h"

namespace {

using Tansy::LevelPause;
using Tansy::PlayerStatsData;
using Tansy::GameLogic::Booster;
using Tansy::GameLogic::BoosterManager;
using namespace Tansy::Tutorials;

class GameplayTutorials : public tansy::test::LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        TutorialSave::Instance().TutorialsWatched.Clear();
        Tansy::Data::GameData::nextLevelToPlay = [] { return PlayerStatsData::Instance().GetNextLevelToPlay(); };
    }
    void TearDown() override {
        TutorialCatalog::Reset();
        LevelFlowFixture::TearDown();
    }
    static void MarkWatched(TutorialName name) { TutorialSave::Instance().TutorialsWatched.Add(name); }

    // Waits for the tutorial's step to be on screen with something to tap.
    bool StepShows(GameplayTutorial* tutorial, int step, double seconds = 30) {
        return StepSeconds([&] { return tutorial->IsWaitingForTap() && tutorial->currentStep == step && tutorial->TapTarget(); },
                           seconds);
    }
    static GameplayTutorial* Find(TutorialName name) {
        for (auto* t : engine::FindObjectsOfType<GameplayTutorial>())
            if (t->tutorialName == name) return t;
        return nullptr;
    }
    // A tutorial of the level in play, made from a shipped step file moved onto level 1.
    template <class T>
    T* AddOnLevel1(TutorialName name, std::vector<TutorialStep> steps = {}) {
        const TutorialFile* shipped = TutorialCatalog::Get(name);
        EXPECT_NE(shipped, nullptr);
        if (!shipped) return nullptr;
        TutorialFile file = *shipped;
        file.level = 1;
        if (!steps.empty()) file.steps = std::move(steps);
        auto* go = engine::GameObject::Create("TestTutorial");
        T* t = go->AddComponent<T>();
        t->Configure(file);
        return t;
    }
};

TEST_F(GameplayTutorials, TheShooterTutorialPausesPointsShootsAndGoesOnToItsNextStep) {
    Player(0, 0);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    GameplayTutorial* tutorial = Find(TutorialName::Shooter);
    ASSERT_NE(tutorial, nullptr) << "level 1's scene makes its tutorial from the step file";
    ASSERT_TRUE(WShooter::Instance());
    StepFrames(1);
    EXPECT_TRUE(WShooter::Instance()->disabledOnTutorialInit) << "its first step starts with the shooter off";

    ASSERT_TRUE(StepShows(tutorial, 0));
    EXPECT_TRUE(WMain::isGamePaused);
    EXPECT_FALSE(WShooter::Instance()->disabledOnTutorialInit);
    auto* manager = TutorialManager::InstanceIfPresent();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsAnyTutorialActive());
    EXPECT_EQ(tutorial->TapTarget(), manager->SpotlightButton());
    ASSERT_TRUE(tutorial->arrow);
    ASSERT_TRUE(manager->ttb) << "the guide speaks";
    // Laid out a few frames later, the arrow still stands below the light and the box where its file says.
    StepFrames(5);
    const engine::Vector3 hole = TutorialSpace::WorldPointOf(manager->SpotlightButton()->gameObject());
    const engine::Vector3 arrowAt = TutorialSpace::WorldPointOf(tutorial->arrow->gameObject());
    EXPECT_NEAR(arrowAt.x, hole.x, 0.05f);
    EXPECT_NEAR(arrowAt.y, hole.y - 1.3f, 0.1f);
    EXPECT_NEAR(manager->ttb->rootRef->anchoredPosition().y, -200, 0.5f);

    const int flying = WShooter::Instance()->CurrentBallToShoot() ? 1 : 0;
    tutorial->TapTarget()->onClick.Invoke();
    EXPECT_FALSE(WMain::isGamePaused) << "the tap unpauses the level";
    EXPECT_FALSE(tutorial->arrow);
    EXPECT_EQ(tutorial->currentStep, 1);
    EXPECT_EQ(flying, 1) << "the shooter had a ball to shoot";
    EXPECT_FALSE(tutorial->IsWaitingForTap());

    // The second step waits its delay, then speaks over a fade whose own button goes on.
    ASSERT_TRUE(StepShows(tutorial, 1));
    EXPECT_TRUE(WMain::isGamePaused);
    EXPECT_EQ(tutorial->TapTarget(), manager->FadeButton());
    tutorial->TapTarget()->onClick.Invoke();
    EXPECT_FALSE(WMain::isGamePaused);
    EXPECT_EQ(LevelPause::HolderCount(), 0);
    StepFrames(30);
    EXPECT_FALSE(tutorial->IsWaitingForTap()) << "the final step stays current and nothing more shows";
    EXPECT_FALSE(TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Shooter)) << "watched only with the win";

    WEndLevel::OnLevelFinished.Invoke(WEndLevel::EndGameCause::WIN);
    EXPECT_TRUE(TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Shooter));
    EXPECT_FALSE(manager->IsAnyTutorialActive());
}

TEST_F(GameplayTutorials, ASpotlightAskedForWhileTheLastOneFadesOutShowsAndTheLevelGoesOn) {
    Player(0, 0);
    MarkWatched(TutorialName::Shooter);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    // Two spotlight steps back to back: the second asks while the first one's spotlight still hides.
    TutorialStep lit;
    lit.highlight = TutorialStepHighlight{0.8f};
    auto* tutorial = AddOnLevel1<GameplayGeneralTutorial>(TutorialName::Strawberry, {lit, lit});
    ASSERT_NE(tutorial, nullptr);

    ASSERT_TRUE(StepShows(tutorial, 0));
    auto* manager = TutorialManager::InstanceIfPresent();
    tutorial->TapTarget()->onClick.Invoke();
    EXPECT_TRUE(manager->IsSpotlightHiding());
    EXPECT_TRUE(WMain::isGamePaused) << "the next step paused again at once";
    ASSERT_TRUE(StepShows(tutorial, 1, 2)) << "the second spotlight shows once the first has gone";
    EXPECT_TRUE(manager->TutorialSpotlight->IsShowing());
    tutorial->TapTarget()->onClick.Invoke();
    EXPECT_FALSE(WMain::isGamePaused);
    EXPECT_EQ(LevelPause::HolderCount(), 0);
}

TEST_F(GameplayTutorials, TheBoosterTutorialLiftsItsButtonThePressUsesTheBoosterAndAWinGivesThree) {
    Player(10, 0);  // the Smasher's unlock level is the player's next: free there
    engine::Settings::Set("dev.level", 1);
    MarkWatched(TutorialName::Shooter);
    BoosterManager::UpdateBoosterAmount(Booster::Smasher, -PlayerStatsData::Instance().GetBoosterAmount(Booster::Smasher));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    auto* tutorial = AddOnLevel1<GameplayBoosterTutorial>(TutorialName::Smasher);
    ASSERT_NE(tutorial, nullptr);

    ASSERT_TRUE(StepShows(tutorial, 0));
    EXPECT_TRUE(WMain::isGamePaused);
    engine::Button* smasher = tutorial->TapTarget();
    ASSERT_NE(smasher, nullptr);
    EXPECT_EQ(smasher->gameObject()->name, "BoosterSmasher");
    const int barsOwn = smasher->onClick.runtimeListenerCount() - 1;
    EXPECT_TRUE(smasher->gameObject()->activeInHierarchy()) << "the booster bar shows on the Smasher's level";
    StepFrames(30);
    auto* lifted = smasher->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr) << "the booster button is lifted above the fade";
    EXPECT_EQ(lifted->sortingLayerName, "Tutorial");

    smasher->onClick.Invoke();
    auto* boosters = engine::FindObjectOfType<BoosterManager>();
    ASSERT_NE(boosters, nullptr);
    EXPECT_TRUE(boosters->IsRunning(Booster::Smasher)) << "the press used the booster";
    EXPECT_EQ(PlayerStatsData::Instance().GetBoosterAmount(Booster::Smasher), 0) << "free on its unlock level";
    EXPECT_FALSE(WMain::isGamePaused);
    StepFrames(40);
    EXPECT_EQ(smasher->gameObject()->GetComponent<engine::Canvas>(), nullptr) << "the lift is taken back";
    EXPECT_FALSE(WMain::isGamePaused) << "the level goes on";

    // A later press is the bar's own again: the tutorial listens no more.
    EXPECT_EQ(smasher->onClick.runtimeListenerCount(), barsOwn);

    WEndLevel::OnLevelFinished.Invoke(WEndLevel::EndGameCause::WIN);
    EXPECT_TRUE(TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Smasher));
    EXPECT_EQ(PlayerStatsData::Instance().GetBoosterAmount(Booster::Smasher), 3);
}

TEST_F(GameplayTutorials, ABoosterTutorialOnALevelWhereItsBoosterIsLockedLeavesTheLevelAlone) {
    Player(0, 0);  // a level started out of turn: the Smasher is still locked and the bar hidden
    MarkWatched(TutorialName::Shooter);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    auto* tutorial = AddOnLevel1<GameplayBoosterTutorial>(TutorialName::Smasher);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(StepSeconds([&] { return tutorial->eventCounter >= 2; }, 30));
    StepFrames(60);
    EXPECT_FALSE(tutorial->IsWaitingForTap());
    EXPECT_FALSE(WMain::isGamePaused);
}

TEST_F(GameplayTutorials, APreLevelBoosterTutorialMakesItsBallFromTheStockShootsItAndAWinGivesThree) {
    Player(16, 0);
    engine::Settings::Set("dev.level", 1);
    MarkWatched(TutorialName::Shooter);
    BoosterManager::UpdateBoosterAmount(Booster::Bomb, 1 - PlayerStatsData::Instance().GetBoosterAmount(Booster::Bomb));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    auto* tutorial = AddOnLevel1<GameplayPreLevelBoosterTutorial>(TutorialName::Bombs);
    ASSERT_NE(tutorial, nullptr);

    ASSERT_TRUE(StepShows(tutorial, 0));
    ASSERT_TRUE(tutorial->ball) << "no bomb was ticked: one is made";
    EXPECT_EQ(tutorial->ball->type, WBallType::ball_bomb);
    EXPECT_EQ(PlayerStatsData::Instance().GetBoosterAmount(Booster::Bomb), 0) << "taken from the stock";
    auto* manager = TutorialManager::InstanceIfPresent();
    const engine::Vector3 hole = TutorialSpace::WorldPointOf(manager->SpotlightButton()->gameObject());
    EXPECT_NEAR(hole.x, tutorial->ball->Position().x, 0.3f) << "the light is on the bomb";
    EXPECT_NEAR(hole.y, tutorial->ball->Position().y, 0.3f);

    WBall* loaded = WShooter::Instance()->CurrentBallToShoot();
    tutorial->TapTarget()->onClick.Invoke();
    EXPECT_NE(WShooter::Instance()->CurrentBallToShoot(), loaded) << "the tap shot the loaded ball and loaded the next";
    EXPECT_FALSE(WMain::isGamePaused);

    WEndLevel::OnLevelFinished.Invoke(WEndLevel::EndGameCause::WIN);
    EXPECT_EQ(PlayerStatsData::Instance().GetBoosterAmount(Booster::Bomb), 3);
}

TEST_F(GameplayTutorials, AWatchedTutorialNeverShowsAndALostLevelLeavesItUnwatched) {
    Player(0, 0);
    MarkWatched(TutorialName::Shooter);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    GameplayTutorial* watched = Find(TutorialName::Shooter);
    ASSERT_NE(watched, nullptr);
    EXPECT_FALSE(WShooter::Instance()->disabledOnTutorialInit);
    ASSERT_TRUE(StepSeconds([] { return WShooter::Instance()->CanShoot(); }, 30));
    StepFrames(120);
    EXPECT_FALSE(watched->wantsToShow);
    EXPECT_EQ(GameplayTutorial::Waiting(), nullptr);
    EXPECT_FALSE(WMain::isGamePaused);

    // Unwatched again: a loss ends nothing, so the next attempt shows it from its first step.
    TutorialSave::Instance().TutorialsWatched.Remove(TutorialName::Shooter);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    GameplayTutorial* again = Find(TutorialName::Shooter);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(StepShows(again, 0));
    WEndLevel::OnLevelFinished.Invoke(WEndLevel::EndGameCause::LOOSE);
    EXPECT_FALSE(TutorialSave::Instance().GetIfTutorialWatched(TutorialName::Shooter));
}

}  // namespace
