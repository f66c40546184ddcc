// The boss of a boss level on a still level: which stand points become stands, what a hit costs a stand
// and its bar, which shots hit, when he moves on by himself or after a hit, and the tutorial's copy that
// never teleports. His clips are not played out here: the end of the teleport-out clip is its event, TPin.

#include <gtest/gtest.h>

#include <set>

#include "chain/GameData.h"
#include "shooter/WShooter.h"
#include "shooter/WZozidir.h"
#include "tests/chain/ShotFixture.h"

namespace chaintest {
namespace {

using States = WZozidir::ZozidirStates;

// Stand points in design pixels and where they stand in the world.
const std::vector<PathPoint> kPoints = {{683, 384}, {983, 384}, {383, 184}, {100, 100}, {683, 84}};
// Each world point is the design pixel measured from (683, 384) and divided by 100, with y turned
// upwards: (383, 184) gives (-3, 2). The order matches kPoints, and the tests rely on that when
// they look a stand up by its index.
const std::vector<engine::Vector2> kWorld = {{0, 0}, {3, 0}, {-3, 2}, {-5.83f, 2.84f}, {0, 3}};

// Each test calls MakeBoss, then Arrive to get him onto a stand, then fires and calls
// boss->Update() by hand. A hit, a jump or an arrival shows up only after that Update.
class Boss : public ShotFixture {
protected:
    WZozidir* boss = nullptr;

    void SetUp() override {
        ShotFixture::SetUp();
        // The boss data and the current stand index are static members of WZozidir, so they
        // outlive a test; they are reset both before and after it.
        WZozidir::ResetLevel();
    }
    void TearDown() override {
        WZozidir::ResetLevel();
        Tansy::Data::GameData::LevelElements = {};
        ShotFixture::TearDown();
    }
    // A boss level whose first points have these healths (all used unless told).
    void MakeBoss(std::vector<int> health, int jumpTime, bool jumpOnEveryHit, std::vector<bool> used = {}) {
        level->levelType = LevelType::ZOZIDIR;
        // An empty list stands for "all used", so this helper cannot build a level with an empty
        // used list. The size has to be read here, before health is moved away on the next line.
        if (used.empty()) used.assign(health.size(), true);
        level->zozidirHealth = std::move(health);
        level->zozidirPositionUsed = std::move(used);
        level->zozidirJumpTime = jumpTime;
        level->zozidirJumpOnEveryHit = jumpOnEveryHit;
        // All five points are supplied even when fewer healths are given; {3} yields a single
        // stand, at the first point.
        Tansy::Data::GameData::LevelElements.zozidirCoordinates = kPoints;
        BuildStill({20000});
        boss = WZozidir::CreateForLevel();
        boss->Start();
    }
    engine::Vector3 BossAt() const { return boss->ZozidirCharactedInGame->transform()->position(); }
    // The teleport-out clip ends and the next frame finds him on his stand.
    void Arrive() {
        // A failed ASSERT in a helper leaves only the helper, and the calling test runs on. TPin
        // alone does not put him on the stand; the Update after it does.
        ASSERT_EQ(boss->currentState, States::FLYING);
        boss->character->TPin();
        boss->Update();
        ASSERT_EQ(boss->currentState, States::STANDING);
    }
    // The shot is placed at z 0 while a standing boss is at z -3, so dx is the distance that
    // decides a hit.
    WBall* ShootAtBoss(float dx = 0) {
        const engine::Vector3 p = BossAt();
        return Fire(WBallType::red, {p.x + dx, p.y, 0});
    }
    // The index counts the stands still in play, not the points in kPoints, and it shifts once a
    // stand breaks and leaves the list.
    float Bar(int stand) const {
        return boss->InstancesStandInGame[static_cast<size_t>(stand)]->GetComponent<WZozidirStand>()->fillAmount;
    }
    WLevelTimer& Timer() { return main->TimerInstance(); }
};

TEST_F(Boss, StandsComeFromTheUsedPointsWithHealth) {
    // Point 2 is unused and point 3 has no health, so points 0, 1 and 4 become stands 0, 1 and 2.
    MakeBoss({2, 3, 2, 0, 1}, 0, false, {true, true, false, true, true});
    ASSERT_EQ(WZozidir::GetNumerOfStandsLeft(), 3) << "an unused point and one without health are left out";
    const auto& stands = WZozidir::zozidirData->instances;
    const int expectedHealth[] = {2, 3, 1};
    const engine::Vector2 expectedAt[] = {kWorld[0], kWorld[1], kWorld[4]};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stands[static_cast<size_t>(i)].health, expectedHealth[i]);
        EXPECT_NEAR(stands[static_cast<size_t>(i)].position.x, expectedAt[i].x, 1e-4f);
        EXPECT_NEAR(stands[static_cast<size_t>(i)].position.y, expectedAt[i].y, 1e-4f);
        EXPECT_NEAR(boss->InstancesStandInGame[static_cast<size_t>(i)]->transform()->position().x, expectedAt[i].x, 1e-4f);
        EXPECT_EQ(Bar(i), 1) << "bars start full";
    }
    // He enters at the first path's start and teleports onto the first stand.
    const engine::Vector3 start = paths[0]->transform()->position();
    EXPECT_EQ(BossAt().x, start.x);
    EXPECT_EQ(boss->currentState, States::FLYING);
    Arrive();
    EXPECT_EQ(BossAt(), (engine::Vector3{0, 0, -3}));

    // Not a boss level, or a list missing: no boss data.
    for (auto* change : {+[](WLevel& l) { l.levelType = LevelType::DESTROY_ALL; },
                         +[](WLevel& l) { l.zozidirHealth.clear(); }}) {
        // Each change spoils one condition only, so the missing data can be put down to that
        // condition.
        change(*level);
        WZozidir::LoadData(kWorld, level->zozidirPositionUsed, level->zozidirHealth, 0, false);
        EXPECT_EQ(WZozidir::zozidirData, nullptr);
        EXPECT_EQ(WZozidir::GetNumerOfStandsLeft(), -1) << "a level without boss data is never won by him";
        // Puts both fields back so that the next change starts from a level that would otherwise
        // have a boss.
        level->levelType = LevelType::ZOZIDIR;
        level->zozidirHealth = {1};
    }
}

TEST_F(Boss, EachHitCostsTheStandOnePointUntilItBreaks) {
    MakeBoss({3}, 0, false);
    auto* shooter = engine::GameObject::Create("Shooter")->AddComponent<WShooter>();
    Arrive();
    const float bars[] = {2.f / 3, 1.f / 3};
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE(hit);
        // Any count above zero will do; it makes the reset to 0 by the hit visible.
        shooter->ballsShooted = 4;
        WBall* shot = ShootAtBoss();
        boss->Update();
        EXPECT_TRUE(shot->InPool) << "the shot is spent on the stand";
        EXPECT_FALSE(main->shooterFlyingBall);
        // Health starts at 3, so it is 2 after the first hit and 1 after the second, in step with
        // the bar at 2/3 and 1/3.
        EXPECT_EQ(WZozidir::zozidirData->instances[0].health, 2 - hit);
        EXPECT_NEAR(Bar(0), bars[hit], 1e-5f);
        EXPECT_EQ(shooter->ballsShooted, 0) << "a hit counts as a good shot";
        ASSERT_EQ(hud.scoreLabels.size(), static_cast<size_t>(hit + 1));
        EXPECT_EQ(hud.scoreLabels.back(), (engine::Vector3{0, 1, 0})) << "the label rises over the stand";
        EXPECT_EQ(boss->currentState, States::STANDING) << "without a jump on every hit he stays";
        EXPECT_TRUE(boss->character->IsInState(WZozidirCahracter::Hit));
    }
    // Taken before the last hit, because the stand then moves from the list in play to the removed
    // list and could no longer be found here.
    engine::Ref<engine::GameObject> stand = boss->InstancesStandInGame[0];
    ShootAtBoss();
    boss->Update();
    EXPECT_EQ(WZozidir::GetNumerOfStandsLeft(), 0) << "the third hit breaks it: the level is won";
    EXPECT_EQ(main->stats.zozidirStandsDestroyed, 1);
    EXPECT_TRUE(boss->InstancesStandInGame.empty());
    ASSERT_EQ(boss->InstancesRemovedStandInGame.size(), 1u);
    EXPECT_EQ(boss->InstancesRemovedStandInGame[0].Get(), stand.Get());
    EXPECT_TRUE(stand->GetComponent<WZozidirStand>()->destroyed);
    EXPECT_EQ(boss->currentState, States::STANDING) << "with no stand left he has nowhere to go";

    // Nothing is left to hit: a shot flies on.
    WBall* shot = ShootAtBoss();
    boss->Update();
    EXPECT_FALSE(shot->InPool);
}

TEST_F(Boss, OnlyAShotInFlightNearAStandingBossHits) {
    struct Case {
        const char* what;
        float dx;
        bool flying;  // the boss is on his way
        bool paused;
        WBall::BallState state;
        bool hits;
    };
    const Case cases[] = {
        {"at him", 0, false, false, WBall::BallState::FLYING, true},
        {"just inside ball radius and stand radius", 0.86f, false, false, WBall::BallState::FLYING, true},
        {"just outside", 0.88f, false, false, WBall::BallState::FLYING, false},
        {"while he teleports", 0, true, false, WBall::BallState::FLYING, false},
        {"while the game is paused", 0, false, true, WBall::BallState::FLYING, false},
        {"a ball already turning into its slot", 0, false, false, WBall::BallState::FLYINGINPATH, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework sets the fixture up once per test, so each case rebuilds it by hand;
        // the framework's own final TearDown then pairs with the last SetUp.
        TearDown();
        paths.clear();
        SetUp();
        MakeBoss({2, 2}, 0, true);
        if (!c.flying) Arrive();
        WBall* shot = ShootAtBoss(c.dx);
        shot->ballState = c.state;
        WMain::isGamePaused = c.paused;
        boss->Update();
        // The pause flag is static and would carry over into the next case.
        WMain::isGamePaused = false;
        EXPECT_EQ(shot->InPool, c.hits);
        EXPECT_EQ(WZozidir::zozidirData->instances[0].health, c.hits ? 1 : 2);
        if (c.flying) {
            // The same ball is tested again once he stands.
            Arrive();
            boss->Update();
            EXPECT_TRUE(shot->InPool) << "hit once he stands";
        }
    }
}

TEST_F(Boss, HeMovesOnByTimeOnlyWithTwoStandsAndAJumpTime) {
    struct Case {
        const char* what;
        std::vector<int> health;
        int jumpTime;
        bool moves;
    };
    const Case cases[] = {
        {"two stands, a jump time of 8 s", {2, 2}, 8, true},
        {"no jump time", {2, 2}, 0, false},
        {"a single stand", {2}, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        paths.clear();
        SetUp();
        MakeBoss(c.health, c.jumpTime, false);
        // The clock is set before he arrives, because the time of his next jump is counted from
        // it.
        Timer().timeFORWARD = 10;
        Arrive();
        if (c.jumpTime > 0 && c.health.size() > 1) {
            // The wait lies between half and one and a half times the jump time: 4 to 12 s for 8
            // s, so he leaves between 14 and 22.
            EXPECT_GE(boss->nextTimeToFly, 10 + 4);
            EXPECT_LE(boss->nextTimeToFly, 10 + 12);
        }
        Timer().timeFORWARD = 13.9f;
        boss->Update();
        EXPECT_EQ(boss->currentState, States::STANDING) << "not before half the jump time";
        // Far beyond the latest possible jump at 22, so a boss who still stands is not going to
        // move by time.
        Timer().timeFORWARD = 500;
        boss->Update();
        EXPECT_EQ(boss->currentState == States::FLYING, c.moves);
        if (c.moves) {
            EXPECT_EQ(WZozidir::currentZozidirInstanceIndex, 1) << "to the other stand";
        }
    }
}

TEST_F(Boss, AJumpOnEveryHitTakesHimToAnotherStandOrBackOntoHisOnlyOne) {
    // He never stays on the stand that was hit, so one stand takes at most 6 of the 12 hits. With
    // 9 health none breaks, and the stand indices keep matching kWorld.
    MakeBoss({9, 9, 9}, 0, true);
    Arrive();
    std::set<int> visited;
    for (int hit = 0; hit < 12; ++hit) {
        // Read before the Update, since the hit already switches the index to the next stand while
        // he is still on his way.
        const int before = WZozidir::currentZozidirInstanceIndex;
        ShootAtBoss();
        boss->Update();
        ASSERT_EQ(boss->currentState, States::FLYING);
        EXPECT_NE(WZozidir::currentZozidirInstanceIndex, before) << "never the stand he was hit on";
        visited.insert(WZozidir::currentZozidirInstanceIndex);
        Arrive();
        const engine::Vector2 at = kWorld[static_cast<size_t>(WZozidir::currentZozidirInstanceIndex)];
        EXPECT_NEAR(BossAt().x, at.x, 1e-4f);
        EXPECT_NEAR(BossAt().y, at.y, 1e-4f);
    }
    EXPECT_EQ(visited.size(), 3u);

    TearDown();
    paths.clear();
    SetUp();
    // Two health, so the stand survives the hit and he has somewhere to return to.
    MakeBoss({2}, 0, true);
    Arrive();
    ShootAtBoss();
    boss->Update();
    EXPECT_EQ(boss->currentState, States::FLYING) << "he teleports";
    EXPECT_EQ(WZozidir::currentZozidirInstanceIndex, 0) << "back onto the same stand";
    Arrive();
    EXPECT_EQ(BossAt(), (engine::Vector3{0, 0, -3}));
}

TEST_F(Boss, AfterAStandBreaksHeGoesToOneThatStandsAndTheTutorialCopyNeverTeleports) {
    // One health makes the first hit break stand 0, which leaves the two stands of 5.
    MakeBoss({1, 5, 5}, 0, true);
    Arrive();
    ShootAtBoss();
    boss->Update();
    ASSERT_EQ(WZozidir::GetNumerOfStandsLeft(), 2);
    ASSERT_EQ(boss->currentState, States::FLYING);
    ASSERT_LT(WZozidir::currentZozidirInstanceIndex, 2);
    // A stand's share is one divided by its starting health, here 1/5 = 0.2, the part of the bar
    // that one hit takes.
    EXPECT_EQ(boss->initialHealthIncrement, (std::vector<float>{0.2f, 0.2f})) << "the broken stand's share goes with it";
    Arrive();
    // With the first stand gone the indices have moved down by one: index 0 is now kWorld[1],
    // index 1 is kWorld[2]. Their x values, 3 and -3, are enough to tell them apart.
    const engine::Vector2 at = kWorld[static_cast<size_t>(WZozidir::currentZozidirInstanceIndex) + 1];
    EXPECT_NEAR(BossAt().x, at.x, 1e-4f);

    // Set only now, because the earlier Arrive needs a boss who does teleport.
    boss->character->tutorial = true;
    ShootAtBoss();
    boss->Update();
    ASSERT_EQ(boss->currentState, States::FLYING);
    const engine::Vector3 before = BossAt();
    // The same two calls as in Arrive, written out because Arrive would insist that he ends up
    // standing.
    boss->character->TPin();
    boss->Update();
    EXPECT_EQ(BossAt(), before) << "the tutorial's boss stays where he is";
    EXPECT_EQ(boss->currentState, States::FLYING);
}

}  // namespace
}  // namespace chaintest
