// The map camera: wheel and pinch zoom inside [1.3, 2.1], the drag threshold and the drag's distance,
// the bounds, scripted pans and zooms that arrive at the fixed tick, and following two walks in one visit.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "home/MapLinks.h"
#include "home/camera/CameraController.h"
#include "home/camera/CameraOverrides.h"
#include "home/camera/Lerper.h"
#include "home/input/SingletonInputController.h"
#include "tests/home/HomeFixture.h"

using Tansy::CameraController;
using Tansy::DevelopmentHelpers::Lerper;

namespace {

class CameraTest : public tansy::test::HomeFixture {
protected:
    // The fixture stores no pointer; the helpers look the controller up at the moment of the call,
    // so they are of use once LoadMap has built the scene.
    CameraController* Cam() { return CameraController::Instance(); }
    engine::Vector3 Pos() { return Cam()->cameraPosition(); }
    float Size() { return Cam()->orthographicSize(); }
    // Injects the wheel movement and then runs one frame, so Size() read right after the call
    // already holds the new zoom.
    void Scroll(float notches) {
        engine::Input::InjectScroll({0, notches});
        Step();
    }
};

// Factors outside [0, 1] are clamped: -0.5 gives 0 and 3 gives 1. Between the ends just the
// midpoint is pinned, so the easing may change as long as 0.5 still gives 0.5. The vector form has
// to agree with the scalar one, hence y comes to 4 * want.
TEST_F(CameraTest, SmoothLerpLandsOnItsEndForEveryFactorPastOne) {
    const std::pair<float, float> cases[] = {{-0.5f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}, {1.f, 1.f}, {1.25f, 1.f}, {1.5f, 1.f}, {3.f, 1.f}};
    for (auto [val, want] : cases) {
        EXPECT_FLOAT_EQ(Lerper::SmoothLerp(0.f, 1.f, val), want) << val;
        EXPECT_FLOAT_EQ(Lerper::SmoothLerp(engine::Vector3{0, 0, 0}, engine::Vector3{2, 4, 0}, val).y, 4 * want) << val;
    }
}

TEST_F(CameraTest, TheWheelZoomsByPointEightPerUnitWithinTheLimits) {
    LoadMap();
    const float start = Size();
    Scroll(1);  // one notch: an axis of 0.1
    EXPECT_NEAR(Size(), start - 0.08f, 1e-4f);
    // Thirty notches of 0.08 add up to 2.4, three times the range of 0.8 between the limits, so
    // both runs must end on a limit wherever they begin.
    for (int i = 0; i < 30; ++i) Scroll(1);
    EXPECT_FLOAT_EQ(Size(), Cam()->minZoom);
    for (int i = 0; i < 30; ++i) Scroll(-1);
    EXPECT_FLOAT_EQ(Size(), Cam()->maxZoom);
    EXPECT_FLOAT_EQ(Cam()->minZoom, 1.3f);
    EXPECT_FLOAT_EQ(Cam()->maxZoom, 2.1f);
}

TEST_F(CameraTest, APinchZoomsInByItsSpreadOnTouch) {
    LoadMap();
    Tansy::SingletonInputController::Instance()->DebugSwitchInputToMobile();
    engine::Input::InjectTouch(0, {600, 400}, engine::TouchPhase::Began);
    engine::Input::InjectTouch(1, {700, 400}, engine::TouchPhase::Began);
    // This frame takes in the starting spread of 100 px. The size is read after it, so that the
    // comparison below covers the widening alone.
    Step();
    const float start = Size();
    // The fingers go from 100 px apart to 750 - 550 = 200 px, and that gain of 100 px is what the
    // expected zoom is reckoned from.
    engine::Input::InjectTouch(0, {550, 400}, engine::TouchPhase::Moved);
    engine::Input::InjectTouch(1, {750, 400}, engine::TouchPhase::Moved);
    Step();
    EXPECT_NEAR(Size(), start - 0.12f, 1e-3f) << "100 px apart: an axis of 1 at 0.12";
    EXPECT_TRUE(Cam()->isUserZooming());
    engine::Input::InjectTouch(0, {550, 400}, engine::TouchPhase::Ended);
    engine::Input::InjectTouch(1, {750, 400}, engine::TouchPhase::Ended);
    StepFrames(2);
    EXPECT_FALSE(Cam()->isUserZooming());
}

TEST_F(CameraTest, ADragMovesTheMapWithTheFingerPastASevenPixelThreshold) {
    LoadMap();
    Cam()->SetCameraPosition({0, -1, 0});
    Step();
    // Read after a frame, so that a correction of the position set above would already be in it.
    const engine::Vector3 start = Pos();
    MouseDown({600, 400});
    Step();
    MouseMove({605, 400});
    Step();
    EXPECT_FALSE(Cam()->isUserMoving());
    MouseUp({605, 400});
    Step();
    EXPECT_EQ(Pos(), start) << "5 px moves nothing";

    MouseDown({600, 400});
    Step();
    for (int x = 610; x <= 700; x += 10) {
        MouseMove({static_cast<float>(x), 400});
        Step();
    }
    // Checked before the button is released, since the release clears the flag.
    EXPECT_TRUE(Cam()->isUserMoving());
    MouseUp({700, 400});
    Step();
    // The orthographic size is half the view's height, so 768 pixels cover 2 * Size() world units
    // and coef is units per pixel. The drag spans 100 px and loses 10, which leaves the 90 below;
    // at a size of 1.3 that would be about 0.305 units.
    const float coef = 2 * Size() / 768.f;
    // The first crossing swallows the move up to it (10 px here, the first step past 7.07).
    EXPECT_NEAR(Pos().x, start.x - 90 * coef, 1e-3f) << "dragging right moves the camera left";
    EXPECT_NEAR(Pos().y, start.y, 1e-4f);
    EXPECT_FALSE(Cam()->isUserMoving());
}

TEST_F(CameraTest, TheViewStaysInsideTheBounds) {
    LoadMap();
    const engine::Vector3 ll = Cam()->lowerLeftBound->transform()->position();
    const engine::Vector3 ur = Cam()->upperRightBound->transform()->position();
    // Both ends of the zoom range are tried, because the room left for the camera's centre shrinks
    // as the view grows.
    for (float size : {1.3f, 2.1f}) {
        Cam()->ZoomTo(size, 0);
        const float a = Cam()->cameraComponent()->aspect();
        // A point far outside goes in first and CorrectBounds pulls it back until the view's edge
        // meets the bound. The centre therefore stops half a view inside: size vertically and size
        // * aspect horizontally, so 2.1 units below the upper bound at a size of 2.1.
        Cam()->SetCameraPosition({100, 100, 0});
        Cam()->CorrectBounds();
        EXPECT_NEAR(Pos().x, ur.x - size * a, 1e-4f);
        EXPECT_NEAR(Pos().y, ur.y - size, 1e-4f);
        Cam()->SetCameraPosition({-100, -100, 0});
        Cam()->CorrectBounds();
        EXPECT_NEAR(Pos().x, ll.x + size * a, 1e-4f);
        EXPECT_NEAR(Pos().y, ll.y + size, 1e-4f);
    }
    // A long drag ends against the edge.
    Cam()->EnableUserControl();
    // The loop above leaves the camera in the lower left corner at size 2.1. Dragging right moves
    // the camera left, so this drag keeps pressing on the edge it already touches and must not get
    // past it.
    MouseDown({100, 400});
    Step();
    for (int x = 150; x <= 1300; x += 50) {
        MouseMove({static_cast<float>(x), 400});
        Step();
    }
    MouseUp({1300, 400});
    Step();
    EXPECT_NEAR(Pos().x, ll.x + Size() * Cam()->cameraComponent()->aspect(), 1e-4f);
}

TEST_F(CameraTest, ScriptedPansAndZoomsArriveAtTheFixedTick) {
    LoadMap();
    for (float duration : {0.01f, 0.03f, 0.05f, 0.5f}) {
        Cam()->SetCameraPosition({0, 0, 0});
        // Input is refused as soon as the pan is asked for, before a frame has run. The wait adds
        // a tenth of a second to the duration, so that even the shortest pan has time for its last
        // tick.
        Cam()->PanToPoint({1.0f, -1.5f, 0}, duration);
        EXPECT_FALSE(Cam()->allowedUserInput());
        Wait(duration + 0.1);
        EXPECT_NEAR(Pos().x, 1.0f, 1e-4f) << duration;
        EXPECT_NEAR(Pos().y, -1.5f, 1e-4f) << duration;
    }
    // The amount lies below minZoom, so the zoom ends at 1.3. After 0.3 s of the 0.5 s it must
    // still be on its way, and after 0.6 s it must have landed.
    Cam()->ZoomTo(0, 0.5f);
    Wait(0.3);
    EXPECT_GT(Size(), 1.3f);
    Wait(0.3);
    EXPECT_FLOAT_EQ(Size(), 1.3f) << "an amount of 0 is the closest zoom";
}

// A target the test moves by hand: writing to at changes what the camera reads on its next check.
struct Walker : Tansy::ICameraTarget {
    engine::Vector3 at{0, 0, 0};
    engine::Vector3 FollowPosition() const override { return at; }
};

TEST_F(CameraTest, TheCameraFollowsEveryWalkOfAVisit) {
    LoadMap();
    Cam()->SetCameraPosition({0, -1, 0});
    Walker zado;
    zado.at = {0, -1, 0};
    // Sixty steps carry the target to its goal, the last with a factor of exactly 1, and ten more
    // frames at rest let the camera settle. The check comes before Step in both loops, as a
    // walking character would ask once a frame.
    auto walk = [&](engine::Vector3 to) {
        // Copied before the loop, because zado.at is overwritten on each pass and the
        // interpolation needs a fixed start.
        const engine::Vector3 from = zado.at;
        for (int i = 1; i <= 60; ++i) {
            zado.at = engine::Vector3::Lerp(from, to, i / 60.f);
            Cam()->CheckIfCameraFinishedPaninig(true, zado);
            Step();
        }
        for (int i = 0; i < 10; ++i) {
            Cam()->CheckIfCameraFinishedPaninig(true, zado);
            Step();
        }
    };
    walk({1.5f, -2, 0});
    EXPECT_NEAR(Pos().x, 1.5f, 1e-3f);
    EXPECT_NEAR(Pos().y, -2.f, 1e-3f);
    EXPECT_TRUE(Cam()->cameraFinished());
    // This walk begins with cameraFinished() already true from the first one, so it fails if that
    // state is never left again.
    walk({-1.5f, -0.5f, 0});
    EXPECT_NEAR(Pos().x, -1.5f, 1e-3f) << "the second walk is followed too";
    EXPECT_NEAR(Pos().y, -0.5f, 1e-3f);
    // The new target stands at the origin, so following it would pull x from -1.5 towards 0.
    Cam()->CheckIfCameraFinishedPaninig(false, Walker{});
    EXPECT_NEAR(Pos().x, -1.5f, 1e-3f) << "nothing when the walk does not ask";
}

struct StoryTask : Tansy::IMapTaskSystem {
    void Begin() override {}
    bool TaskInProgress() const override { return true; }
    bool NewTasksAvailable() const override { return false; }
};

TEST_F(CameraTest, DuringAStoryTaskThePlayerCannotPan) {
    LoadMap();
    StoryTask task;
    Tansy::MapTaskLink::Set(&task, nullptr);
    const engine::Vector3 start = Pos();
    MouseDown({400, 400});
    Step();
    for (int x = 420; x <= 600; x += 20) {
        MouseMove({static_cast<float>(x), 400});
        Step();
    }
    MouseUp({600, 400});
    Step();
    // The task is a local object, so the link has to let go of it before the test returns.
    Tansy::MapTaskLink::Unset(&task);
    EXPECT_EQ(Pos(), start);
}

}  // namespace

namespace {

// An animated object takes the camera over: carried to the lerper's end object, zoomed by the clip's
// value, then kept over the object while it moves.
TEST_F(CameraTest, AnOverrideCarriesTheCameraZoomsItAndThenKeepsItOverItsObject) {
    LoadMap();
    auto* camera = Tansy::CameraController::Instance()->cameraComponent();
    ASSERT_NE(camera, nullptr);
    const float startSize = camera->orthographicSize;
    const float cameraZ = camera->transform()->position().z;

    // The end point, time and zoom are filled in before Activate, and startingZoom is expected
    // right after it without a frame in between.
    engine::World::BeginConstruction();
    auto* shot = engine::GameObject::Create("Shot");
    shot->transform()->SetPosition({1.5f, 0.5f, 0});
    auto* end = engine::GameObject::Create("End", shot->transform());
    end->transform()->SetPosition({1.5f, 0.5f, 0});
    auto* lerper = shot->AddComponent<WItemLerper>();
    lerper->endPosition = end->transform();
    lerper->_time = 1;
    auto* take = shot->AddComponent<OverrideCameraAnimation>();
    take->zoom = 1.5f;
    engine::World::EndConstruction();
    engine::World::Activate(shot);
    EXPECT_FLOAT_EQ(take->startingZoom, startSize);

    // Half a transition gives a size halfway between the start and the clip's zoom: from 2.1 to
    // 1.5 it would be 1.8. The carry lasts 1 s, so one frame cannot finish it.
    take->zoomTransition = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, startSize + (1.5f - startSize) * 0.5f);
    EXPECT_FALSE(take->finishedLerping);
    Wait(1.2);
    ASSERT_TRUE(take->finishedLerping);
    // The object also gets a depth of 3, to show that the camera takes over x and y but not z.
    shot->transform()->SetPosition({0.75f, -0.25f, 3});
    take->zoomTransition = 1;
    Step();
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 0.75f);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, -0.25f);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, cameraZ) << "the camera keeps its depth";
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.5f);
}

// The engine sorts a camera's drawings by depth alone; the map camera asks for exactly that.
TEST_F(CameraTest, TheSortingAxisIsTheDepthAxisTheEngineSortsAlong) {
    // The direction has to be exactly along positive z, whatever its length: a z of 4 passes,
    // while a slight tilt of 0.2 in x, a reversed axis and the zero vector do not.
    const std::pair<engine::Vector3, bool> cases[] = {
        {{0, 0, 1}, true}, {{0, 0, 4}, true}, {{0, 1, 0}, false}, {{0, 0, -1}, false}, {{0, 0, 0}, false},
        {{0.2f, 0, 1}, false},
    };
    for (auto [axis, depth] : cases) EXPECT_EQ(CameraSortingControll::IsDepthAxis(axis), depth) << axis.x << axis.y << axis.z;
    // Opened before LoadMap, so that a complaint logged while the scene is being built is caught
    // too.
    tansy::test::LogCapture log;
    LoadMap();
    auto* camera = Tansy::CameraController::Instance()->cameraComponent();
    auto* sorting = camera ? camera->GetComponent<CameraSortingControll>() : nullptr;
    ASSERT_NE(sorting, nullptr);
    EXPECT_TRUE(CameraSortingControll::IsDepthAxis(sorting->sortingAxis));
    EXPECT_FALSE(log.Contains("CameraSortingControll"));
}

}  // namespace
