// The rules behind boosters, combos, the strike bonus and the chakra meter, on still chains: which balls
// the Smasher and the Superstorm take, how the shuffle draws, the hammer's tilt, the strike cycle and
// labels, the combo rewards, the chakra gain arithmetic and states, and a stock that never goes negative.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

#include "chain/WGameSettings.h"
#include "chain/WTextureResources.h"
#include "foundation/player/PlayerStatsData.h"
#include "level_flow/WEndLevel.h"
#include "shooter/BoosterManager.h"
#include "shooter/BoosterSmasherFx.h"
#include "shooter/ChakraStone.h"
#include "shooter/ComboManager.h"
#include "shooter/StrikeBonusManager.h"
#include "shooter/WLevelEffects.h"
#include "shooter/WShooter.h"
#include "tests/chain/ShotFixture.h"
#include "tests/support/EngineFixture.h"

namespace chaintest {
namespace {

using Tansy::ChakraStone;
using Tansy::GameLogic::Booster;
using Tansy::GameLogic::BoosterManager;
using Tansy::GameLogic::ComboManager;
using Tansy::GameLogic::StrikeBonusManager;
using State = ChakraStone::ChakraState;

const auto R = WBallType::red, B = WBallType::blue, G = WBallType::green;

std::vector<WBallType> Repeat(WBallType t, int n) { return std::vector<WBallType>(static_cast<size_t>(n), t); }

class BoosterRules : public ShotFixture {
protected:
    // A fresh level for the next case of a table.
    void Again() {
        // The fixture is taken down and set up by hand inside the test body. The path list is
        // emptied in between, so paths[0] in the next case is the new level's path and not the old
        // one. The last call leaves a fresh level behind, which the framework's own TearDown then
        // closes.
        TearDown();
        paths.clear();
        SetUp();
    }
};

// ---- Smasher ----

TEST_F(BoosterRules, SmasherTakesUpToFifteenOfTheLastPathWithBallsNearestTheHole) {
    struct Case {
        const char* what;
        int first, second;  // balls on path 1 and 2
        size_t expected;
        int pathCrushed;
    };
    const Case cases[] = {
        {"ten balls: all ten", 10, 0, 10, 0},
        {"twenty balls: the fifteen nearest the hole", 20, 0, 15, 0},
        {"two paths with balls: only the second", 8, 5, 5, 1},
        {"second path empty: the first", 8, 0, 8, 0},
    };
    // The chain's list runs from the rear to the hole, so the targets must be its tail. With
    // twenty balls the first target is all[20 - 15], index 5, and the last is index 19. Paths are
    // not mixed: with 8 and 5 balls only the 5 on the second path go, although there would be room
    // for ten more.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildStill({20000, 20000});
        if (c.first) Lay(*paths[0], 1000, Repeat(R, c.first));
        if (c.second) Lay(*paths[1], 1000, Repeat(B, c.second));
        auto targets = BoosterManager::SmasherTargets();
        ASSERT_EQ(targets.size(), c.expected);
        auto all = paths[static_cast<size_t>(c.pathCrushed)]->chainOfAllBalls->GetAllBalls();
        EXPECT_EQ(targets.back(), all.back()) << "the front-most ball is in";
        EXPECT_EQ(targets.front(), all[all.size() - c.expected]);
        Again();
    }
}

TEST_F(BoosterRules, SmasherLeavesWhatNoSweepMayTakeButCracksNuts) {
    BuildStill({20000});
    // Five balls are fewer than the limit of fifteen, so a ball absent from the targets was left
    // out for its kind alone. The expected list also fixes the order, which stays that of the
    // chain.
    Lay(*paths[0], 1000, {R, WBallType::ball_detachable_strawberry, WBallType::ball_crackable_hazelnut, WBallType::ball_bomb, G});
    auto targets = BoosterManager::SmasherTargets();
    std::vector<WBallType> kinds;
    for (WBall* b : targets) kinds.push_back(b->type);
    EXPECT_EQ(kinds, (std::vector<WBallType>{R, WBallType::ball_crackable_hazelnut, G}));
}

TEST(BoosterSmasherFx, HammerLeansInByItsHeightOnScreen) {
    // Two straight slopes meet at the middle of the screen. From 80 at the bottom the lean falls
    // by 130 per unit to 15 at 0.5, so 0.25 gives 80 - 32.5 = 47.5. From there it rises by 134 per
    // unit to 82, so 0.75 gives 15 + 33.5 = 48.5.
    const std::pair<float, float> cases[] = {{0, 80}, {0.25f, 47.5f}, {0.5f, 15}, {0.75f, 48.5f}, {1, 82}};
    for (auto [y, degrees] : cases) EXPECT_NEAR(BoosterSmasherFx::RotationFor(y), degrees, 1e-4) << "y " << y;
}

// ---- Superstorm ----

TEST_F(BoosterRules, SuperstormTakesHalfOfAllBallsOrTheOnlyOne) {
    // Half is rounded down, so seven balls give three. One ball would round to none and is taken
    // all the same, while an empty chain gives no pick.
    const std::pair<int, size_t> cases[] = {{7, 3}, {8, 4}, {1, 1}, {0, 0}, {2, 1}};
    for (auto [count, picks] : cases) {
        BuildStill({20000});
        if (count) Lay(*paths[0], 1000, Repeat(R, count));
        Tansy::WRandom random(3);
        auto balls = paths[0]->chainOfAllBalls->GetAllBalls();
        auto chosen = BoosterManager::SuperstormPicks(balls, random);
        EXPECT_EQ(chosen.size(), picks) << count << " balls";
        std::set<WBall*> unique(chosen.begin(), chosen.end());
        EXPECT_EQ(unique.size(), chosen.size()) << "no ball twice";
        Again();
    }
}

TEST_F(BoosterRules, SuperstormLeavesPiecesNoSweepMayTake) {
    BuildStill({20000});
    // Half of six would be three, so the empty result shows that such pieces are not counted as
    // candidates, and that the rule for a single ball does not bring one back.
    Lay(*paths[0], 1000, Repeat(WBallType::ball_detachable_chocolate, 6));
    Tansy::WRandom random(5);
    EXPECT_TRUE(BoosterManager::SuperstormPicks(paths[0]->chainOfAllBalls->GetAllBalls(), random).empty());
}

TEST(KnuthShuffle, DrawsOnlyTheFirstPlacesAndTheWholeListWhenAskedForMore) {
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    Tansy::WRandom random(11);
    auto none = list;
    // The second argument is how many places are drawn from the front. Zero draws none and has to
    // leave the order as it was.
    BoosterManager::KnuthShuffle(none, 0, random);
    EXPECT_EQ(none, list);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) {
        auto copy = list;
        // Asking for 50 places in a list of ten must stop at the list's end. Ten items have
        // 3628800 orders, so 200 draws hardly ever repeat one, and a count of 150 different orders
        // leaves wide room for chance.
        BoosterManager::KnuthShuffle(copy, 50, random);
        std::vector<int> sorted = copy;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, list) << "a permutation";
        seen.insert(copy);
    }
    EXPECT_GT(seen.size(), 150u) << "the whole list is shuffled";
    std::set<int> firsts;
    for (int i = 0; i < 200; ++i) {
        auto copy = list;
        // Only the first place is drawn here, and each item should get there. The chance that a
        // given item is missing after 200 fair draws is 0.9 to the power of 200, less than one in
        // a billion.
        BoosterManager::KnuthShuffle(copy, 1, random);
        firsts.insert(copy[0]);
    }
    EXPECT_EQ(firsts.size(), 10u) << "the first place takes every item";
}

// ---- choosing booster balls ----

TEST_F(BoosterRules, ConvertedBallsComeFromAnyPathAndNeverTwice) {
    BuildStill({20000, 20000});
    // One path holds nothing that can be converted and the other exactly two balls. The first two
    // calls must therefore both end on the second path, and the third finds nothing left on
    // either.
    Lay(*paths[0], 1000, {WBallType::skull_ball, WBallType::skull_ball});
    Lay(*paths[1], 1000, {R, G});
    auto* manager = BoosterManager::Instance();
    WBall* a = manager->ConvertRandomBallToBooster(WBallType::ball_bomb, true, nullptr);
    WBall* b = manager->ConvertRandomBallToBooster(WBallType::ball_rainbow, true, nullptr);
    ASSERT_NE(a, nullptr) << "the path with regular balls is found whichever path is drawn";
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(manager->ConvertRandomBallToBooster(WBallType::ball_bomb, true, nullptr), nullptr)
        << "skulls are not regular and converted balls are excluded";
}

TEST_F(BoosterRules, StockNeverGoesNegative) {
    BuildStill({20000});
    Lay(*paths[0], 1000, Repeat(R, 5));
    auto& stats = Tansy::PlayerStatsData::Instance();
    // The stock is changed by a difference, not set, so the present amount is taken off to arrive
    // at exactly 1 whatever the player data held before.
    BoosterManager::UpdateBoosterAmount(Booster::Bomb, 1 - stats.GetBoosterAmount(Booster::Bomb));
    auto* manager = BoosterManager::Instance();
    EXPECT_TRUE(manager->ActivateBooster(Booster::Bomb, false));
    EXPECT_EQ(stats.GetBoosterAmount(Booster::Bomb), 0);
    EXPECT_FALSE(manager->ActivateBooster(Booster::Bomb, false)) << "none left in stock";
    EXPECT_EQ(stats.GetBoosterAmount(Booster::Bomb), 0);
    // Read after the activation above, which may have moved the counter itself. Of the two changes
    // that follow, adding 3 counts nothing and taking 3 counts one use, not three.
    const int used = WEndLevel::boostersUsedInLevel;
    BoosterManager::UpdateBoosterAmount(Booster::Bomb, 3);
    BoosterManager::UpdateBoosterAmount(Booster::Bomb, -3);
    EXPECT_EQ(WEndLevel::boostersUsedInLevel, used + 1) << "a change of -3 counts one used booster";
}

TEST_F(BoosterRules, ARefusedBoosterSaysWhyAndTakesNothing) {
    struct Case {
        const char* what;
        Booster booster;
        std::vector<WBallType> balls;  // the one path's chain
        int stock;
        std::optional<Booster> running;  // an effect already running
        const char* reason;
    };
    // Each row breaks one condition, and the reason shows which check answers. A Smasher asked for
    // while a Smasher runs is refused for its own effect, though the bar is locked then too, so
    // that check comes before the one for the bar.
    const Case cases[] = {
        {"nothing owned", Booster::Smasher, Repeat(R, 5), 0, std::nullopt, "none in stock"},
        {"no regular ball for a bomb", Booster::Bomb, Repeat(WBallType::skull_ball, 4), 2, std::nullopt,
         "no ball in the chains qualifies"},
        {"the same effect again", Booster::Smasher, Repeat(R, 5), 2, Booster::Smasher, "its effect is running"},
        {"another effect runs", Booster::Superstorm, Repeat(R, 5), 2, Booster::Smasher,
         "the booster bar is locked while another effect runs"},
        {"the chakra ball is loaded", Booster::Smasher, Repeat(R, 5), 2, Booster::Chakra,
         "the booster bar is locked while another effect runs"},
        {"no shooter ball for the fire ball", Booster::Thunderbolt, Repeat(R, 5), 2, std::nullopt,
         "the shooter has no loaded ball"},
        {"only pieces no sweep may take", Booster::Smasher, Repeat(WBallType::ball_detachable_chocolate, 4), 2,
         std::nullopt, "nothing to crush"},
    };
    auto& stats = Tansy::PlayerStatsData::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildStill({20000});
        Lay(*paths[0], 1000, c.balls);
        BoosterManager::UpdateBoosterAmount(c.booster, c.stock - stats.GetBoosterAmount(c.booster));
        auto* manager = BoosterManager::Instance();
        if (c.running) manager->SetBoosterState(*c.running, true);
        // Taken after the stock is set, since lowering the stock there can itself count as a used
        // booster.
        const int used = WEndLevel::boostersUsedInLevel;
        tansy::test::LogCapture log;
        EXPECT_FALSE(manager->ActivateBooster(c.booster, false));
        EXPECT_TRUE(log.Contains(std::string("Booster ") + engine::EnumToString(c.booster) + " not used: " + c.reason))
            << (log.lines.empty() ? std::string("no log") : log.lines.back());
        EXPECT_EQ(stats.GetBoosterAmount(c.booster), c.stock) << "nothing spent";
        EXPECT_EQ(WEndLevel::boostersUsedInLevel, used);
        // An empty optional equals no booster, so the right side is true only in the row where the
        // same effect was already marked as running. In the other rows the refused booster must
        // not be marked.
        EXPECT_EQ(manager->IsRunning(c.booster), c.running == c.booster) << "no effect started";
        Again();
    }
}

TEST_F(BoosterRules, TheBarStaysLockedUntilEveryEffectHasEnded) {
    auto& manager = *engine::GameObject::Create("Boosters")->AddComponent<BoosterManager>();
    std::vector<bool> toggles;
    auto c = BoosterManager::OnBoosterBarToggled.Connect([&](bool on) { toggles.push_back(on); });
    // Two effects overlap here. The bar reports only the change from none running to one and from
    // one to none, so four state changes make two events, and the end of the Smasher alone unlocks
    // nothing.
    manager.SetBoosterState(Booster::Smasher, true);
    manager.SetBoosterState(Booster::Chakra, true);
    manager.SetBoosterState(Booster::Smasher, false);
    EXPECT_FALSE(manager.IsBoosterBarUsable());
    manager.SetBoosterState(Booster::Chakra, false);
    EXPECT_TRUE(manager.IsBoosterBarUsable());
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
}

// ---- strike bonus and combos ----

TEST_F(BoosterRules, StrikesAwardAtFiveTenAndFifteenThenStartAgain) {
    auto& strike = *engine::GameObject::Create("Strike")->AddComponent<StrikeBonusManager>();
    std::vector<int> counters;
    // The counter is stored after each strike. The fifteenth, at index 14, gives its label and
    // goes back to 0 at once, so strikes sixteen to twenty count 1 to 5 and the twentieth earns
    // the first label again.
    for (int i = 0; i < 20; ++i) {
        strike.IncrementStrikeBonus({0, 0, 0});
        counters.push_back(strike.strikeCounter);
    }
    EXPECT_EQ(hud.scoreTexts.size(), 4u) << "5, 10, 15 and again 5";
    EXPECT_EQ(hud.scoreTexts[0], "great");
    EXPECT_EQ(hud.scoreTexts[1], "amazing");
    EXPECT_EQ(hud.scoreTexts[2], "incredible");
    EXPECT_EQ(hud.scoreTexts[3], "great");
    EXPECT_EQ(counters[14], 0) << "the fifteenth resets the counter";
    EXPECT_EQ(counters[19], 5);
    EXPECT_NEAR(hud.scoreLabels[0].x, 1, 1e-5) << "the label stands beside the strike";
}

TEST_F(BoosterRules, EachTickWithMatchRemovalsCountsOneStrikeWhileNoComboRuns) {
    BuildStill({20000});
    StrikeBonusManager* strike = StrikeBonusManager::Instance();
    ComboManager* combos = ComboManager::Instance();
    // Six balls in one report raise the counter by one, not by six. The second report has the kind
    // used for boosters and adds nothing.
    WLevelEffects::OnBallsDestroyed.Invoke(0, 6, {});
    WLevelEffects::OnBallsDestroyed.Invoke(2, 4, {});
    EXPECT_EQ(strike->strikeCounter, 1) << "booster removals are no strike";
    combos->comboCounter = 1;
    WLevelEffects::OnBallsDestroyed.Invoke(0, 3, {});
    EXPECT_EQ(strike->strikeCounter, 1) << "a combo's pop is no new strike";
}

TEST_F(BoosterRules, ComboRewardsByCount) {
    struct Case {
        int count;
        bool chakraWaiting;
        WBallType loaded;
    };
    // A count of two earns no ball, three the colour bomb, and four or more the fire ball. In the
    // last row a count that would pay is held back because the chakra ball waits, so the loaded
    // ball stays red. The counter returns to 0 in all rows, paid or not.
    const Case cases[] = {{2, false, R}, {3, false, WBallType::colorBomb_ball}, {4, false, WBallType::megazibbafire_ball},
                          {6, false, WBallType::megazibbafire_ball}, {3, true, R}};
    for (const Case& c : cases) {
        BuildStill({20000});
        engine::GameObject::Create("TextureResources")->AddComponent<WTextureResources>()->colorBomb = "Prefabs/Boosters/ColorBomb";
        WTextureResources::Instance()->fireBallAnimation = "Prefabs/Boosters/FireBall";
        auto* shooter = engine::GameObject::Create("Shooter")->AddComponent<WShooter>();
        WBall* ball = WBallPool::InstanceShooter().Remove();
        ball->type = R;
        shooter->currentBallToShoot = ball;
        if (c.chakraWaiting) engine::GameObject::Create("Stone")->AddComponent<ChakraStone>()->currentState = State::WaitingForShot;
        ComboManager* combos = ComboManager::Instance();
        combos->comboCounter = c.count;
        combos->HandleComboCounter();
        EXPECT_EQ(ball->type, c.loaded) << c.count << (c.chakraWaiting ? " while the chakra ball waits" : "");
        EXPECT_EQ(combos->comboCounter, 0);
        Again();
    }
}

// ---- chakra meter ----

class ChakraMeter : public BoosterRules {
protected:
    ChakraStone* stone = nullptr;
    void MakeStone(float percentPerBall) {
        BuildStill({20000});
        stone = engine::GameObject::Create("Stone")->AddComponent<ChakraStone>();
        stone->chakraIncreaseAmount = percentPerBall;
    }
    // Steps the stone directly instead of running engine frames, so the number given is exactly
    // the number of steps the meter takes.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) stone->Step();
    }
};

TEST_F(ChakraMeter, AGainIsAddedWholeOverFifteenFrames) {
    MakeStone(5);
    stone->OnBallsDestroyed(4);  // 4 balls of 5 % each
    EXPECT_EQ(stone->currentState, State::Filling);
    // Four balls of 5 % make 0.2. After fourteen steps the meter must still be short of it and the
    // fifteenth must land on it, which catches a fill that ends one step early. The five steps
    // after that show that nothing more is added.
    Frames(14);
    EXPECT_LT(stone->currentProgress, 0.2f);
    Frames(1);
    EXPECT_NEAR(stone->currentProgress, 0.2f, 1e-5) << "all fifteen steps";
    EXPECT_EQ(stone->currentState, State::NoMove);
    Frames(5);
    EXPECT_NEAR(stone->currentProgress, 0.2f, 1e-5);
}

TEST_F(ChakraMeter, GainsThatOverlapAddUp) {
    struct Case {
        const char* what;
        int gapFrames;
    };
    // The second gain arrives either in the middle of the first fill or before it has begun. Both
    // must end at 4 * 5 % + 2 * 5 % = 30 %, and 40 frames outlast two fills of fifteen frames run
    // one after the other.
    for (const Case& c : {Case{"a second report five frames later", 5}, Case{"two reports in one tick", 0}}) {
        MakeStone(5);
        stone->OnBallsDestroyed(4);
        Frames(c.gapFrames);
        stone->OnBallsDestroyed(2);
        Frames(40);
        EXPECT_NEAR(stone->currentProgress, 0.3f, 1e-5) << c.what << ": no gain is lost";
        Again();
    }
}

TEST_F(ChakraMeter, FullLoadsTheBallLocksTheBarAndEmptiesAfterTheShot) {
    MakeStone(50);
    int fulls = 0;
    auto c = ChakraStone::OnChakraFull.Connect([&] { ++fulls; });
    // Three balls of 50 % ask for 150 %, so the meter has to be cut off at 1 and the full event
    // raised once.
    stone->OnBallsDestroyed(3);
    Frames(15);
    EXPECT_EQ(fulls, 1);
    EXPECT_EQ(stone->currentState, State::WaitingForShot);
    EXPECT_NEAR(stone->currentProgress, 1, 1e-5) << "the meter stops at full";
    EXPECT_FALSE(BoosterManager::Instance()->IsBoosterBarUsable());
    stone->OnBallsDestroyed(3);
    EXPECT_EQ(stone->gainedChakraAmount, 0) << "a gain while the ball waits is ignored";
    // Set by hand in place of a real shot. The next step only turns the stone to emptying; three
    // further steps bring it to zero, and the cooldown outlasts them, so the gain at the end is
    // refused although the meter is empty.
    stone->chakraBallShot = true;
    Frames(1);
    EXPECT_EQ(stone->currentState, State::Emptying);
    EXPECT_TRUE(stone->onCooldown);
    Frames(3);
    EXPECT_EQ(stone->currentState, State::NoChakra) << "empty after three frames";
    EXPECT_EQ(stone->currentProgress, 0);
    stone->OnBallsDestroyed(3);
    EXPECT_EQ(stone->gainedChakraAmount, 0) << "the stone rests after the shot";
}

}  // namespace
}  // namespace chaintest
