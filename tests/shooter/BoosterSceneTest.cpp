// Boosters and power-ups in a running level scene: each is used once on a shipped level, and the test
// watches its effect on the chains, the stock and the events it raises.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "chain/WTextureResources.h"
#include "engine/Engine.h"
#include "engine/core/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/player/PlayerStatsData.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/WLevelTimer.h"
#include "shooter/BoosterManager.h"
#include "shooter/ChakraStone.h"
#include "shooter/PowerUpSchedule.h"
#include "shooter/RollableFlyingBall.h"
#include "shooter/WBallExplosionCommon.h"
#include "shooter/WBooster1Ball.h"
#include "shooter/WBooster2BallExplosion.h"
#include "shooter/WBooster3BallExplosion.h"
#include "shooter/WBooster3Bomb.h"
#include "shooter/WBoosterLightningFlash.h"
#include "shooter/WThunderBallBooster.h"
#include "shooter/WLevelEffects.h"
#include "shooter/WShooter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WatchedTutorials.h"

namespace {

using Tansy::GameLogic::Booster;
using Tansy::GameLogic::BoosterManager;
using Tansy::GameLogic::GameFlowManager;
using Tansy::GameLogic::PowerUpSchedule;
using Flow = GameFlowManager::GameFlow;

// The listeners are connected before a level loads, so toggles and reports are collected from its
// first frame. The three pointers are filled by Play and belong to the level it loaded, so a test
// has to call it before using them.
class BoosterScene : public tansy::test::EngineFixture {
protected:
    WShooter* shooter = nullptr;
    WMain* main = nullptr;
    BoosterManager* boosters = nullptr;
    std::vector<bool> barToggles;
    std::map<int, int> removedByKind;  // destruction reports: kind -> balls
    engine::Connection barConnection, reportConnection;

    void SetUp() override {
        EngineFixture::SetUp();
        tansy::test::WatchGameplayTutorials();
        barConnection = BoosterManager::OnBoosterBarToggled.Connect([this](bool on) { barToggles.push_back(on); });
        reportConnection = WLevelEffects::OnBallsDestroyed.Connect(
            [this](int kind, int count, engine::Vector3) { removedByKind[kind] += count; });
    }
    void TearDown() override {
        // The listeners capture this fixture and come off first, before the clearing below could
        // reach them. The boosters, pools, services and level statics are shared by the whole
        // process, so a level's leftovers would otherwise show up in the next test.
        barConnection.Disconnect();
        reportConnection.Disconnect();
        WGameSettings::ResetActivatedBoosters();
        engine::Settings::Set("dev.level", 0);
        engine::World::Clear();
        WBallPool::Initialize();
        WLevelServices::ClearAll();
        WChainEffects::ClearAll();
        WMain::ResetLevelStatics();
        Tansy::Data::GameData::Reset();
        EngineFixture::TearDown();
    }

    // Loads the level and plays until the opening roll-in is over and the shooter may fire.
    void Play(int levelNumber) {
        // The level number has to be set before the scene loads, as the scene is the same for all
        // levels. The instances are looked up two frames later.
        engine::Settings::Set("dev.level", levelNumber);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
        StepFrames(2);
        shooter = WShooter::Instance();
        main = WMain::Instance();
        boosters = engine::FindObjectOfType<BoosterManager>();
        ASSERT_NE(boosters, nullptr) << "the level scene has its booster manager";
        // At most 1800 frames, or 30 s of play, are spent on the roll-in. CanShoot is asked before
        // each step, so no frame is wasted once the shooter is ready.
        for (int i = 0; i < 60 * 30 && !shooter->CanShoot(); ++i) Step();
        ASSERT_TRUE(shooter->CanShoot());
    }

    // Runs frames until done() or the frame budget is spent; true when done.
    bool StepUntil(const std::function<bool()>& done, int frames = 60 * 10) {
        // The condition is tested before the first step, so one that already holds returns without
        // running a frame. A test that waits for something to end must therefore first make sure
        // that it has begun. The last test after the loop covers the final step.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // A snapshot, path after path, each from the rear towards the hole, so back() is the
    // front-most ball of the last path that has any. Popped balls go back to the pool and are not
    // deleted, which is why tests can still ask a saved pointer whether it is InPool.
    static std::vector<WBall*> Balls() {
        std::vector<WBall*> out;
        for (WLevelPath* p : WMain::LevelPaths())
            if (p->chainOfAllBalls)
                for (WBall* b : p->chainOfAllBalls->GetAllBalls()) out.push_back(b);
        return out;
    }
    static int CountOf(WBallType kind) {
        auto balls = Balls();
        return static_cast<int>(std::count_if(balls.begin(), balls.end(), [&](WBall* b) { return b->type == kind; }));
    }
    // Balls of a kind in the level's record of destroyed balls.
    int Counted(WBallType kind) const {
        const auto& all = main->stats.allDestroyedBalls;
        return static_cast<int>(std::count(all.begin(), all.end(), kind));
    }
    static int Stock(Booster b) { return Tansy::PlayerStatsData::Instance().GetBoosterAmount(b); }
    // Turns an absolute amount into the difference that UpdateBoosterAmount expects: with 5 in
    // stock and 3 wanted it passes -2.
    static void SetStock(Booster b, int n) { BoosterManager::UpdateBoosterAmount(b, n - Stock(b)); }
};

TEST_F(BoosterScene, SmasherCrushesTheBallsNearestTheHoleAndLocksTheBarWhileItRuns) {
    Play(2);
    SetStock(Booster::Smasher, 3);
    const auto before = Balls();
    // Both lists are taken before the activation, because the crushed balls are gone from the
    // chains afterwards and could no longer be found there.
    const std::vector<WBall*> targets = BoosterManager::SmasherTargets();
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.back(), before.back()) << "the front-most ball is crushed";

    ASSERT_TRUE(boosters->ActivateBooster(Booster::Smasher, false));
    EXPECT_EQ(Stock(Booster::Smasher), 2);
    EXPECT_FALSE(boosters->IsBoosterBarUsable());
    EXPECT_EQ(barToggles, std::vector<bool>{false});
    EXPECT_TRUE(shooter->boosterBlocking);
    EXPECT_FALSE(boosters->ActivateBooster(Booster::Smasher, false)) << "a running Smasher is not started twice";
    EXPECT_EQ(Stock(Booster::Smasher), 2);

    // The bar unlocks only when the effect has run to its end. The balls are checked one frame
    // later, when their removal from the chains is through as well.
    ASSERT_TRUE(StepUntil([&] { return boosters->IsBoosterBarUsable(); }));
    EXPECT_EQ(barToggles, (std::vector<bool>{false, true}));
    EXPECT_FALSE(shooter->boosterBlocking);
    Step();
    for (WBall* t : targets) EXPECT_TRUE(t->InPool) << "every crushed ball left its chain";
    EXPECT_EQ(removedByKind[WRechainer::BOOSTER], static_cast<int>(targets.size()));
}

TEST_F(BoosterScene, ThunderboltLoadsAFireBallThatBurnsThroughTheChain) {
    Play(2);
    SetStock(Booster::Thunderbolt, 1);
    const WBallType loaded = shooter->currentBallToShoot->type;
    ASSERT_TRUE(boosters->ActivateBooster(Booster::Thunderbolt, false));
    EXPECT_EQ(Stock(Booster::Thunderbolt), 0);
    EXPECT_EQ(shooter->currentBallToShoot->type, WBallType::ball_thunderbolt);
    EXPECT_EQ(boosters->previousBallToShoot, loaded);
    EXPECT_EQ(GameFlowManager::GF(), Flow::STANDING) << "the chains wait for the shot";
    EXPECT_TRUE(boosters->thunderBoltGO && boosters->currentArrow);
    EXPECT_TRUE(shooter->CanShoot()) << "the fire ball is the shooter's ball";

    const auto balls = Balls();
    const int before = static_cast<int>(balls.size());
    // The aim is at a ball in the middle of the list, so the fire ball has chain in front of it to
    // burn through. The shot releases the chains, which stood still from the moment the booster
    // was loaded.
    shooter->SetRotationTowardsWorld(engine::Vector2(balls[balls.size() / 2]->Position()));
    ASSERT_TRUE(shooter->ShotCurentBall());
    EXPECT_FALSE(boosters->currentArrow) << "the arrow leaves with the shot";
    EXPECT_EQ(GameFlowManager::GF(), Flow::FORWARD);
    ASSERT_TRUE(StepUntil([&] { return !boosters->IsRunning(Booster::Thunderbolt); }));
    EXPECT_LT(static_cast<int>(Balls().size()), before) << "the fire ball burnt balls on its way";
    EXPECT_FALSE(main->shooterFlyingBall) << "it never joins a chain";
    EXPECT_FALSE(boosters->currentVacuum);
    EXPECT_TRUE(boosters->IsBoosterBarUsable());
}

TEST_F(BoosterScene, ACancelledThunderboltGivesTheBallBackAndTakesItsArrow) {
    Play(2);
    const WBallType loaded = shooter->currentBallToShoot->type;
    ASSERT_TRUE(boosters->ActivateBooster(Booster::Thunderbolt, true));
    // A reference is kept because the manager drops its own when it cancels. This one turns empty
    // when the arrow is really destroyed, and the step below gives that its frame.
    engine::Ref<engine::GameObject> arrow = boosters->currentArrow;
    ASSERT_TRUE(arrow);
    boosters->DeactivateAllBoosters();
    Step();
    EXPECT_EQ(shooter->currentBallToShoot->type, loaded);
    EXPECT_FALSE(arrow) << "no arrow stays on screen";
    EXPECT_FALSE(boosters->IsRunning(Booster::Thunderbolt));
}

TEST_F(BoosterScene, SuperstormPullsHalfTheBallsIntoTheMixerWhileTheLevelIsPaused) {
    Play(2);
    SetStock(Booster::Superstorm, 2);
    const int before = static_cast<int>(Balls().size());
    ASSERT_TRUE(boosters->ActivateBooster(Booster::Superstorm, false));
    EXPECT_EQ(Stock(Booster::Superstorm), 1);
    Step();
    // The pause is confirmed before the wait for its end. Without that check a mixer that never
    // paused the level would pass the wait at once.
    EXPECT_TRUE(WMain::isGamePaused);
    EXPECT_TRUE(main->TimerInstance().SpecialBlock) << "the booster clock stands still";
    ASSERT_TRUE(StepUntil([&] { return !WMain::isGamePaused; }));
    EXPECT_FALSE(shooter->boosterBlocking);
    Step();
    // Half is rounded down: of 41 balls 20 go into the mixer and 21 stay. The reports must add up
    // to the same 20.
    EXPECT_EQ(static_cast<int>(Balls().size()), before - before / 2);
    EXPECT_EQ(removedByKind[WRechainer::BOOSTER], before / 2);
    ASSERT_TRUE(StepUntil([&] { return boosters->IsBoosterBarUsable(); }));
    EXPECT_FALSE(boosters->currentMixer);
    EXPECT_EQ(engine::GameObject::Find("FakeBall"), nullptr) << "the fake balls are gone";
}

TEST_F(BoosterScene, TickedPreLevelBoostersTurnBallsIntoBoosterBallsOnceTheRollInHasSlowed) {
    // Stock and ticks are set before Play, because the level uses them up while the chains roll
    // in. Each booster starts at two and must end at one, with its tick cleared so that the next
    // level does not use it again.
    SetStock(Booster::Bomb, 2);
    SetStock(Booster::ColorMist, 2);
    SetStock(Booster::ColorBomb, 2);
    WGameSettings::ActivatedPreLevelBoosters = {true, true, true};
    int setups = 0;
    auto c = BoosterManager::OnPreLevelBoostersSetup.Connect([&] { ++setups; });
    Play(2);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(CountOf(WBallType::ball_bomb), 1);
    EXPECT_EQ(CountOf(WBallType::ball_color_mist), 1);
    EXPECT_EQ(CountOf(WBallType::ball_rainbow), 1);
    for (Booster b : {Booster::Bomb, Booster::ColorMist, Booster::ColorBomb}) EXPECT_EQ(Stock(b), 1);
    EXPECT_EQ(WGameSettings::ActivatedPreLevelBoosters, (std::array<bool, 3>{false, false, false}));
}

TEST_F(BoosterScene, ABoosterWithNoBallToTakeIsNotSpent) {
    Play(2);
    SetStock(Booster::Bomb, 1);
    // Every ball is already something no booster may take.
    for (WBall* b : Balls()) b->type = WBallType::skull_ball;
    EXPECT_FALSE(boosters->ActivateBooster(Booster::Bomb, false));
    EXPECT_EQ(Stock(Booster::Bomb), 1);
}

TEST_F(BoosterScene, BombSendsFragmentsThatBlowUpWhereTheyLand) {
    Play(2);
    WBall* bomb = boosters->ConvertRandomBallToBooster(WBallType::ball_bomb, false, nullptr);
    ASSERT_NE(bomb, nullptr);
    WBall* shot = shooter->currentBallToShoot.Get();
    // The shooter lets go of its ball before the hit is reported, as after a real shot. The hit
    // puts that ball back in the pool, so the shooter must not still hold it.
    shooter->currentBallToShoot.Reset();
    boosters->OnBoosterBallHit(WBallType::ball_bomb, *shot, *bomb, true);
    EXPECT_TRUE(shot->InPool) << "a direct hit spends the shot";
    const int fragments = CountOf(WBallType::ball_bomb_fragment);
    EXPECT_GE(fragments, 1);
    EXPECT_LE(fragments, 5);
    // Waits for the fragments and the bomb alike, since the bomb ball may outlast them. The
    // removals are then summed over three kinds, because only the fact that balls went matters
    // here, not how they were reported.
    ASSERT_TRUE(StepUntil([&] { return CountOf(WBallType::ball_bomb_fragment) == 0 && CountOf(WBallType::ball_bomb) == 0; }));
    EXPECT_GT(removedByKind[WRechainer::MATCH3] + removedByKind[WRechainer::SPECIAL] + removedByKind[WRechainer::BOOSTER], 0);
}

TEST_F(BoosterScene, ColourMistRecoloursThreeBallsEachSideInTheShotsColour) {
    Play(2);
    auto balls = Balls();
    ASSERT_GE(balls.size(), 9u);
    // With nine balls k is 4, so the places checked run from 1 to 7 and k - 4 is place 0: the
    // fewest balls the test asks for still hold them all. The seven places include the mist
    // itself.
    const size_t k = balls.size() / 2;
    WBall* mist = balls[k];
    mist->type = WBallType::ball_color_mist;
    boosters->AddBoosterTypeFX(*mist);
    WBall* shot = shooter->currentBallToShoot.Get();
    shooter->currentBallToShoot.Reset();
    // The colour is given by hand, so that the result does not hang on what the shooter happened
    // to load.
    shot->type = WBallType::purple;
    const WBallType outside = balls[k - 4]->type;
    boosters->OnBoosterBallHit(WBallType::ball_color_mist, *shot, *mist, true);
    EXPECT_TRUE(shooter->boosterBlocking);
    ASSERT_TRUE(StepUntil([&] { return !shooter->boosterBlocking; }));
    for (size_t i = k - 3; i <= k + 3; ++i) EXPECT_EQ(balls[i]->type, WBallType::purple) << "place " << i;
    EXPECT_EQ(balls[k - 4]->type, outside) << "the fourth ball away keeps its colour";
    EXPECT_EQ(GameFlowManager::GF(), Flow::FORWARD);
}

TEST_F(BoosterScene, RainbowPopsEveryBallOfTheShotsColourAndCountsEachOnce) {
    Play(2);
    WBall* rainbow = boosters->ConvertRandomBallToBooster(WBallType::ball_rainbow, false, nullptr);
    ASSERT_NE(rainbow, nullptr);
    WBall* shot = shooter->currentBallToShoot.Get();
    shooter->currentBallToShoot.Reset();
    // The colour is taken from an end of the chain, the front of the list unless the rainbow
    // itself stands there. That way at least one ball in the chains has it.
    WBall* other = Balls().front() == rainbow ? Balls().back() : Balls().front();
    const WBallType colour = other->type;
    shot->type = colour;
    std::vector<WBall*> targetBalls;
    // Collected before the hit, since the chains move and lose balls while the effect runs. The
    // shot has the colour too but is in no chain, so it is not among the targets and must not be
    // in the count.
    for (WBall* b : Balls())
        if (b->type == colour) targetBalls.push_back(b);
    const int targets = static_cast<int>(targetBalls.size());
    ASSERT_GT(targets, 1);
    boosters->OnBoosterBallHit(WBallType::ball_rainbow, *shot, *rainbow, true);
    ASSERT_TRUE(StepUntil([&] { return !shooter->boosterBlocking; }));
    Step();
    for (WBall* b : targetBalls) EXPECT_TRUE(b->InPool) << "every ball of the colour at the hit popped";
    EXPECT_EQ(CountOf(WBallType::ball_rainbow), 0);
    // With five targets the reports must add up to 5. Reporting the total so far at each pop would
    // give 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_EQ(removedByKind[WRechainer::BOOSTER], targets) << "n targets report n, not a running sum";
}

// ---- chakra ----

TEST_F(BoosterScene, ALevelWithoutChakraHasNoStone) {
    Play(2);
    Step();
    EXPECT_EQ(engine::FindObjectOfType<Tansy::ChakraStone>(), nullptr);
}

TEST_F(BoosterScene, ChakraStoneFillsLoadsItsBallAndEmptiesAfterTheShot) {
    // Capturing starts before the level loads, so animator messages from the loading are caught as
    // well.
    tansy::test::LogCapture log;
    Play(10);
    auto* stone = engine::FindObjectOfType<Tansy::ChakraStone>();
    ASSERT_NE(stone, nullptr);
    using State = Tansy::ChakraStone::ChakraState;
    WLevelEffects::OnBallsDestroyed.Invoke(0, 13, {});  // 13 balls of 4 % each
    // 13 * 4 % is 52 % and 12 * 4 % is 48 %, so neither report fills the meter alone and together
    // they reach exactly 100 %. Losing one of two reports in the same tick would leave the stone
    // short and the wait below would fail.
    WLevelEffects::OnBallsDestroyed.Invoke(2, 12, {});  // and 12 more in the same tick: full
    ASSERT_TRUE(StepUntil([&] { return stone->currentState == State::WaitingForShot; }, 60));
    EXPECT_FALSE(boosters->IsBoosterBarUsable()) << "the bar locks while the chakra ball is loaded";
    ASSERT_TRUE(StepUntil([&] { return shooter->currentBallToShoot && shooter->currentBallToShoot->type == WBallType::chakra_ball; }));
    EXPECT_FALSE(shooter->ReplaceBallForShootAndCurrentBall()) << "the chakra ball is not swapped away";
    const auto balls = Balls();
    const int before = static_cast<int>(balls.size());
    shooter->SetRotationTowardsWorld(engine::Vector2(balls[balls.size() / 2]->Position()));
    ASSERT_TRUE(StepUntil([&] { return shooter->CanShoot(); }));
    ASSERT_TRUE(shooter->ShotCurentBall());
    // The bar was locked when the ball was loaded and stays so during its flight, so its unlocking
    // marks the end of the blast. The frame after it lets the removed balls leave the lists before
    // they are counted.
    ASSERT_TRUE(StepUntil([&] { return boosters->IsBoosterBarUsable(); })) << "the bar unlocks when the ball has gone off";
    Step();
    EXPECT_EQ(stone->currentState, State::NoChakra);
    EXPECT_LT(static_cast<int>(Balls().size()), before) << "the chakra ball blew up the balls where it landed";
    EXPECT_TRUE(stone->onCooldown);
    EXPECT_EQ(main->stats.destroyerBallType, WBallType::chakra_ball);
    // The stone's and the screen shade's animators know every value the stone hands them.
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("Animator"), std::string::npos) << line;
}

// ---- started directly (nothing in the game calls these yet) ----

TEST_F(BoosterScene, TheDirectStartsRunEachBoosterBallsEffectOnce) {
    Play(2);
    struct Case {
        const char* what;
        WBallType kind;
        // A plain function pointer is enough, as the lambdas in the table capture nothing and get
        // the manager and both balls as arguments.
        void (*start)(BoosterManager&, WBall&, WBall&);
    };
    const Case cases[] = {
        {"bomb", WBallType::ball_bomb, [](BoosterManager& m, WBall& s, WBall& b) { m.OnBombBoosterHit(s, b, true); }},
        {"rainbow", WBallType::ball_rainbow, [](BoosterManager& m, WBall& s, WBall& b) { m.OnRainbowBombHit(s, b, true); }},
        {"colour mist", WBallType::ball_color_mist,
         [](BoosterManager& m, WBall& s, WBall& b) { m.OnColorMistHit(s, b, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StepUntil([&] { return shooter->CanShoot(); }));
        WBall* ball = boosters->ConvertRandomBallToBooster(c.kind, false, nullptr);
        ASSERT_NE(ball, nullptr);
        WBall* shot = shooter->currentBallToShoot.Get();
        shooter->currentBallToShoot.Reset();
        c.start(*boosters, *shot, *ball);
        EXPECT_TRUE(shot->InPool) << "a direct hit spends the shot";
        // A second shot at a ball whose effect runs is spent without starting it again.
        WBall* second = WBallPool::InstanceShooter().Remove();
        second->type = WBallType::red;
        c.start(*boosters, *second, *ball);
        EXPECT_TRUE(second->InPool);
        // Both conditions are needed before the next case: the booster ball must be gone and the
        // shooter free again, or the next effect would start inside this one.
        ASSERT_TRUE(StepUntil([&] { return CountOf(c.kind) == 0 && !shooter->boosterBlocking; }));
        // The case took the shooter's ball away, and the next one waits for CanShoot and then
        // reads the loaded ball, so a new one has to be made here.
        shooter->CreateBallForShooter();
    }
}

TEST_F(BoosterScene, AnInsertedBallLeadsTheChainInFrontOfItsNeighbour) {
    Play(2);
    WLevelPath* path = WMain::LevelPaths().front();
    auto balls = path->chainOfAllBalls->GetAllBalls();
    ASSERT_GE(balls.size(), 6u);
    WBall* nextTo = balls[balls.size() / 2];
    // The list runs towards the hole, so the next index is the ball in front. The new ball has to
    // come between these two.
    WBall* ahead = balls[balls.size() / 2 + 1];
    const int created = main->ballsCreated;

    WBall* ball = boosters->InsertBallRandomly(WBallType::ball_color_mist, 0, *nextTo);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->type, WBallType::ball_color_mist);
    EXPECT_TRUE(ball->colorMistSlot) << "it wears its booster look";
    EXPECT_EQ(ball->ballState, WBall::BallState::INPATH);
    // It starts a single path position ahead of its neighbour, almost on top of it, and does not
    // yet have the room of a whole ball. The chain is split at this place: the new ball becomes
    // the first of the front part, and the rear part is marked as inserting.
    EXPECT_EQ(ball->positionInPath, nextTo->positionInPath + 1);
    EXPECT_EQ(ball->Position().z, -3);
    EXPECT_EQ(main->ballsCreated, created + 1);
    EXPECT_TRUE(nextTo->myChain->insertingRight);
    EXPECT_EQ(ball->myChain.get(), ahead->myChain.get()) << "it leads the part in front of its neighbour";
    EXPECT_NE(ball->myChain.get(), nextTo->myChain.get());
    EXPECT_EQ(ball->myChain->FirstBall(), ball);
    auto after = path->chainOfAllBalls->GetAllBalls();
    ASSERT_EQ(after.size(), balls.size() + 1);
    auto at = std::find(after.begin(), after.end(), nextTo);
    ASSERT_NE(at + 1, after.end());
    EXPECT_EQ(*(at + 1), ball);
    EXPECT_EQ(*(at + 2), ahead);

    // The chain makes room for it and closes over it again.
    ASSERT_TRUE(StepUntil([&] { return !nextTo->myChain->insertingRight && nextTo->myChain == ball->myChain; }));
    Step();
    EXPECT_EQ(ball->positionInPath - nextTo->positionInPath, WMain::GetBallSizeInPath());
    EXPECT_EQ(ahead->positionInPath - ball->positionInPath, WMain::GetBallSizeInPath());

    // A neighbour that is not in that path's chains takes no ball from the pool.
    WBall* loose = WBallPool::InstancePath().Remove();
    WBallPool::InstancePath().Add(loose);
    const int countBefore = path->chainOfAllBalls->CountOfBalls();
    tansy::test::LogCapture log;
    EXPECT_EQ(boosters->InsertBallRandomly(WBallType::ball_bomb, 0, *loose), nullptr);
    EXPECT_EQ(boosters->InsertBallRandomly(WBallType::ball_bomb, 7, *nextTo), nullptr) << "no such path";
    EXPECT_EQ(path->chainOfAllBalls->CountOfBalls(), countBefore);
    EXPECT_TRUE(log.Contains("InsertBallRandomly"));
}

TEST_F(BoosterScene, TheChakraBallSlidesOntoTheShootersBall) {
    Play(10);
    auto* stone = engine::FindObjectOfType<Tansy::ChakraStone>();
    ASSERT_NE(stone, nullptr);
    auto* go = engine::GameObject::Create("ChakraBall");
    go->AddComponent<Tansy::ChakraBall>();
    go->transform()->SetPosition({-3, 2, 0});
    stone->chakraBombInstance = go->GetComponent<Tansy::ChakraBall>();
    WBall* current = shooter->currentBallToShoot.Get();
    std::vector<engine::GameObject*> looks;
    // At most the first two children are noted, and before the slide begins, because the chakra
    // ball becomes a child of the same ball at its end. Noted later, it could be mistaken for one
    // of the looks that must be hidden.
    for (int i = 0; i < std::min(2, current->transform()->childCount()); ++i)
        looks.push_back(current->transform()->GetChild(i)->gameObject());

    stone->StartRoutine(stone->LerpChakraIntoShooter());
    Step();
    EXPECT_TRUE(shooter->boosterBlocking) << "the shooter waits while the ball slides in";
    // During the slide the ball is held at depth -8. On arrival it becomes a child of the
    // shooter's ball and its place is measured from there, one unit in front of it.
    EXPECT_EQ(go->transform()->position().z, -8);
    ASSERT_TRUE(StepUntil([&] { return !shooter->boosterBlocking; }, 60));
    EXPECT_EQ(current->type, WBallType::chakra_ball);
    EXPECT_EQ(go->transform()->parent(), current->transform());
    EXPECT_EQ(go->transform()->localPosition, (engine::Vector3{0, 0, -1}));
    for (engine::GameObject* look : looks) EXPECT_FALSE(look->activeSelf()) << look->name;
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(BoosterScene, AFlyingGemHeadsForItsBallAndGoesWithIt) {
    Play(2);
    // Taken from the pool and put in no chain, so nothing moves it and the distance changes only
    // by the gem's own flight.
    WBall* target = WBallPool::InstancePath().Remove();
    target->transform()->SetPosition({4, 3, 0});
    auto* go = engine::GameObject::Create("Gem");
    go->transform()->SetPosition({-4, -3, 0});
    auto* gem = go->AddComponent<RollableFlyingBall>();
    gem->speedrange = {1.5f, 2.5f};
    gem->FlyToBall = target;
    engine::Ref<engine::GameObject> gemObject(go);
    Step();
    EXPECT_GE(gem->speedMulitpiler, 1.5f);
    EXPECT_LE(gem->speedMulitpiler, 2.5f);
    const float stride = gem->speedMulitpiler * RollableFlyingBall::stepPerTick;
    auto distance = [&] {
        const engine::Vector3 a = go->transform()->position(), b = target->Position();
        return std::hypot(b.x - a.x, b.y - a.y);
    };
    float last = distance();
    for (int i = 0; i < 60 && distance() > 0; ++i) {
        Step();
        // A single frame may contain two fixed ticks, hence two strides. The small extra covers
        // rounding.
        EXPECT_LE(last - distance(), 2 * stride + 1e-4f) << "one stride a fixed tick";
        last = distance();
    }
    EXPECT_NEAR(distance(), 0, 1e-4f) << "it lands on its ball, never past it";
    // From (-4, -3) to (4, 3) the way is 8 across and 6 up, 10 units long, which makes an angle of
    // about 36.9 degrees. The gem must keep it after landing, where the remaining way is zero and
    // gives no direction.
    EXPECT_NEAR(go->transform()->rotation(), std::atan2(6.f, 8.f) * 180 / 3.14159265f, 0.01f) << "it faces its ball";
    StepFrames(5);
    EXPECT_NEAR(distance(), 0, 1e-4f) << "and stays on it";
    WBallPool::InstancePath().Add(target);
    StepFrames(3);
    EXPECT_FALSE(gemObject) << "its ball went back to the pool, so the gem is gone";
}

// ---- the older HUD's booster balls (only scene data attaches them) ----

TEST_F(BoosterScene, TheLightningBallZapsEverySecondBallAndGivesTheFlowBack) {
    Play(2);
    const auto before = Balls();
    auto* go = engine::GameObject::Create("LightningBall");
    auto* lightning = go->AddComponent<WBooster1Ball>();
    engine::Ref<engine::GameObject> ref(go);
    EXPECT_EQ(GameFlowManager::GF(), Flow::STANDING) << "the chains wait for the zap";
    lightning->ZapBalls();
    EXPECT_TRUE(WBallExplosionCommon::SpecialOn);
    EXPECT_EQ(Counted(WBallType::light_ball), 1);
    // Comparing each ball with the next proves the alternation without fixing which of the first
    // two is hit. Writing i + 1 on the left also keeps an empty list from wrapping around below
    // zero.
    for (size_t i = 0; i + 1 < before.size(); ++i)
        EXPECT_NE(before[i]->IsForDestroying, before[i + 1]->IsForDestroying) << "every second ball is zapped, place " << i;
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 60 * 2));
    for (WBall* b : before) {
        if (b->IsForDestroying) {
            EXPECT_TRUE(b->InPool) << "a zapped ball left its chain";
        }
    }
    EXPECT_FALSE(WBallExplosionCommon::SpecialOn);
    EXPECT_EQ(GameFlowManager::GF(), Flow::FORWARD);
}

TEST_F(BoosterScene, TheThunderBallBurnsItsConeAndPutsEverythingBack) {
    Play(2);
    auto* registry = WTextureResources::Instance();
    ASSERT_NE(registry, nullptr);
    auto* special = engine::GameObject::Create("Booster2Pops")->AddComponent<engine::ParticleSystem>();
    registry->booster2EmitterSystem = special;
    // Read before the object is activated, because activation puts the other system in its place.
    // DestroyME must bring exactly this one back.
    engine::ParticleSystem* normal = registry->mainBallBlowEmitterSystem.Get();

    auto* root = engine::GameObject::Create("ThunderBallRoot(Clone)");
    root->SetActive(false);
    auto* beam1 = engine::GameObject::Create("Beam1", root->transform());
    auto* beam2 = engine::GameObject::Create("Beam2", root->transform());
    auto* thunder = root->AddComponent<WThunderBallBooster>();
    thunder->sprite1 = beam1->transform();
    thunder->sprite2 = beam2->transform();
    root->SetActive(true);
    engine::Ref<engine::GameObject> ref(root);
    EXPECT_EQ(GameFlowManager::GF(), Flow::STANDING);
    // The two beams stand 22.5 degrees to either side of -90, so together they open 45 degrees
    // about that direction.
    EXPECT_EQ(beam1->transform()->localRotation, -112.5f);
    EXPECT_EQ(beam2->transform()->localRotation, -67.5f);
    EXPECT_EQ(registry->mainBallBlowEmitterSystem.Get(), special) << "its balls pop with its own particles";

    // Aimed at one ball, the cone takes it and leaves a ball well off the aim.
    auto balls = Balls();
    WBall* aimed = balls[balls.size() / 2];
    shooter->SetRotationTowardsWorld(engine::Vector2(aimed->Position()));
    thunder->DestroyAngle();
    EXPECT_TRUE(aimed->IsForDestroying);
    EXPECT_EQ(Counted(WBallType::thunder_ball), 1);
    // The cone opens about the line from the shooter through its loaded ball; the turn of its sides is
    // taken in radians, as the chain engine's sweeps take every angle, so its 10 opens it about 33 degrees.
    const engine::Vector3 from = WLevelServices::Shooter()->Position(), through = shooter->currentBallToShoot->Position();
    const float aim = std::atan2(through.y - from.y, through.x - from.x);
    int inside = 0, outside = 0;
    for (WBall* b : balls) {
        float off = std::atan2(b->Position().y - from.y, b->Position().x - from.x) - aim;
        // The remainder brings the difference of two angles into half a turn either way before its
        // size is taken. A ball at 170 degrees with the aim at -170 is 340 apart by subtraction,
        // but only 20 off the aim.
        off = std::abs(std::remainder(off, 2 * 3.14159265f)) * 180 / 3.14159265f;
        // 10 radians are about 573 degrees, which is 33 past one and a half turns, so the cone's
        // edge lies there. Balls from 30 to 36 degrees are not judged, as rounding could put them
        // on either side.
        if (off < 30) {
            ++inside;
            EXPECT_TRUE(b->IsForDestroying) << off << " degrees off the aim";
        } else if (off > 36) {
            ++outside;
            EXPECT_FALSE(b->IsForDestroying) << off << " degrees off the aim";
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);

    // Set by hand so that the check after DestroyME sees it being cleared; otherwise it might have
    // been false all along.
    shooter->boosterBlocking = true;
    thunder->DestroyME();
    EXPECT_EQ(registry->mainBallBlowEmitterSystem.Get(), normal);
    EXPECT_FALSE(shooter->boosterBlocking);
    EXPECT_EQ(GameFlowManager::GF(), Flow::FORWARD);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(BoosterScene, TheBombBallBlowsUpAtTheShotOrEndsWhenItLeavesTheScreen) {
    Play(2);
    // Blown up by its animation where the shot is.
    auto balls = Balls();
    WBall* at = balls[balls.size() / 2];
    WBall* shot = shooter->currentBallToShoot.Get();
    shooter->currentBallToShoot.Reset();
    // The shot is put right on a chain ball and marked as the one in flight, which is the state
    // the bomb finds after a real collision. The blast then has its centre at that ball.
    shot->transform()->SetPosition(at->Position());
    shot->ballState = WBall::BallState::FLYING;
    main->shooterFlyingBall = shot;
    auto* bombObject = engine::GameObject::Create("MegaZibbaBombBall", shot->transform());
    auto* bomb = bombObject->AddComponent<WBooster3Bomb>();
    engine::Ref<engine::GameObject> bombRef(bombObject);
    EXPECT_EQ(GameFlowManager::GF(), Flow::STANDING);
    WMain::isGamePaused = true;  // the collision pauses the level for the blast
    // Gathered before the blast, from the positions at that moment. The later check goes over all
    // balls in both directions: those within 2.5 units must be marked and those beyond must not.
    std::vector<WBall*> inBlast;
    for (WBall* b : balls)
        if (std::hypot(b->Position().x - at->Position().x, b->Position().y - at->Position().y) < 2.5f) inBlast.push_back(b);
    bomb->DestroyBalls();
    EXPECT_TRUE(shot->InPool) << "the shot is spent";
    EXPECT_FALSE(main->shooterFlyingBall);
    EXPECT_FALSE(WMain::isGamePaused);
    EXPECT_EQ(bombObject->transform()->parent(), nullptr) << "it stays where it blew up";
    EXPECT_EQ(Counted(WBallType::fire_ball), 1);
    ASSERT_FALSE(inBlast.empty());
    for (WBall* b : balls) EXPECT_EQ(b->IsForDestroying, std::find(inBlast.begin(), inBlast.end(), b) != inBlast.end());
    bomb->DestroyMe();
    EXPECT_EQ(GameFlowManager::GF(), Flow::FORWARD);
    Step();
    EXPECT_FALSE(bombRef);

    // A bomb ball that leaves the screen without touching a chain counts one and ends.
    auto* lost = engine::GameObject::Create("MegaZibbaBombBall");
    lost->AddComponent<WBooster3Bomb>();
    // Far above the screen and with no shot as its parent, so the bomb can only end by leaving.
    // The record then holds two entries, one from the blast above and one from this ball.
    lost->transform()->SetPosition({0, 50, 0});
    engine::Ref<engine::GameObject> lostRef(lost);
    Step();
    Step();
    EXPECT_FALSE(lostRef);
    EXPECT_EQ(Counted(WBallType::fire_ball), 2);
    EXPECT_EQ(GameFlowManager::GF(), Flow::FORWARD);
}

TEST_F(BoosterScene, TheLightningFlashStandsAtTheBoltTargetAndTheThunderPopsFaceTheirRoot) {
    Play(2);
    engine::GameObject::Create("LightningBoltTarget")->transform()->SetPosition({2, 3, 0});
    auto* flashObject = engine::GameObject::Create("Flash");
    flashObject->SetActive(false);
    auto* sparks = engine::GameObject::Create("Sparks", flashObject->transform());
    auto* picture = engine::GameObject::Create("FlashPicture", flashObject->transform());
    auto* flash = flashObject->AddComponent<WBoosterLightningFlash>();
    flash->sparks = sparks->transform();
    flash->flash = picture->transform();
    flash->svici = "Prefabs/Boosters/RainbowBurst";
    flashObject->SetActive(true);
    engine::Ref<engine::GameObject> flashRef(flashObject);
    for (auto* part : {sparks, picture}) {
        EXPECT_EQ(part->transform()->position().x, 2) << part->name;
        EXPECT_EQ(part->transform()->position().y, 3) << part->name;
    }
    // Nothing of that name may exist beforehand, or the search after the flash ends could find an
    // older burst and prove nothing.
    ASSERT_EQ(engine::GameObject::Find("RainbowBurst(Clone)"), nullptr);
    flash->DestroyFlash();
    Step();
    EXPECT_FALSE(flashRef);
    auto* lights = engine::GameObject::Find("RainbowBurst(Clone)");
    ASSERT_NE(lights, nullptr) << "the closing lights";
    const engine::Vector3 ball = shooter->currentBallToShoot->Position();
    EXPECT_EQ(lights->transform()->position(), (engine::Vector3{ball.x, ball.y, -5.5f})) << "over the shooter's ball";

    // A ball the thunder ball pops takes its root's depth and turns its right side to it.
    engine::GameObject::Create("ThunderBallRoot(Clone)")->transform()->SetPosition({0, -2, -4});
    auto* popObject = engine::GameObject::Create("ThunderPop");
    popObject->transform()->SetPosition({3, 2, 0});
    auto* pop = popObject->AddComponent<WBooster2BallExplosion>();
    pop->OnEnabled2();
    EXPECT_EQ(popObject->transform()->localPosition.z, -4);
    Step();
    // From the pop at (3, 2) the root at (0, -2) lies 3 to the left and 4 down, so the angle is
    // atan2(-4, -3), about -126.9 degrees. Both signs are needed to get the right quarter.
    EXPECT_NEAR(popObject->transform()->rotation(), std::atan2(-4.f, -3.f) * 180 / 3.14159265f, 0.01f);
}

TEST_F(BoosterScene, TheBombsPopShowsTheMarbleOfItsColour) {
    auto* go = engine::GameObject::Create("Pop");
    auto* pop = go->AddComponent<WBooster3BallExplosion>();
    pop->fakeBall = go->AddComponent<engine::SpriteRenderer>();
    const char* names[] = {"red", "blue", "green", "yellow", "purple", "orange"};
    const char* files[] = {"ball_4_red", "ball_2_blue", "ball_3_green", "ball_1_yellow", "ball_5_purple", "ball_0_orange"};
    engine::Sprite* sprites[] = {&pop->ballRed, &pop->ballBlue, &pop->ballGreen, &pop->ballYellow, &pop->ballPurple, &pop->ballOrange};
    std::map<std::string, engine::Sprite> byName;
    // The three arrays go together by index, so their order must match: each name gets the sprite
    // that was loaded into the pop's field of the same colour.
    for (int i = 0; i < 6; ++i) byName[names[i]] = *sprites[i] = engine::Sprite::Load(std::string("Sprites/Balls/") + files[i]);
    const engine::Sprite kept = byName["kept"] = engine::Sprite::Load("Sprites/Balls/ball_6_pearl");
    for (auto& [name, sprite] : byName) ASSERT_TRUE(sprite.valid()) << name;
    struct Case {
        int kind;
        const char* sprite;  // "" cleared
    };
    for (const Case& c : {Case{142, "blue"}, Case{1, "red"}, Case{186, "orange"}, Case{125, "purple"}, Case{103, "green"},
                          Case{4, "yellow"}, Case{11, ""}, Case{603, ""}, Case{601, "kept"}, Case{0, "kept"}, Case{201, "kept"}}) {
        // The pearl is put back before each case. It is none of the six colours, so a kind that
        // leaves the picture alone can be told from one that sets it and from one that clears it.
        pop->fakeBall->sprite = kept;
        pop->SetFakeBallSprite(ToBallType(c.kind));
        EXPECT_TRUE(pop->fakeBall->sprite == byName[c.sprite]) << "kind " << c.kind << " shows " << c.sprite;
    }
}

// ---- power-ups ----

class PowerUpScene : public BoosterScene {
protected:
    // Makes a ball of path 0 carry the power and pops it as a match would.
    void PopPowerUp(const std::string& key) {
        auto* schedule = engine::FindObjectOfType<PowerUpSchedule>();
        ASSERT_NE(schedule, nullptr);
        auto balls = Balls();
        WBall* ball = nullptr;
        // The loop does not stop at the first match, so it ends on the last plain ball without a
        // power, the one furthest forward in the list.
        for (WBall* b : balls)
            if (WBall::IsPlainColour(ToInt(b->type)) && !WBall::IsPowerup(*b)) ball = b;
        ASSERT_NE(ball, nullptr);
        ASSERT_TRUE(schedule->CreatePowerUp(ball, key));
        EXPECT_TRUE(WBall::IsPowerup(*ball));
        // The ball is marked before the removal is announced, as the chains take out marked balls
        // when they handle it. The power then has up to ten frames to start; the result of the
        // wait is not checked here, so the callers test the active power themselves.
        ball->IsForDestroying = true;
        WRechainer::SomethingDestroyed(1, 0, 0, ball->Position());
        StepUntil([] { return PowerUpManager::powerUpActive != PowerUpManager::PowerUpType::NO; }, 10);
    }
    static int RearSpeed() {
        return WMain::LevelPaths()[0]->chainOfAllBalls->RearChain()->chainSpeed();
    }
};

TEST_F(PowerUpScene, ReverseSendsTheFrontChainBackUntilItExpires) {
    Play(5);
    PopPowerUp("reverse");
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::REVERSE);
    EXPECT_LT(WMain::LevelPaths()[0]->chainOfAllBalls->FrontChain()->chainSpeed(), 0);
    ASSERT_TRUE(StepUntil([] { return PowerUpManager::powerUpActive == PowerUpManager::PowerUpType::NO; }, 60 * 8));
    Step();
    EXPECT_GT(RearSpeed(), 0) << "after the power the chains roll forward again";
}

TEST_F(PowerUpScene, SlowAndStopChangeTheRearChainsSpeed) {
    Play(4);
    // Read before the first power, as the speed to compare with. It cannot be read later, while
    // slow or stop is in force.
    const int forward = RearSpeed();
    PopPowerUp("slow");
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::SLOW);
    EXPECT_LT(RearSpeed(), forward);
    // The first power has to run out before the second is popped. PopPowerUp waits only for some
    // power to be active and would return at once while slow still ran.
    ASSERT_TRUE(StepUntil([] { return PowerUpManager::powerUpActive == PowerUpManager::PowerUpType::NO; }, 60 * 8));
    PopPowerUp("stop");
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::STOP);
    EXPECT_EQ(RearSpeed(), 0);
}

TEST_F(PowerUpScene, TheScheduleMakesPowerUpBallsOnItsOwn) {
    Play(5);  // "reverse": [18, 30, 6]
    auto* schedule = engine::FindObjectOfType<PowerUpSchedule>();
    ASSERT_NE(schedule, nullptr);
    ASSERT_EQ(schedule->powerUpTimes.count("reverse"), 1u);
    const float due = schedule->powerUpTimes["reverse"];
    EXPECT_GE(due, 18);
    // The range of 18 to 30 is counted from the moment the time was drawn, and the level has
    // already been running during the roll-in. The time played so far is therefore added to the
    // upper limit.
    EXPECT_LE(due, 30 + main->timeSinceLevelStarted);
    auto reverseBalls = [] {
        auto balls = Balls();
        return std::count_if(balls.begin(), balls.end(), [](WBall* b) { return ToInt(b->type) > 100 && ToInt(b->type) <= 120; });
    };
    // 40 s of frames go beyond the latest time of 30 s and leave some over for a ball to be found.
    // The new due time must be later than the old one, or the key would fall due again at once.
    ASSERT_TRUE(StepUntil([&] { return reverseBalls() > 0; }, 60 * 40)) << "a reverse ball appears once it falls due";
    EXPECT_GT(schedule->powerUpTimes["reverse"], due) << "and the key is scheduled again";
}

TEST_F(PowerUpScene, PlusFiveNeedsATimedLevel) {
    Play(5);
    auto* schedule = engine::FindObjectOfType<PowerUpSchedule>();
    EXPECT_FALSE(schedule->CreatePowerUp("plus5")) << "a clearing level has no clock to add to";
}

TEST_F(PowerUpScene, AHiddenBallGetsNoPower) {
    Play(5);
    auto* schedule = engine::FindObjectOfType<PowerUpSchedule>();
    ASSERT_NE(schedule, nullptr);
    WBall* ball = nullptr;
    for (WBall* b : Balls())
        if (WBall::IsPlainColour(ToInt(b->type))) ball = b;
    ASSERT_NE(ball, nullptr);
    const WBallType before = ball->type;
    // Only the object is switched off; the ball keeps its colour and its place in the chain, so
    // the refusal can come from nothing but its being hidden.
    ball->gameObject()->SetActive(false);  // still in the start tunnel, or gone into the hole
    EXPECT_FALSE(schedule->CreatePowerUp(ball, "reverse"));
    EXPECT_EQ(ball->type, before) << "a power it could never blink away is not put on it";
}

}  // namespace
