// What dresses a chain ball in a running level: the honey of a gummy ball and the milky shell of a pearl
// (made, cleared by the hit or the colouring, stripped by the pool), and the firework ball's visual (who
// gets one, and how it rolls its ball's look).

#include <gtest/gtest.h>

#include <functional>

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/Engine.h"
#include "engine/core/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/CandyWrap.h"
#include "shooter/WFirefly.h"
#include "shooter/WShooter.h"
#include "shooter/WSpecialPieces.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WatchedTutorials.h"

namespace {

class BallDressing : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tansy::test::WatchGameplayTutorials();
    }
    // Level state lives in statics that outlast a test, so each one is reset here. The world is
    // cleared first, while the pools and services its objects may refer to are still there, and
    // the base fixture is taken down last, mirroring SetUp.
    void TearDown() override {
        engine::Settings::Set("dev.level", 0);
        engine::World::Clear();
        WBallPool::Initialize();
        WLevelServices::ClearAll();
        WChainEffects::ClearAll();
        WMain::ResetLevelStatics();
        WSpecialPieces::ResetLevelStatics();
        Tansy::Data::GameData::Reset();
        EngineFixture::TearDown();
    }
    // Level 2 once its balls have rolled in; the chains stand still from then on.
    void Play() {
        // Set before the scene loads, so that the level is already chosen when the scene starts.
        engine::Settings::Set("dev.level", 2);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
        // Allows up to 1800 frames, and stops as soon as the shooter may shoot. The shooter is
        // tested for null first, as it may not exist in the early frames.
        for (int i = 0; i < 60 * 30 && !(WShooter::Instance() && WShooter::Instance()->CanShoot()); ++i) Step();
        ASSERT_TRUE(WShooter::Instance()->CanShoot());
        balls = WMain::LevelPaths().front()->chainOfAllBalls->GetAllBalls();
        // The tests pick balls by index, up to 4, so a shorter chain must be caught here.
        ASSERT_GE(balls.size(), 6u);
    }
    // Tests the condition before each step, so one that already holds costs no frame. The final
    // call counts a condition that came true on the very last step.
    bool StepUntil(const std::function<bool()>& done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
    std::vector<WBall*> balls;
};

TEST_F(BallDressing, AGummyBallsHoneyMeltsWhenItsLayerGoes) {
    Play();
    WBall* ball = balls[2];
    // The flag goes first, then the sprite call that makes the honey for it.
    ball->gummy = true;
    ball->SetGummySprite(false);
    ASSERT_TRUE(ball->honeySlot);
    // A second handle, because the ball empties its own slot when the honey leaves. It turns false
    // once the object is destroyed, which is how the test sees the end of the melting.
    engine::Ref<engine::GameObject> honey = ball->honeySlot;
    EXPECT_EQ(honey->transform()->parent(), ball->transform());
    // The small z offset keeps the honey out of the ball's own plane.
    EXPECT_EQ(honey->transform()->localPosition, (engine::Vector3{0, 0, -0.01f}));
    ASSERT_NE(honey->GetComponent<HoneyBallAddon>(), nullptr);

    // A hit takes the layer instead of the ball; the honey leaves the ball and melts away.
    EXPECT_FALSE(ball->SetForDestroying());
    // The false result above means the ball survives: the hit used up the gummy layer, so the next
    // one would meet a plain ball.
    EXPECT_FALSE(ball->gummy);
    EXPECT_FALSE(ball->honeySlot);
    EXPECT_TRUE(honey->GetComponent<HoneyBallAddon>()->clearing);
    // No longer a child, the melting honey is not tied to what happens to the ball meanwhile.
    EXPECT_NE(honey->transform()->parent(), ball->transform());
    ASSERT_TRUE(StepUntil([&] { return !honey; }, 40)) << "gone after its clip";

    // Gummy again, then pooled: the pool takes the honey with it.
    ball->gummy = true;
    ball->SetGummySprite(false);
    engine::Ref<engine::GameObject> second = ball->honeySlot;
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), honey.Get()) << "a fresh honey";
    WBallPool::InstancePath().Add(ball);
    // The honey is looked at a frame later, once its removal has taken effect.
    Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(ball->honeySlot);
}

TEST_F(BallDressing, APearlsShellClearsWhenItTakesAColourAndGoesWithAPooledBall) {
    Play();
    WBall* pearl = balls[3];
    // One call turns an ordinary ball into a pearl: type, attached flag and shell are all set by
    // it, as the checks below show.
    WPearl::SetPearlComponents(*pearl);
    EXPECT_EQ(pearl->type, WBallType::pearl_ball);
    EXPECT_TRUE(pearl->IsSpecialEffectAttached);
    ASSERT_TRUE(pearl->milkySlot);
    engine::Ref<engine::GameObject> shell = pearl->milkySlot;
    EXPECT_EQ(shell->transform()->parent(), pearl->transform());
    ASSERT_NE(shell->GetComponent<MilkyBallPrefab>(), nullptr);

    // A reference to the live list, so the second count sees what the colouring adds. Comparing
    // with the count before keeps the test independent of entries already there.
    const auto& destroyed = WMain::Instance()->stats.allDestroyedBalls;
    const auto pearlsBefore = std::count(destroyed.begin(), destroyed.end(), WBallType::pearl_ball);
    WPearl::SetBallType(*pearl, WBallType::green);
    EXPECT_EQ(pearl->type, WBallType::green);
    // The slot is emptied at once, while the shell itself lives on until its fade is over. The
    // ball can thus take a new dressing without waiting.
    EXPECT_FALSE(pearl->milkySlot);
    EXPECT_EQ(std::count(destroyed.begin(), destroyed.end(), WBallType::pearl_ball), pearlsBefore + 1)
        << "a freed pearl counts in the level record";
    EXPECT_TRUE(shell->GetComponent<MilkyBallPrefab>()->clearing);
    ASSERT_TRUE(StepUntil([&] { return !shell; }, 40)) << "the shell fades and goes";

    // The first pearl is green by now, so the pool is tried with another ball that still wears its
    // shell.
    WBall* other = balls[4];
    WPearl::SetPearlComponents(*other);
    engine::Ref<engine::GameObject> otherShell = other->milkySlot;
    ASSERT_TRUE(otherShell);
    WBallPool::InstancePath().Add(other);
    Step();
    EXPECT_FALSE(otherShell) << "the pool strips the shell";
    // The flag has to go too: a reused ball that kept it would be refused a firework, as the next
    // test shows.
    EXPECT_FALSE(other->IsSpecialEffectAttached);
}

TEST_F(BallDressing, AFireworkVisualGoesOnlyToAPlainNewBallAndRollsItsLook) {
    Play();
    auto level = Tansy::Data::GameData::CurrentLevel;
    ASSERT_TRUE(level);
    struct Case {
        const char* what;
        // The level's firework share. With 0 no ball gets one and with 100 chance plays no part,
        // so each row has a fixed result.
        float percent;
        std::function<void(WBall&)> set;
        bool takes;
    };
    const Case cases[] = {
        {"no firework share in the level", 0, [](WBall&) {}, false},
        {"a ball that carries a piece", 100, [](WBall& b) { b.IsSpecialEffectAttached = true; }, false},
        {"a predefined ball", 100, [](WBall&) { WLevelPath::createdBallIsPredefined = true; }, false},
        {"a path with reversed balls", 100, [](WBall&) { WLevelPath::hasReversedBalls = true; }, false},
        {"a plain new ball", 100, [](WBall&) {}, true},
    };
    WMain* main = WMain::Instance();
    // Each row takes its own ball, because the attached flag set by the second row stays on its
    // ball and would make later rows refuse for the wrong reason.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        WBall* ball = balls[i];
        level->fireflyAverageShow = c.percent;
        c.set(*ball);
        const int stones = main->stoneEntered;
        EXPECT_EQ(WFireworkBall::AddStoneSprite(*ball), c.takes);
        // These two are statics shared by every ball, so they are put back before the next row; a
        // leftover true would block the plain ball in the last row.
        WLevelPath::createdBallIsPredefined = false;
        WLevelPath::hasReversedBalls = false;
        EXPECT_EQ(main->stoneEntered, stones + (c.takes ? 1 : 0));
        WFireworkBall* firework = nullptr;
        // The firework sits on a child object of the ball, so the children are searched and not
        // the ball itself.
        for (engine::Transform* child : ball->transform()->children())
            if (auto* f = child->gameObject()->GetComponent<WFireworkBall>()) firework = f;
        EXPECT_EQ(firework != nullptr, c.takes);
        // The refused rows end here; the rest needs a firework to work on.
        if (!firework) continue;
        EXPECT_TRUE(ball->IsSpecialEffectAttached);
        EXPECT_EQ(firework->parentBall.Get(), ball);
        EXPECT_EQ(firework->transform()->localPosition, (engine::Vector3{}));

        // Each fixed tick the ball's look rolls by its speed; not while the level is paused.
        auto* back = firework->gameObject()->AddComponent<engine::SpriteRenderer>();
        firework->ballBack = back;
        // Starting from zero makes the offset after one tick equal to that tick's step.
        ball->textureOffsetX = 0;
        const float speed = static_cast<float>(ball->GetBallSpeed());
        EXPECT_NE(speed, 0) << "the chains roll";
        // Called directly instead of stepping a frame, so exactly one tick runs and the speed read
        // above still holds.
        firework->FixedUpdate();
        // At a speed of 20, for instance, one tick moves the look by -0.005, and the back's
        // texture by four times that, -0.02.
        EXPECT_NEAR(ball->textureOffsetX, -0.005f * speed / 20, 1e-6f);
        EXPECT_NEAR(back->material().mainTextureOffset().x, ball->textureOffsetX * 4, 1e-6f);
        WMain::isGamePaused = true;
        const float still = ball->textureOffsetX;
        firework->FixedUpdate();
        WMain::isGamePaused = false;
        // Exact equality is right here, unlike above: a paused tick must not touch the value at
        // all.
        EXPECT_EQ(ball->textureOffsetX, still);
    }
}

}  // namespace
