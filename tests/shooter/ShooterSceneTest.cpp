// The level scene on a desktop: the shooter follows the mouse, the left button's release fires, the
// right button's does not swap on the first level, and the aim line runs towards the pointer.

#include <gtest/gtest.h>

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "chain/WTextureResources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shooter/WHighlighterLineShooter.h"
#include "shooter/WShooter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WatchedTutorials.h"

namespace {

// Loads the real game scene, steps it until the shooter may fire, then injects mouse or touch
// input and checks which ball flew, swapped or stayed. The level and the input mode are chosen
// through settings, which must be set before the scene is loaded. Tests think in world points and
// convert them with Screen(), since input is injected in screen points. Settings, services and
// level state are static and outlive a scene, so teardown puts them back by hand.
class ShooterScene : public tansy::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tansy::test::WatchGameplayTutorials();
        engine::Engine::AddSystem(std::make_shared<engine::InputSystem>());
        engine::Input::Reset();
        // A desktop window of the design size, so screen and world points map as in play.
        engine::Screen::SetWindowSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
    }
    void TearDown() override {
        // The tests change these two settings; left as they were, the next test would start on the
        // wrong level or in touch mode.
        engine::Settings::Set("dev.level", 0);
        engine::Settings::Set("shooter.mouseMode", true);
        engine::World::Clear();
        WBallPool::Initialize();
        WLevelServices::ClearAll();
        WChainEffects::ClearAll();
        WMain::ResetLevelStatics();
        Tansy::Data::GameData::Reset();
        engine::Input::Reset();
        EngineFixture::TearDown();
    }
    // Needs a main camera, so it can be used only once the scene is loaded.
    static engine::Vector2 Screen(engine::Vector2 world) {
        return engine::Vector2(engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}));
    }
};

TEST_F(ShooterScene, TheMouseAimsAndFires) {
    engine::Settings::Set("dev.level", 1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    StepFrames(2);
    WShooter* shooter = WShooter::Instance();
    ASSERT_NE(shooter, nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);
    WMain* main = WMain::Instance();
    ASSERT_NE(main, nullptr);
    // Waits at most 60 * 20 = 1200 steps and leaves early once firing is allowed. The assertion
    // after it tells a ready shooter from a wait that ran out.
    for (int i = 0; i < 60 * 20 && !shooter->CanShoot(); ++i) Step();
    ASSERT_TRUE(shooter->CanShoot()) << "the roll-in ends and the shooter may fire";

    const engine::Vector2 at(shooter->transform()->position());
    // The target is straight above the shooter, which fixes the expected values: an angle of 90
    // degrees and an aim line whose far end keeps the shooter's x.
    const engine::Vector2 aim = at + engine::Vector2(0, 2);
    engine::Input::InjectMouseMove(Screen(aim));
    Step();
    EXPECT_NEAR(shooter->transform()->localRotation, 90, 0.5) << "the shooter follows the mouse";
    auto* line = engine::FindObjectOfType<WAimLineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->points[1].x, at.x, 0.05f) << "the aim line runs towards the pointer";
    EXPECT_GT(line->points[1].y, at.y);

    // The right button does not swap on the first level.
    const WBallType current = shooter->currentBallToShoot->type;
    const WBallType next = shooter->nextBallToShoot->type;
    // Button 1 is the right one and 0 the left. Press and release get a step each, so the game
    // sees them in separate frames.
    engine::Input::InjectMouse(Screen(aim), 1, true);
    Step();
    engine::Input::InjectMouse(Screen(aim), 1, false);
    Step();
    EXPECT_EQ(shooter->currentBallToShoot->type, current);
    EXPECT_EQ(shooter->nextBallToShoot->type, next);

    // Taken before the shot, because afterwards currentBallToShoot refers to the ball that moved
    // up. Comparing pointers proves that this very ball is the one flying.
    WBall* loaded = shooter->currentBallToShoot.Get();
    engine::Input::InjectMouse(Screen(aim), 0, true);
    Step();
    EXPECT_FALSE(main->shooterFlyingBall) << "a press alone does not fire";
    engine::Input::InjectMouse(Screen(aim), 0, false);
    Step();
    EXPECT_EQ(main->shooterFlyingBall.Get(), loaded) << "the release fires";
    EXPECT_EQ(shooter->ballsShooted, 1);
    // next was read before the right click and still holds here because that click swapped
    // nothing.
    EXPECT_EQ(shooter->currentBallToShoot->type, next) << "the next ball moves up";

    // The flying ball draws a trail of its colour that grows out behind it.
    ASSERT_TRUE(loaded->ballTrail) << "the scene names a trail template";
    auto* trail = loaded->ballTrail->GetComponentInChildren<engine::LineRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->colorGradient.colorKeys.front().color, WTextureResources::GetColorByBallType(ToInt(loaded->type)));
    StepFrames(3);
    // Checked again because three frames have passed since the trail was last looked at.
    ASSERT_TRUE(loaded->ballTrail);
    EXPECT_GT(loaded->ballTrail->transform()->localScale.x, 0.3f);
}

TEST_F(ShooterScene, InTouchModeATapOnTheSwapAreaDoesNotFire) {
    // Touch mode has to be chosen before the scene loads, like the level.
    engine::Settings::Set("shooter.mouseMode", false);
    engine::Settings::Set("dev.level", 2);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    StepFrames(2);
    WShooter* shooter = WShooter::Instance();
    ASSERT_NE(shooter, nullptr);
    WMain* main = WMain::Instance();
    for (int i = 0; i < 60 * 20 && !shooter->CanShoot(); ++i) Step();
    ASSERT_TRUE(shooter->CanShoot());
    // Began and Ended are seen in separate frames, and one more step lets the result of the
    // release take effect.
    auto tap = [&](engine::Vector2 world) {
        engine::Input::InjectTouch(1, Screen(world), engine::TouchPhase::Began);
        Step();
        engine::Input::InjectTouch(1, Screen(world), engine::TouchPhase::Ended);
        Step();
        Step();
    };

    const engine::Vector2 at(shooter->transform()->position());
    const WBallType current = shooter->currentBallToShoot->type;
    const WBallType next = shooter->nextBallToShoot->type;
    // With two equal colours a swap could not be seen, and the checks below would mean nothing.
    ASSERT_NE(current, next) << "level 2 loads green, then red";
    // The swap area is hit by tapping the shooter's own position; two units above it, as in the
    // second tap, is already outside.
    tap(at);
    EXPECT_FALSE(main->shooterFlyingBall) << "the tap swaps, it does not fire";
    EXPECT_EQ(shooter->ballsShooted, 0);
    EXPECT_EQ(shooter->currentBallToShoot->type, next);

    tap(at + engine::Vector2(0, 2));
    EXPECT_EQ(shooter->ballsShooted, 1) << "a tap away from the shooter fires";
}

// A click on the interface (a HUD button, a popup) is the interface's, not a shot.
TEST_F(ShooterScene, AClickOnAButtonDoesNotFire) {
    engine::Settings::Set("dev.level", 1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
    StepFrames(2);
    WShooter* shooter = WShooter::Instance();
    ASSERT_NE(shooter, nullptr);
    for (int i = 0; i < 60 * 20 && !shooter->CanShoot(); ++i) Step();
    ASSERT_TRUE(shooter->CanShoot());

    auto* hud = engine::GameObject::Find("GameHUD");
    ASSERT_NE(hud, nullptr);
    const engine::Vector2 at(shooter->transform()->position());
    // The button covers a point above the shooter where a click would otherwise be a shot, as the
    // tests above use it.
    const engine::Vector2 onButton = at + engine::Vector2(0, 2);
    auto* rect = engine::GameObject::Create("Button", hud->transform())->AddComponent<engine::RectTransform>();
    // Both anchors sit in the canvas's lower left corner, so the anchored position is counted from
    // there, as screen points are.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = {120, 120};
    // Screen points are divided by the canvas scale to get canvas units: at a scale of 2, a point
    // 400 pixels across lies at 200 units.
    rect->SetAnchoredPosition(Screen(onButton) / hud->GetComponent<engine::Canvas>()->scaleFactor());
    rect->gameObject()->AddComponent<engine::Image>();
    int clicks = 0;
    rect->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // Gives the new button a frame in the scene before the first click.
    Step();

    auto click = [&](engine::Vector2 world) {
        // The pointer is moved and stepped first, so it already rests on the target when the press
        // arrives.
        engine::Input::InjectMouseMove(Screen(world));
        Step();
        engine::Input::InjectMouse(Screen(world), 0, true);
        Step();
        engine::Input::InjectMouse(Screen(world), 0, false);
        Step();
    };
    click(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shooter->ballsShooted, 0) << "the button took the click";
    // The second click shows that the shooter was able to fire all along, so the missing shot
    // before it was due to the button.
    click(at + engine::Vector2(2, 0));
    EXPECT_EQ(shooter->ballsShooted, 1) << "a click away from the interface fires";
}

}  // namespace
