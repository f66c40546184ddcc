// The end-of-level bonus: the coins for the distance to the holes and the curve-clear sequence.

#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace chaintest {
namespace {

// Stands in for the HUD during the bonus sequence and records what it is told. A test reads the
// number and places of the coins from it and presses the skip button by calling the stored
// handler.
class FakeBonusHud : public IBonusHud {
public:
    std::vector<engine::Vector3> coins;
    std::vector<int> goldTexts;
    std::function<void()> skip;
    bool skipShown = false;
    int hideUi = 0;
    // The skip test relies on this amount: 500 less the fifty of the win gives the 450 it expects.
    int gold = 500;
    void PlayHideGameUI(bool) override { ++hideUi; }
    void ShowSkipButton(bool show, std::function<void()> onClick) override {
        skipShown = show;
        // Hiding the button with no handler leaves the earlier one stored, so a test can still
        // hold it afterwards.
        if (onClick) skip = std::move(onClick);
    }
    void ShowGoldCounter() override {}
    void CreateBonusText(engine::Vector3 p, int) override { coins.push_back(p); }
    void DestroyBonusLabels() override {}
    void SetGoldText(int g) override { goldTexts.push_back(g); }
    int GoldAmount() const override { return gold; }
};

// Records the popup's name with the bonus handed to it, which shows both that the sequence ended
// and what it paid.
class FakePopups : public ILevelPopups {
public:
    std::vector<std::pair<std::string, int>> shown;
    void ShowPopupOver(const std::string& type, engine::Vector3, int bonus) override { shown.emplace_back(type, bonus); }
};

// Runs the sequence on a hand-driven clock, so its timing is exact and takes no real time.
class Bonus : public ShotFixture {
protected:
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    FakeBonusHud bonusHud;
    FakePopups popups;

    void SetUp() override {
        engine::Time::SetClock(clock);
        engine::Engine::Init({true, 0});
        ShotFixture::SetUp();
        WChainEffects::SetBonusHud(&bonusHud);
        WChainEffects::SetPopups(&popups);
        // The sequence runs after the level has stopped: no level starts and no tick runs here.
        Tansy::Data::GameData::CurrentLevel.reset();
        engine::Log::ResetOnceKeys();
    }
    // Takes things down in the reverse order of SetUp: the level goes while the engine still
    // exists, and the manual clock is removed last.
    void TearDown() override {
        ShotFixture::TearDown();
        engine::Engine::Shutdown();
        engine::Time::SetClock(nullptr);
    }
    // The clock moves before the frame runs, so every frame sees a sixtieth of a second pass;
    // Frames(60) is one second of the sequence.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            engine::Engine::RunFrame();
        }
    }
    // Paths of 10000 steps, each with one ball whose step is given (or none for -1).
    void Fronts(std::vector<int> fronts) {
        BuildStill(std::vector<int>(fronts.size(), 10000));
        for (size_t i = 0; i < fronts.size(); ++i)
            if (fronts[i] >= 0) Lay(*paths[i], fronts[i], {WBallType::red});
    }
};

// Coins are paid per fifth of the path still ahead of the front ball. With one path a fifth is
// worth 4, so step 1000 has five fifths left and gives 20, and step 8500 has one left and gives 4.
// Three paths at 1 per fifth give 5 + 3 + 1 = 9.
TEST_F(Bonus, CalculateBonusGold) {
    struct Case {
        const char* what;
        std::vector<int> fronts;
        int lastDestroyed;
        int bonus, perPartition;
        // Steps between two coins on each path: the distance left divided by that path's coins,
        // rounded down. For step 1000 this is 9000 / 20 = 450; at step 9999 it is 1 / 4 = 0.
        std::vector<int> coinSteps;
    };
    for (const Case& c : {
             Case{"first fifth", {1000}, 0, 20, 4, {450}},
             Case{"last fifth", {8500}, 0, 4, 4, {375}},
             Case{"an emptied path counts from its last ball", {-1}, 3000, 12, 4, {483}},
             Case{"at the hole", {9999}, 0, 4, 4, {0}},
             Case{"two paths share the cap", {1000, 1000}, 0, 20, 2, {900, 900}},
             Case{"three paths", {1000, 5000, 9000}, 0, 9, 1, {1800, 1666, 1000}},
             Case{"five paths give no coins and no spacing", {1000, 1000, 1000, 1000, 1000}, 0, 0, 0,
                  {0, 0, 0, 0, 0}},
         }) {
        SCOPED_TRACE(c.what);
        Fronts(c.fronts);
        for (WLevelPath* p : paths) p->indexOfLastDestroyedBall = c.lastDestroyed;
        EXPECT_EQ(main->CalculateBonusGold(), c.bonus);
        EXPECT_EQ(main->levelBonus, c.bonus);
        EXPECT_EQ(main->bonusCoinsPerPartition, c.perPartition);
        EXPECT_EQ(main->coinStep, c.coinSteps);
        // Each case needs a fresh level, so the fixture is cycled by hand. SetUp does not empty
        // paths, and without the clear the next case would index pointers to objects already
        // destroyed. The framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        paths.clear();
    }
}

TEST_F(Bonus, TheSequencePopsTheBallsSendsTheCoinsAndOpensTheLevelComplete) {
    BuildStill({10000});
    Lay(*paths[0], 200, {WBallType::blue, WBallType::green, WBallType::red});  // front ball at 1480
    main->CalculateBonusGold();
    main->StartCurveClearBonus();
    EXPECT_EQ(bonusHud.hideUi, 1);
    Frames(2);
    EXPECT_LT(effects.pops, 3) << "the balls pop one after another";
    Frames(120);
    EXPECT_EQ(effects.pops, 3);
    ASSERT_EQ(bonusHud.coins.size(), 20u);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].first, "PopupLevelComplete");
    EXPECT_EQ(popups.shown[0].second, 20);
    // The coins stand along the path from the front ball on, (10000 - 1480) / 20 = 426 steps apart.
    EXPECT_NEAR(bonusHud.coins[1].x - bonusHud.coins[0].x, 0.426f, 1e-3);
    EXPECT_FALSE(bonusHud.skipShown);
}

// With five paths the bonus is 0, yet the sequence must still finish: the popup opens once with 0
// and no coin is made.
TEST_F(Bonus, FivePathsGoStraightFromPoppingToClosing) {
    Fronts({1000, 1000, 1000, 1000, 1000});
    main->CalculateBonusGold();
    main->StartCurveClearBonus();
    Frames(60);
    EXPECT_TRUE(bonusHud.coins.empty());
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].second, 0);
}

TEST_F(Bonus, SkipEndsTheCoinsAndShowsTheGoldWithoutTheWinsFifty) {
    Fronts({1000});
    main->CalculateBonusGold();
    main->StartCurveClearBonus();
    // Stops at the third coin, so the skip comes in the middle of the coins. The limit of 60
    // frames keeps a sequence that makes none from looping forever.
    for (int i = 0; i < 60 && bonusHud.coins.size() < 3; ++i) Frames(1);
    ASSERT_TRUE(bonusHud.skipShown);
    ASSERT_TRUE(bonusHud.skip);
    bonusHud.skip();
    // Taken after the skip, so coins made by the handler itself would not count as late ones.
    const size_t made = bonusHud.coins.size();
    Frames(60);
    EXPECT_EQ(bonusHud.coins.size(), made);
    EXPECT_EQ(bonusHud.goldTexts, (std::vector<int>{450}));
    EXPECT_FALSE(bonusHud.skipShown);
    EXPECT_EQ(popups.shown.size(), 1u);
}

TEST_F(Bonus, WithoutThePopupFrameworkTheMissingPopupIsLogged) {
    WChainEffects::SetPopups(nullptr);
    // A path without a ball leaves nothing to pop, which brings the sequence quickly to its popup.
    Fronts({-1});
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    main->CalculateBonusGold();
    main->StartCurveClearBonus();
    Frames(60);
    // The sink writes into the local vector by reference, so it must be gone before the test
    // returns.
    engine::Log::RemoveSink(sink);
    bool logged = false;
    for (auto& l : lines) logged |= l.find("Popup is null: Prefabs/Popups/PopupLevelComplete") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace chaintest
