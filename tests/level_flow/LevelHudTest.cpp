// The level HUD in the running level scene: the opening (goal bubble, then the HUD shown once), a collect
// level's goal icons flying into their counters, the destruction reports counted once with their combo
// texts and award labels, the booster bar's lock, the small menu's pause and mute switches, and the path's
// hole that opens as the marbles reach it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/GameData.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/popups/PopupController.h"
#include "level_flow/GameSceneHUD.h"
#include "level_flow/WHUD.h"
#include "shooter/BoosterManager.h"
#include "shooter/StrikeBonusManager.h"
#include "shooter/WLevelEffects.h"
#include "shooter/WShooter.h"
#include "tests/level_flow/LevelFlowFixture.h"
#include "tests/support/WatchedTutorials.h"

namespace {

using Tansy::PlayerStatsData;
using Tansy::Popups::PopupController;
using Tansy::Popups::PopupType;

class LevelHud : public tansy::test::LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        Tansy::Data::GameData::nextLevelToPlay = [] { return PlayerStatsData::Instance().GetNextLevelToPlay(); };
        shown_ = GameSceneHUD::OnGameUIShown.Connect([this] { ++shownCount; });
    }
    GameSceneHUD* Load(int completed) {
        Player(completed, 0);
        tansy::test::WatchGameplayTutorials();  // no tutorial pauses the level here
        if (!engine::SceneManager::LoadSceneNow("SceneGame")) return nullptr;
        StepFrames(1);
        return GameSceneHUD::Instance();
    }
    bool StepUntilShooting() {
        return StepSeconds([] { return WShooter::Instance() && WShooter::Instance()->CanShoot(); }, 60);
    }
    float PanelsAlpha(GameSceneHUD* hud) { return hud->hudPanels->GetComponent<engine::CanvasGroup>()->alpha; }
    // The texts of the award labels on the HUD now.
    std::vector<std::string> Labels(GameSceneHUD* hud) {
        std::vector<std::string> out;
        for (auto* child : hud->transform()->children())
            if (child->gameObject()->name == "ScoreLabel(Clone)")
                out.push_back(child->Find("Text")->gameObject()->GetComponent<engine::Text>()->text);
        return out;
    }
    // The first path's hole, as wide as its opening shows it.
    static float HoleScale() {
        auto* path = engine::FindObjectOfType<WLevelPath>();
        if (!path || !path->holeAnimator) return -1;
        engine::Transform* hole = path->holeAnimator->transform()->Find("PathEndHole");
        return hole ? hole->localScale.x : -1;
    }
    int shownCount = 0;

private:
    engine::Connection shown_;
};

TEST_F(LevelHud, TheOpeningShowsTheGoalThenTheHudOnce) {
    GameSceneHUD* hud = Load(0);  // level 1 clears all the marbles
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->isShowingLevelDesc);
    EXPECT_TRUE(hud->zadoMessageBox->activeSelf());
    EXPECT_FLOAT_EQ(PanelsAlpha(hud), 0);
    EXPECT_EQ(shownCount, 0);
    ASSERT_TRUE(StepSeconds([&] { return shownCount > 0; }, 10));
    EXPECT_FALSE(hud->isShowingLevelDesc);
    EXPECT_FALSE(hud->zadoMessageBox->activeSelf());
    StepSeconds([] { return false; }, 1);
    EXPECT_EQ(shownCount, 1);
    EXPECT_FLOAT_EQ(PanelsAlpha(hud), 1);
    EXPECT_FLOAT_EQ(hud->hudLeft->transform()->localScale.x, 1);
}

TEST_F(LevelHud, ACollectLevelsGoalIconsFlyIntoTheirCounters) {
    GameSceneHUD* hud = Load(6);  // level 7 collects 25 red and 25 blue marbles
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->requiredItemsForLevel.size(), 2u);
    EXPECT_EQ(hud->zadoIcons->transform()->childCount(), 2);
    for (auto* counter : hud->requiredItemsForLevel) EXPECT_FLOAT_EQ(counter->transform()->localScale.x, 0);

    ASSERT_TRUE(StepSeconds([&] { return shownCount > 0; }, 10));
    auto flying = [&] {
        int n = hud->zadoIcons->transform()->childCount();
        for (auto* child : hud->transform()->children())
            if (child->gameObject()->name == "HudRequirementCounter(Clone)") ++n;
        return n;
    };
    ASSERT_TRUE(StepSeconds([&] { return flying() == 0; }, 5));
    StepSeconds([] { return false; }, 0.5);
    for (auto* counter : hud->requiredItemsForLevel) {
        EXPECT_FLOAT_EQ(counter->transform()->localScale.x, 1);
        EXPECT_EQ(counter->ammountText->text, "25");
        EXPECT_TRUE(counter->requirementIcon->sprite);
    }
    EXPECT_EQ(shownCount, 1);
}

TEST_F(LevelHud, DestructionReportsCountOnceAndShowTheirTexts) {
    GameSceneHUD* hud = Load(0);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(StepUntilShooting());
    auto* strike = engine::FindObjectOfType<Tansy::GameLogic::StrikeBonusManager>();
    auto* combos = WLevelServices::Combos();
    ASSERT_NE(strike, nullptr);
    ASSERT_NE(combos, nullptr);
    std::vector<int> counts;
    auto c = WHUD::OnBallsDestroyed.Connect([&](int n) { counts.push_back(n); });

    // A match without a combo: one strike (the strike bonus counts it, the HUD does not), no text.
    strike->strikeCounter = 0;
    combos->SetComboCounter(0);
    WLevelEffects::OnBallsDestroyed.Invoke(0, 3, {0, 0, 0});
    EXPECT_EQ(strike->strikeCounter, 1);
    EXPECT_TRUE(Labels(hud).empty());

    // Combo texts by the counter; special and booster removals count without one.
    struct Case {
        int kind, combo, count;
        const char* text;
    };
    const Case cases[] = {{0, 3, 4, "Nice!"}, {0, 4, 3, "Awesome!"}, {0, 5, 5, "Fantastic!"}, {0, 6, 3, nullptr},
                          {1, 4, 2, nullptr}, {2, 4, 7, nullptr}};
    std::vector<int> expected{3};
    for (const Case& k : cases) {
        const size_t before = Labels(hud).size();
        combos->SetComboCounter(k.combo);
        WLevelEffects::OnBallsDestroyed.Invoke(k.kind, k.count, {1, 1, 0});
        expected.push_back(k.count);
        const auto labels = Labels(hud);
        if (k.text) {
            ASSERT_EQ(labels.size(), before + 1) << k.text;
            EXPECT_EQ(labels.back(), k.text);
        } else {
            EXPECT_EQ(labels.size(), before) << "kind " << k.kind << ", combo " << k.combo;
        }
    }
    EXPECT_EQ(counts, expected);
    combos->SetComboCounter(0);

    // Awards show their label, or their points without one; nothing shows for neither.
    hud->IncreseScore(0, {0, 0, 0}, "Gap bonus!", engine::Color(0.3f, 0.6f, 1, 1), "", 0);
    hud->IncreseScore(1000, {0, 0, 0}, "", engine::Color::white(), "", 0);
    hud->IncreseScore(0, {0, 0, 0}, "", engine::Color::white(), "", 0);
    auto labels = Labels(hud);
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[labels.size() - 2], "Gap bonus!");
    EXPECT_EQ(labels.back(), "+1000");
    // The labels rise, fade and go.
    EXPECT_TRUE(StepSeconds([&] { return Labels(hud).empty(); }, 3));

    // The booster manager's lock reaches the bar.
    Tansy::GameLogic::BoosterManager::OnBoosterBarToggled.Invoke(false);
    EXPECT_FALSE(hud->boosterCanvasGroup->interactable);
    Tansy::GameLogic::BoosterManager::OnBoosterBarToggled.Invoke(true);
    EXPECT_TRUE(hud->boosterCanvasGroup->interactable);
}

TEST_F(LevelHud, TheSmallMenuPausesAndSwitchesMusicAndSound) {
    GameSceneHUD* hud = Load(0);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(StepUntilShooting());
    auto* audio = Tansy::Audio::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    audio->SetMusicMute(false, false);
    audio->SetSFXMute(true, false);

    Tap(hud->menuButton.Get());
    StepFrames(2);
    ASSERT_TRUE(hud->miniSettings->activeInHierarchy());
    EXPECT_TRUE(WMain::isGamePaused);
    EXPECT_FALSE(hud->musicToggle->isOn());  // the switches show what is muted
    EXPECT_TRUE(hud->sfxToggle->isOn());

    Tap(hud->musicToggle.Get());
    Tap(hud->sfxToggle.Get());
    StepFrames(2);
    EXPECT_TRUE(audio->MusicMuted());
    EXPECT_FALSE(audio->SFXMuted());

    Tap(hud->menuButton.Get());
    StepFrames(2);
    EXPECT_FALSE(hud->miniSettings->activeInHierarchy());
    EXPECT_FALSE(WMain::isGamePaused);
    audio->SetMusicMute(false, false);
}

TEST_F(LevelHud, ThePathsHoleOpensAsTheMarblesReachIt) {
    GameSceneHUD* hud = Load(0);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(StepUntilShooting());
    const float closed = HoleScale();
    ASSERT_GT(closed, 0);
    EXPECT_LT(closed, 0.35f);
    // Never shooting, the chain reaches the hole: the continue offer opens over a wide open hole.
    ASSERT_TRUE(StepSeconds([] { return PopupController::Instance()->GetPopup(PopupType::PopupRewind) != nullptr; }, 300));
    EXPECT_GT(HoleScale(), 0.45f);
}

}  // namespace
