// The shooter: when it may fire, what it loads, when it swaps, how it moves between spots, what it can
// reach, and the aim line's length.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "chain/WGameSettings.h"
#include "chain/WTextureResources.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/Template.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/WBallExplosionCommon.h"
#include "shooter/WHighlighterLineShooter.h"
#include "shooter/WShooter.h"
#include "shooter/WShooterReplaceArea.h"
#include "shooter/WShooterServices.h"
#include "tests/chain/ShotFixture.h"

namespace chaintest {
namespace {

// Drives WShooter by direct calls, with no input and mostly no frames, on a level whose chains
// stand still. Ready builds the level, starts a shooter and clears the flags that would refuse a
// shot; fakes stand in for the services and record what a shot asks for. Table tests rebuild the
// fixture between cases by calling TearDown and SetUp themselves and emptying paths, because the
// fixture object itself lives on. The last tests check the geometry: move scale, line of sight and
// aim length.
const auto R = WBallType::red, B = WBallType::blue, G = WBallType::green, Y = WBallType::yellow;

// Records calls instead of acting on them, so a test can tell which effects a shot asked for. The
// counters belong to the fixture and are not reset by SetUp.
class FakeShooterServices : public IShooterServices {
public:
    bool swapTutorial = false;
    int shots = 0;
    int vacuums = 0;
    int cancelButtonHidden = 0;
    bool IsSwapTutorialActive() const override { return swapTutorial; }
    void OnShot(WBall&) override { ++shots; }
    void StartVacuum() override { ++vacuums; }
    void ActivateBoosterCancelButton(bool active) override {
        // Only requests to hide the button count; a request to show it leaves the number alone.
        if (!active) ++cancelButtonHidden;
    }
};

// Only SetComboCounter can change the counter here, since the other handlers do nothing. It starts
// at 3 so that a reset to 0 can be seen.
class FakeCombos : public ICombos {
public:
    int counter = 3;
    int ComboCounter() const override { return counter; }
    void SetComboCounter(int value) override { counter = value; }
    void HandleComboCounter() override {}
    void ResetStrikeCounter() override {}
};

class Shooter : public ShotFixture {
protected:
    // Points into the world and is set by Ready, so after a TearDown it must not be used until
    // Ready has run again.
    WShooter* shooter = nullptr;
    FakeShooterServices services;
    // Read through the callback whenever the game asks for the next level, so a test sets it
    // before Ready.
    int levelToPlay = 1;

    void SetUp() override {
        ShotFixture::SetUp();
        // The callback captures this fixture, which is why TearDown clears it: a later call would
        // otherwise reach a destroyed object.
        Tansy::Data::GameData::nextLevelToPlay = [this] { return levelToPlay; };
        WShooterServices::Set(&services);
    }
    void TearDown() override {
        WShooterServices::Set(nullptr);
        Tansy::Data::GameData::nextLevelToPlay = nullptr;
        Tansy::Data::GameData::LevelElements = {};
        ChainFixture::TearDown();
    }
    // A level in play with its shooter loaded: the roll-in is over and nothing flies.
    void Ready(std::vector<WBallType> colours = {R, B}) {
        // The colours go in before the level is built and the shooter started, because the shooter
        // loads its first two balls from them unless the level has scripted ones.
        level->typeOfballs = colours;
        BuildStill({20000});
        auto* go = engine::GameObject::Create("Shooter");
        shooter = go->AddComponent<WShooter>();
        // Start is called by hand, so both balls are loaded at once without stepping a frame.
        shooter->Start();
        // These two flags are set last; either one in its other state makes CanShoot refuse, as
        // the table below shows.
        main->gameIsStarted = true;
        main->IsStartSlowDownOn = false;
    }
    // Changes only the types of the balls already loaded; the ball objects stay the same.
    void Load(WBallType current, WBallType next) {
        shooter->currentBallToShoot->type = current;
        shooter->nextBallToShoot->type = next;
    }
};

TEST_F(Shooter, CanShootTable) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing. They get the shooter
        // and level as arguments because both are rebuilt for each case.
        void (*set)(WShooter&, WMain&);
    };
    const Case cases[] = {
        {"level not started", [](WShooter&, WMain& m) { m.gameIsStarted = false; }},
        {"disabled", [](WShooter& s, WMain&) { s.shooterDisabled = true; }},
        {"disabled on demand", [](WShooter& s, WMain&) { s.onDemandDisabled = true; }},
        {"tutorial start", [](WShooter& s, WMain&) { s.disabledOnTutorialInit = true; }},
        {"booster running", [](WShooter& s, WMain&) { s.boosterBlocking = true; }},
        {"start slow-down", [](WShooter&, WMain& m) { m.IsStartSlowDownOn = true; }},
        {"ball in flight", [](WShooter&, WMain& m) {
             WBall* b = WBallPool::InstanceShooter().Remove();
             b->ballState = WBall::BallState::FLYING;
             m.shooterFlyingBall = b;
         }},
        {"paused", [](WShooter&, WMain&) { WMain::isGamePaused = true; }},
        {"rewind", [](WShooter&, WMain&) { PowerUpManager::isInRewindActive = true; }},
        {"speed-up", [](WShooter&, WMain& m) { m.isInSpeedUpMode = true; }},
        {"end-game roll-in", [](WShooter&, WMain&) {
             // The end-game roll-in sets both flags, while the last case sets endGame alone; a
             // shot is refused either way.
             WEndLevel::endGame = true;
             WEndLevel::isEndGameBallsEntering = true;
         }},
        {"level ended", [](WShooter&, WMain&) { WEndLevel::endGame = true; }},
    };
    Ready();
    // The control: with nothing changed the shooter may fire, so a refusal below comes from the
    // one thing its case sets.
    EXPECT_TRUE(shooter->CanShoot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases set static flags, so the fixture is torn down and set up again to keep one
        // case's flag from refusing the next one's shot.
        TearDown();
        SetUp();
        // paths is a member of the fixture and keeps its old entries through SetUp; Ready needs it
        // empty to add the new level's path.
        paths.clear();
        Ready();
        c.set(*shooter, *main);
        EXPECT_FALSE(shooter->CanShoot());
        EXPECT_FALSE(shooter->ShotCurentBall());
        EXPECT_EQ(shooter->ballsShooted, 0) << "a refused shot does not count";
        // After a refusal the ball must still be loaded, ready for the next try.
        EXPECT_TRUE(shooter->currentBallToShoot);
    }
}

TEST_F(Shooter, AShotFliesAndTheNextBallLoads) {
    Ready();
    // Both pointers are kept so the checks follow the ball objects themselves and not just their
    // colours.
    WBall* first = shooter->currentBallToShoot.Get();
    WBall* second = shooter->nextBallToShoot.Get();
    ASSERT_TRUE(shooter->ShotCurentBall());
    WBallExplosionCommon::SpecialOn = true;  // left over from a special shot's explosion
    // A shot does not load the next ball by itself here; this call moves the second ball up and
    // fetches a new one behind it.
    shooter->CreateBallForShooter();
    EXPECT_FALSE(WBallExplosionCommon::SpecialOn) << "loading a ball clears the special explosion";
    EXPECT_EQ(main->shooterFlyingBall.Get(), first);
    EXPECT_EQ(first->ballState, WBall::BallState::FLYING);
    EXPECT_EQ(first->transform()->position().z, -7);
    EXPECT_EQ(shooter->currentBallToShoot.Get(), second);
    EXPECT_TRUE(shooter->nextBallToShoot);
    EXPECT_EQ(shooter->ballsShooted, 1);
    EXPECT_EQ(services.shots, 1);
    EXPECT_FALSE(shooter->CanShoot()) << "one ball in flight at a time";
}

TEST_F(Shooter, OnlyAFiredThunderboltStartsTheVacuum) {
    struct Case {
        WBallType kind;
        int vacuums;
    };
    for (const Case& c : {Case{R, 0}, Case{WBallType::ball_bomb, 0}, Case{WBallType::chakra_ball, 0},
                          Case{WBallType::ball_thunderbolt, 1}}) {
        SCOPED_TRACE(ToInt(c.kind));
        Ready();
        // The type is changed on the loaded ball, so the cases differ in nothing but the kind that
        // is fired.
        shooter->currentBallToShoot->type = c.kind;
        ASSERT_TRUE(shooter->ShotCurentBall());
        EXPECT_EQ(services.vacuums, c.vacuums);
        EXPECT_EQ(services.cancelButtonHidden, 0);
        TearDown();
        SetUp();
        paths.clear();
        // SetUp does not touch the fake's counters, so the thunderbolt's count would carry over.
        // cancelButtonHidden needs no reset, as it has to stay 0 throughout.
        services.vacuums = 0;
    }
}

TEST_F(Shooter, ASpecialShotRunsFromTheShooterAndKeepsTheBall) {
    FakeCombos combos;
    Ready();
    WLevelServices::SetCombos(&combos);
    WBall* loaded = shooter->currentBallToShoot.Get();
    // The ball's type is left alone; what sets this shot apart is what the test hangs on the ball
    // here and below.
    engine::GameObject::Create("MegaZibbaLightBolt", loaded->transform());
    // The booster's look: the sphere hidden behind a special sprite.
    auto* special = engine::GameObject::Create("SpecialSprite", loaded->transform());
    // 8 * 8 pixels of 4 bytes make 256 bytes of 255, an opaque white picture. The sprite is
    // therefore valid before the shot, and finding it invalid later proves that the shot cleared
    // it.
    const std::vector<uint8_t> white(8 * 8 * 4, 255);
    special->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::Create(engine::Texture::FromPixels(8, 8, white.data()));
    loaded->specialBallSprite = special;
    loaded->sphereTransform->gameObject()->SetActive(false);
    // False means here that no ball left the shooter, not that the shot was refused: ballsShooted
    // still goes up to 1, whereas a refused shot leaves it at 0.
    EXPECT_FALSE(shooter->ShotCurentBall()) << "no ball flies";
    EXPECT_TRUE(loaded->sphereTransform->gameObject()->activeSelf()) << "the plain look is back";
    EXPECT_FALSE(special->activeSelf());
    EXPECT_FALSE(special->GetComponent<engine::SpriteRenderer>()->sprite.valid());
    EXPECT_EQ(shooter->currentBallToShoot.Get(), loaded);
    EXPECT_FALSE(main->shooterFlyingBall);
    EXPECT_EQ(shooter->ballsShooted, 1);
    EXPECT_EQ(combos.counter, 0);
    EXPECT_EQ(services.cancelButtonHidden, 1) << "the booster cancel button goes";
    // combos is local to this test, so the services must let go of it before it is destroyed.
    WLevelServices::SetCombos(nullptr);
}

TEST_F(Shooter, TheTrailRunsFromTheBallsColourAndFadesByItsMiddle) {
    // A resources root of the test's own with a trail template; the game's root comes back however the
    // test ends.
    struct TempResources {
        // Read when the object is created, before the constructor body switches the root.
        std::string saved = engine::Paths::ResourcesRoot();
        // The process id in the name keeps test processes running side by side out of each other's
        // directories.
        std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("tansy_trail_" + std::to_string(::getpid()));
        TempResources() {
            std::filesystem::create_directories(root / "Prefabs");
            std::ofstream(root / "Prefabs" / "Trail.json")
                << R"({"name": "Trail", "components": [{"type": "LineRenderer"}]})";
            // The switch comes after the template is written, so nothing can look for it too
            // early.
            Use(root.string());
        }
        // Runs even when an ASSERT leaves the test early. The old root is restored before the
        // directory is deleted, so the resources root does not point at a removed place.
        ~TempResources() {
            Use(saved);
            std::filesystem::remove_all(root);
        }
        // Both caches are emptied with every switch; otherwise something loaded under the previous
        // root could still be handed out under the new one.
        static void Use(const std::string& dir) {
            engine::Paths::SetResourcesRoot(dir);
            engine::Resources::ClearCache();
            engine::Templates::ClearCache();
        }
    } resources;
    Ready();
    // Must be set before the shot, which is what creates the trail from this template.
    WTextureResources::Instance()->ballTrail = "Prefabs/Trail";
    shooter->currentBallToShoot->type = B;
    WBall* ball = shooter->currentBallToShoot.Get();
    ASSERT_TRUE(shooter->ShotCurentBall());
    ASSERT_TRUE(ball->ballTrail);
    auto* line = ball->ballTrail->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    const engine::Color blue = WTextureResources::GetColorByBallType(ToInt(B));
    // The gradient is read at its two ends, 0 at the start and 1 at the far end.
    const engine::Color start = line->colorGradient.Evaluate(0), end = line->colorGradient.Evaluate(1);
    EXPECT_NEAR(start.r, blue.r, 1e-4);
    EXPECT_NEAR(start.g, blue.g, 1e-4);
    EXPECT_NEAR(start.b, blue.b, 1e-4);
    EXPECT_NEAR(start.a, 0.7f, 1e-4);
    // Alpha falls from 0.7 at the start to 0 at the middle of the trail.
    EXPECT_NEAR(line->colorGradient.Evaluate(0.5f).a, 0.0f, 1e-4);
    // Colour channels run from 0 to 1, so a byte of 237 becomes about 0.929 and one of 122 about
    // 0.478.
    EXPECT_NEAR(end.g, 237 / 255.0f, 1e-3);
    EXPECT_NEAR(end.b, 122 / 255.0f, 1e-3);
}

TEST_F(Shooter, TheShotKeepsTheShootersAim) {
    Ready();
    // The target is straight above the shooter, so a ball that keeps the aim gains y and holds its
    // x.
    shooter->SetRotationTowardsWorld({0, 5});
    WBall* ball = shooter->currentBallToShoot.Get();
    const engine::Vector3 before = ball->transform()->position();
    ASSERT_TRUE(shooter->ShotCurentBall());
    // One flight step is made by hand, and the ball's position before and after shows its
    // direction.
    ball->Fly();
    EXPECT_NEAR(ball->transform()->position().x, before.x, 1e-4);
    EXPECT_GT(ball->transform()->position().y, before.y);
}

TEST_F(Shooter, NextColourRules) {
    levelToPlay = 2;
    const auto it = WGameSettings::predefinedFirstShooterBalls.find(2);
    ASSERT_NE(it, WGameSettings::predefinedFirstShooterBalls.end());
    // Guards the premise of the test: if the table for level 2 changes, it stops here and not at a
    // confusing colour further down.
    ASSERT_EQ(it->second, (std::vector<WBallType>{G, R, Y}));
    // Neither blue nor purple is among the three scripted colours, so green, red and yellow can
    // have come only from the table.
    Ready({B, WBallType::purple});
    std::vector<WBallType> loaded{shooter->currentBallToShoot->type, shooter->nextBallToShoot->type};
    // Loading used up the first two scripted colours; this call moves the line up and brings the
    // third in as the next ball.
    shooter->ReplaceCurrentBall();
    loaded.push_back(shooter->nextBallToShoot->type);
    EXPECT_EQ(loaded, (std::vector<WBallType>{G, R, Y})) << "the scripted colours come first, whatever is left";
    // Then only colours left on the paths.
    shooter->SetTypeOfBallsLeft({WBallType::purple});
    // The draw is repeated because a single one might give purple by luck.
    for (int i = 0; i < 5; ++i) {
        shooter->ReplaceNextBall();
        EXPECT_EQ(shooter->nextBallToShoot->type, WBallType::purple);
    }
    // Nothing left: the level's first colour.
    shooter->SetTypeOfBallsLeft({});
    shooter->ReplaceNextBall();
    // The level's list is blue, then purple. The last ball was purple, so blue shows that the
    // fallback took the first entry and did not just keep the old colour.
    EXPECT_EQ(shooter->nextBallToShoot->type, B);
}

TEST_F(Shooter, EveryColourLeftIsOffered) {
    Ready({R, B, G});
    std::set<WBallType> seen;
    // If the three colours are equally likely, a draw misses a given one with a chance of 2/3, and
    // 60 draws in a row do so about 3 times in 10^11. The set comparison would also fail on a
    // colour that is not in the level.
    for (int i = 0; i < 60; ++i) {
        shooter->ReplaceNextBall();
        seen.insert(shooter->nextBallToShoot->type);
    }
    EXPECT_EQ(seen, (std::set<WBallType>{R, B, G}));
}

TEST_F(Shooter, SwapRules) {
    struct Case {
        const char* what;
        int levelIndex;
        bool tutorial;
        WBallType current, next;
        bool blocked;
        bool swaps;
    };
    for (const Case& c : {
             Case{"level 1 without the tutorial", 1, false, R, B, false, false},
             Case{"level 1 during the swap tutorial", 1, true, R, B, false, true},
             Case{"level 2", 2, false, R, B, false, true},
             Case{"same colours", 2, false, R, R, false, false},
             Case{"chakra ball", 2, false, WBallType::chakra_ball, B, false, false},
             Case{"thunderbolt ball", 2, false, WBallType::ball_thunderbolt, B, false, false},
             Case{"booster running", 2, false, R, B, true, false},
         }) {
        SCOPED_TRACE(c.what);
        // The level number and the tutorial flag are in place before the shooter starts.
        level->levelIndex = c.levelIndex;
        services.swapTutorial = c.tutorial;
        Ready();
        // Overrides whatever colours Ready happened to load, so the case decides them.
        Load(c.current, c.next);
        shooter->boosterBlocking = c.blocked;
        // The result matters most for the case with two equal colours, where the types look the
        // same whether or not the balls changed places.
        EXPECT_EQ(shooter->ReplaceBallForShootAndCurrentBall(), c.swaps);
        EXPECT_EQ(shooter->currentBallToShoot->type, c.swaps ? c.next : c.current);
        EXPECT_EQ(shooter->nextBallToShoot->type, c.swaps ? c.current : c.next);
        TearDown();
        SetUp();
        paths.clear();
    }
}

TEST_F(Shooter, SpotsAndMoves) {
    // Spots are given in screen units, 100 to a world unit: the first two are 683 - 383 = 300
    // apart, which is the distance of 3 expected below, and the first one lies at x = 0. The last
    // two coincide on purpose.
    Tansy::Data::GameData::LevelElements.shooterPositions = {{683, 384}, {383, 384}, {383, 384}};
    Ready();
    ASSERT_EQ(shooter->replaceAreaList.size(), 3u);
    EXPECT_EQ(shooter->replaceAreaList[0]->gameObject()->name, "ReplaceArea1");
    // The spot under the shooter is inactive and the others can be tapped, which leaves 3 - 1 = 2
    // free spots.
    EXPECT_FALSE(shooter->replaceAreaList[0]->isActive);
    EXPECT_TRUE(shooter->replaceAreaList[1]->isActive);
    EXPECT_EQ(shooter->GetUnoccupiedReplaceAreas().size(), 2u);
    // Tapping the spot the shooter stands on does nothing.
    shooter->replaceAreaList[0]->MouseUp();
    EXPECT_FALSE(shooter->isShooterChangingPosition);
    shooter->replaceAreaList[1]->MouseUp();
    ASSERT_TRUE(shooter->isShooterChangingPosition);
    EXPECT_FLOAT_EQ(shooter->distanceBetweenShooterPositions, 3.0f);
    float biggest = 0;
    // The limit of 30 updates keeps a move that never arrives from hanging the test; the check
    // after the loop would then fail.
    for (int i = 0; i < 30 && shooter->isShooterChangingPosition; ++i) {
        shooter->FixedUpdate();
        biggest = std::max(biggest, shooter->transform()->localScale.x);
    }
    EXPECT_FALSE(shooter->isShooterChangingPosition);
    EXPECT_NEAR(shooter->transform()->position().x, -3.0f, 1e-5);
    EXPECT_EQ(shooter->transform()->localScale.x, 1.0f);
    // The scale peaks at 1.5 halfway, but updates may step over the exact middle, so a little less
    // is accepted.
    EXPECT_GT(biggest, 1.4f);
    // Two spots at one point: a move between them from elsewhere must not divide by zero.
    shooter->transform()->SetPosition({2, 0, 0});
    shooter->ReplaceShooter(shooter->replaceAreaList[2].Get());
    // The distance is measured between the two spots, not from the shooter: it is 0 although the
    // shooter at x = 2 still has 5 units to go to x = -3.
    EXPECT_EQ(shooter->distanceBetweenShooterPositions, 0.0f);
    shooter->FixedUpdate();
    EXPECT_EQ(shooter->transform()->localScale.x, 1.0f);
}

TEST_F(Shooter, MoveScale) {
    // The scale is 1 at both ends of a move and 1.5 in the middle. The values fit 1 + min(d, D -
    // d) / D for d out of D: 1 of 4 gives 1 + 1/4 = 1.25, and so does 3 of 4.
    EXPECT_FLOAT_EQ(WShooter::MoveScale(4, 4), 1.0f);
    EXPECT_FLOAT_EQ(WShooter::MoveScale(2, 4), 1.5f);
    EXPECT_FLOAT_EQ(WShooter::MoveScale(1, 4), 1.25f);
    EXPECT_FLOAT_EQ(WShooter::MoveScale(3, 4), 1.25f);
    EXPECT_FLOAT_EQ(WShooter::MoveScale(0, 4), 1.0f);
    // A move of no length gives the plain scale instead of a division by zero.
    EXPECT_FLOAT_EQ(WShooter::MoveScale(1, 0), 1.0f);
}

TEST_F(Shooter, LineOfSight) {
    Ready();
    shooter->transform()->SetPosition({0, 0, 0});
    auto chain = AddChain(*paths[0], 3000, {R, B});
    WBall* near = chain->FirstBall();
    WBall* far = chain->LastBall();
    // The balls are moved off their path by hand, so reach is judged by where they are in the
    // world. Both lie on one ray from the shooter, the first at 2 and the second at 4, so the
    // first hides the second.
    near->transform()->SetPosition({2, 0, 0});
    far->transform()->SetPosition({4, 0, 0});
    EXPECT_TRUE(shooter->CheckIfBallCanBeReached(near));
    EXPECT_FALSE(shooter->CheckIfBallCanBeReached(far));
    // The same ball straight above the shooter has nothing in the way, so it was the blocking and
    // not the distance that counted.
    far->transform()->SetPosition({0, 4, 0});
    EXPECT_TRUE(shooter->CheckIfBallCanBeReached(far));
}

TEST_F(Shooter, AimLineLength) {
    // Two paths and no shooter: AimLength is static and needs only the balls on the paths.
    BuildStill({20000, 20000});
    const engine::Vector2 o{0, 0}, right{1, 0};
    EXPECT_EQ(WHighlighterLineShooter::AimLength(o, right), 500.0f) << "no ball: 500 units";
    auto a = AddChain(*paths[0], 3000, {R});
    a->FirstBall()->transform()->SetPosition({3, 0.31f, 0});
    // A ball 0.31 beside the ray still stops the line and one at 0.32 no longer does. The length
    // runs to the ball's centre, not to the nearest point on the ray: the root of 9 + 0.0961 is
    // about 3.016.
    EXPECT_NEAR(WHighlighterLineShooter::AimLength(o, right), std::sqrt(9 + 0.31f * 0.31f), 1e-4);
    a->FirstBall()->transform()->SetPosition({3, 0.32f, 0});
    EXPECT_EQ(WHighlighterLineShooter::AimLength(o, right), 500.0f);
    // Of two balls on the ray the nearer ends the line, whichever path holds it.
    a->FirstBall()->transform()->SetPosition({5, 0, 0});
    auto b = AddChain(*paths[1], 3000, {B});
    b->FirstBall()->transform()->SetPosition({2, 0.1f, 0});
    // The ball at 2 on the second path wins over the one at 5 on the first, so the length is the
    // root of 4.01, about 2.002.
    EXPECT_NEAR(WHighlighterLineShooter::AimLength(o, right), std::sqrt(4 + 0.01f), 1e-4);
    // The line runs on past its second point: (7, -3) is 3 below it, while the distance to the
    // stretch ending at (2, 0) would be about 5.83.
    EXPECT_NEAR(WHighlighterLineShooter::DistanceToLine(o, {2, 0}, {7, -3}), 3.0f, 1e-6);
}

}  // namespace
}  // namespace chaintest
