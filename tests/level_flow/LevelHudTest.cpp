// The level HUD in the running level scene: the opening (goal bubble, then the HUD shown once), a collect
// level's goal icons flying into their counters, the destruction reports counted once with their combo
// texts and award labels, the booster bar's lock, the small menu's pause and mute switches, and the path's
// hole that opens as the marbles reach it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/LevelPause.h"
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
    {
        // Two awards of one spot read apart: the later one stands a line clear of the first one's text
        // (above it, or below where the top has no room), and one far off stays where it was earned.
        std::vector<engine::Transform*> shown;
        for (auto* child : hud->transform()->children())
            if (child->gameObject()->name == "ScoreLabel(Clone)") shown.push_back(child);
        ASSERT_GE(shown.size(), 2u);
        const engine::Vector3 gap = shown[shown.size() - 2]->localPosition;
        const engine::Vector3 points = shown.back()->localPosition;
        const float line = shown.back()->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.y;
        EXPECT_FLOAT_EQ(points.x, gap.x);
        EXPECT_GE(std::abs(points.y - gap.y), line);
        hud->IncreseScore(50, {-4, -2, 0}, "", engine::Color::white(), "", 0);
        hud->IncreseScore(50, {4, -2, 0}, "", engine::Color::white(), "", 0);
        shown.clear();
        for (auto* child : hud->transform()->children())
            if (child->gameObject()->name == "ScoreLabel(Clone)") shown.push_back(child);
        EXPECT_FLOAT_EQ(shown.back()->localPosition.y, shown[shown.size() - 2]->localPosition.y);
        // Each rises where its award was earned, not in the middle of the screen.
        EXPECT_LT(shown[shown.size() - 2]->localPosition.x, -100);
        EXPECT_GT(shown.back()->localPosition.x, 100);
        EXPECT_LT(shown.back()->localPosition.y, -100);
        // One earned above the top of the screen rises from inside it, with room for its line.
        hud->IncreseScore(50, {0, 9, 0}, "", engine::Color::white(), "", 0);
        const float top = hud->GetComponent<engine::RectTransform>()->rect().yMax();
        EXPECT_LE(hud->transform()->children().back()->localPosition.y, top - line);
    }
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

TEST_F(LevelHud, CancellingAnAimedBoosterGivesTheShooterItsBallBack) {
    GameSceneHUD* hud = Load(0);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(StepUntilShooting());
    WHUD* whud = WHUD::instance();
    ASSERT_NE(whud, nullptr);
    auto* cancel = engine::GameObject::Create("BoosterCancelBtn1", whud->transform())->AddComponent<engine::Button>();
    cancel->gameObject()->SetActive(false);
    whud->BoosterCancelBtn1 = cancel;
    WBall* ball = WLevelServices::Shooter()->CurrentBallToShoot();
    ASSERT_NE(ball, nullptr);
    const WBallType before = ball->type;

    whud->BoosterButtonClicked(3);
    EXPECT_TRUE(cancel->gameObject()->activeSelf());
    if (hud->CancelBoostersButton) {
        EXPECT_FALSE(hud->CancelBoostersButton->gameObject()->activeSelf());
    }
    ball->type = WBallType::fire_ball;  // the booster takes the shooter's ball

    whud->CancelBoosterButtonClicked();
    EXPECT_EQ(ball->type, before);
    EXPECT_FALSE(cancel->gameObject()->activeSelf());
}

// The second HUD component's two-row bar on its own: its gates by the next level, its count badges,
// and the pause it holds for a set time.
class WHUDBar : public tansy::test::LevelFlowFixture {
protected:
    struct Bar {
        WHUD* hud = nullptr;
        engine::GameObject* root = nullptr;
        std::vector<engine::Button*> buttons;
        std::vector<engine::GameObject*> locks;
        engine::GameObject* indicators[2][3] = {};
    };
    // A bar woken for the given next level; its Start runs at the first step.
    Bar MakeBar(int nextLevel, int buttonCount = 6) {
        Player(nextLevel - 1, 0);
        Bar bar;
        auto* go = engine::GameObject::Create("WHUD");
        bar.hud = go->AddComponent<WHUD>();
        bar.root = engine::GameObject::Create("BoostersRoot1", go->transform());
        bar.hud->BoostersRoot1 = bar.root;
        bar.hud->BoosterIndicatorZero = engine::Sprite::Load("Sprites/Boosters/indicator_zero");
        bar.hud->BoosterIndicatorMoreThanZero = engine::Sprite::Load("Sprites/Boosters/indicator_more_than_zero");
        for (int i = 0; i < buttonCount; ++i) {
            auto* b = engine::GameObject::Create("Booster", bar.root->transform())->AddComponent<engine::Button>();
            bar.buttons.push_back(b);
            bar.hud->boosterBtns.emplace_back(b);
        }
        for (int i = 0; i < 6; ++i) {
            bar.locks.push_back(engine::GameObject::Create("Lock", bar.root->transform()));
            bar.hud->boosterLocks.emplace_back(bar.locks.back());
        }
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 3; ++k) {
                auto* indicator = engine::GameObject::Create("Indicator", bar.root->transform());
                indicator->AddComponent<engine::Image>()->sprite = bar.hud->BoosterIndicatorZero;
                engine::GameObject::Create("Count", indicator->transform());
                engine::GameObject::Create("Empty", indicator->transform())->SetActive(false);
                engine::GameObject::Create("New", indicator->transform())->SetActive(false);
                bar.indicators[row][k] = indicator;
                (row == 0 ? bar.hud->boosterIndicators1 : bar.hud->boosterIndicators2).emplace_back(indicator);
            }
        Step();
        return bar;
    }
    static bool ChildActive(engine::GameObject* indicator, int child) {
        return indicator->transform()->GetChild(child)->gameObject()->activeSelf();
    }
};

TEST_F(WHUDBar, TheNextLevelGatesEachBoosterAndMarksItsFirstLevelNew) {
    struct Case {
        int level;
        bool root;
        bool gates[3];  // boosters 1, 2, 3
        int newBooster;  // index of the booster marked new, -1 for none
    };
    const Case cases[] = {
        {18, false, {false, false, false}, -1}, {19, true, {false, true, false}, 1},
        {28, true, {false, true, true}, 2},     {30, true, {false, true, true}, -1},
        {37, true, {true, true, true}, 0},      {40, true, {true, true, true}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Bar bar = MakeBar(c.level);
        EXPECT_EQ(bar.root->activeSelf(), c.root);
        for (int i = 0; i < 6; ++i) {
            const int k = i % 3;
            EXPECT_EQ(bar.locks[i]->activeSelf(), !c.gates[k]) << "lock " << i;
            // Nothing is usable before the level's balls have entered.
            EXPECT_FALSE(bar.buttons[i]->interactable()) << "button " << i;
            engine::GameObject* indicator = bar.indicators[i / 3][k];
            EXPECT_EQ(indicator->activeSelf(), c.gates[k]) << "indicator " << i;
            const bool isNew = k == c.newBooster;
            EXPECT_EQ(ChildActive(indicator, 0), !isNew) << "count " << i;
            EXPECT_FALSE(ChildActive(indicator, 1)) << "empty mark " << i;
            EXPECT_EQ(ChildActive(indicator, 2), isNew) << "new mark " << i;
            EXPECT_TRUE(indicator->GetComponent<engine::Image>()->sprite ==
                        (isNew ? bar.hud->BoosterIndicatorMoreThanZero : bar.hud->BoosterIndicatorZero))
                << "background " << i;
        }
        bar.hud->SetBoosterButtonsInteractable(true);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(bar.buttons[i]->interactable(), c.gates[i % 3]) << "button " << i;
        bar.hud->SetBoosterButtonsInteractable(false);
        for (auto* b : bar.buttons) EXPECT_FALSE(b->interactable());
        engine::DestroyImmediate(bar.hud->gameObject());
    }
    // The badge art is the kit's.
    Bar bar = MakeBar(37);
    EXPECT_TRUE(bar.hud->BoosterIndicatorZero.valid());
    EXPECT_TRUE(bar.hud->BoosterIndicatorMoreThanZero.valid());
}

TEST_F(WHUDBar, ABarWithoutExactlySixButtonsIsLeftAlone) {
    Bar bar = MakeBar(40, 5);
    for (bool on : {false, true, false}) {
        bar.hud->SetBoosterButtonsInteractable(on);
        for (auto* b : bar.buttons) EXPECT_TRUE(b->interactable());
    }
}

TEST_F(WHUDBar, StopAllForHoldsThePauseForItsTimeInFrames) {
    Bar bar = MakeBar(40);
    Tansy::LevelPause::Reset();
    bar.hud->StopAllFor(0.05f);
    EXPECT_TRUE(Tansy::LevelPause::isGamePaused);
    Step(0.02);
    Step(0.02);
    EXPECT_TRUE(Tansy::LevelPause::IsHeldBy(bar.hud));  // 0.01 left
    Step(0.02);
    EXPECT_FALSE(Tansy::LevelPause::isGamePaused);

    // No time still pauses for one frame; another owner keeps the level paused after it.
    int owner = 0;
    Tansy::LevelPause::Hold(&owner);
    bar.hud->StopAllFor(0);
    Step();
    EXPECT_FALSE(Tansy::LevelPause::IsHeldBy(bar.hud));
    EXPECT_TRUE(Tansy::LevelPause::isGamePaused);
    Tansy::LevelPause::Release(&owner);

    // A HUD that goes away mid-pause gives the level back.
    bar.hud->StopAllFor(10);
    engine::DestroyImmediate(bar.hud->gameObject());
    EXPECT_FALSE(Tansy::LevelPause::isGamePaused);
}

}  // namespace
