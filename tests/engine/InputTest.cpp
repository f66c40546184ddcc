// Input: scripted events through the same path as the platform's, split over frames where a state
// changes twice, touches with phases, the mouse as a touch, keys by name, typed text, and the window
// sending the app to the background.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class InputTest : public tansy::test::EngineFixture {
protected:
    // The setting is written explicitly because one test below turns it off. The input system is
    // added to the engine so that Step takes in the injected events.
    void SetUp() override {
        EngineFixture::SetUp();
        Settings::Set("input.mouseAsTouch", true);
        Engine::AddSystem(std::make_shared<InputSystem>());
    }
};

// A button can change state once a frame, so the second change waits for the next one: the press
// shows in the first frame, the release in the second, and neither in the third.
TEST_F(InputTest, PressAndReleaseInOneFrameAreSplitOverTwoFrames) {
    Input::InjectMouse({10, 20}, 0, true);
    Input::InjectMouse({10, 20}, 0, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    // The platform's ids here are 7 and later 3. They are mapped to 0 and 1 in the order in which
    // the fingers touch down.
    Input::InjectTouch(7, {100, 100}, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.fingerId, 0);  // small ids, whatever the platform calls the finger
    // No event arrives for the finger in this frame, so a touch that is still down turns
    // Stationary.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouch(7, {130, 90}, TouchPhase::Moved);
    Input::InjectTouch(3, {500, 500}, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the last frame: {130 - 100, 90 - 100} = {30, -10}.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -10}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Input::InjectTouch(7, {130, 90}, TouchPhase::Ended);
    Input::InjectTouch(3, {500, 500}, TouchPhase::Canceled);
    Step();
    // A finished touch stays in the list for one frame, so that its last phase can be read, and is
    // gone after the next Step.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Without the split over two frames, a quick tap would show only its end or nothing at all.
TEST_F(InputTest, ATapWithinOneFrameStillBeginsAndEnds) {
    Input::InjectTouch(1, {5, 5}, TouchPhase::Began);
    Input::InjectTouch(1, {5, 5}, TouchPhase::Ended);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, MouseAsTouchIsASetting) {
    for (bool asTouch : {true, false}) {
        // The first turn ends with the right button still held, so the state is cleared before the
        // second one begins.
        Input::Reset();
        Settings::Set("input.mouseAsTouch", asTouch);
        Input::InjectMouse({40, 50}, 0, true);
        Step();
        ASSERT_EQ(Input::touchCount(), asTouch ? 1 : 0) << asTouch;
        if (asTouch) {
            EXPECT_TRUE(Input::GetTouch(0).fromMouse);
            Input::InjectMouseMove({60, 50});
            Step();
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
            EXPECT_EQ(Input::GetTouch(0).position, (Vector2{60, 50}));
        }
        Input::InjectMouse({60, 50}, 0, false);
        Step();
        if (asTouch) {
            EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        }
        // The right button is never a touch.
        Input::InjectMouse({60, 50}, 1, true);
        Step();
        Step();
        // By now the left button's ended touch has left the list, so a count of 0 speaks for the
        // right button alone.
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_TRUE(Input::GetMouseButton(1));
    }
}

TEST_F(InputTest, KeysByCodeAndNameAndTheBackKey) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::A, true);
    Step();
    EXPECT_TRUE(Input::GetBackPressed());
    // Key names ignore case: "A" here and "a" further down find the same key.
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKey("A"));
    EXPECT_TRUE(Input::anyKeyDown());
    Step();
    // Escape has not been released, so the back key reports the frame of the press and not the
    // holding.
    EXPECT_FALSE(Input::GetBackPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Input::InjectKey(KeyCode::A, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp("a"));
    EXPECT_FALSE(Input::GetKey("a"));
    tansy::test::LogCapture log;
    EXPECT_FALSE(Input::GetKey("no such key"));
    EXPECT_TRUE(log.Contains("unknown key name"));
}

TEST_F(InputTest, TypedTextOnlyWhileTextInputIsOn) {
    // Text that arrives while text input is off is dropped, not kept for later: once it is on, the
    // string is "hé" with no trace of "ignored".
    Input::InjectText("ignored");
    Step();
    EXPECT_EQ(Input::inputString(), "");
    Input::SetTextInputActive(true);
    Input::InjectText("h");
    Input::InjectText("é");
    Step();
    EXPECT_EQ(Input::inputString(), "hé");
    // The string holds the text of one frame only. Pieces arriving in the same frame are joined in
    // order, and a frame without text empties it.
    Step();
    EXPECT_EQ(Input::inputString(), "");
    Input::SetTextInputActive(false);
}

TEST_F(InputTest, ResizeIsAnnounced) {
    int w = 0, h = 0;
    // The slot writes to w and h by reference, so they are declared before the connection and
    // outlive it.
    Connection c = Input::windowResized.Connect([&](int a, int b) {
        w = a;
        h = b;
    });
    Input::InjectResize(800, 600);
    Step();
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    // The screen size is static and would carry over into later tests, so the design size is put
    // back.
    Screen::SetWindowSize(Screen::kDesignWidth, Screen::kDesignHeight);
}

}  // namespace

namespace {
// Keeps every call in order, so a repeated pause or resume shows up as an extra entry.
class PauseRecorder : public Component {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Goes through SDL's own event queue and not the Inject calls, so the handling of real window
// events is tested. SDL copies the event, so a local one will do.
void PushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    SDL_PushEvent(&e);
}
}  // namespace

// On a desktop the window going out of sight or out of focus is the app going to the background: one
// pause when the first reason comes, one resume when the last one goes.
TEST_F(InputTest, AMinimisedOrUnfocusedWindowPausesTheApplicationOnce) {
    // The event queue works only while this subsystem is up; the matching quit is at the end of
    // the test.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    auto* recorder = GameObject::Create("Recorder")->AddComponent<PauseRecorder>();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Step();
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Step();
    // Losing focus has already paused the app, so minimising adds a second reason but no second
    // call.
    EXPECT_EQ(recorder->pauses, std::vector<bool>{true});
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Step();
    EXPECT_EQ(recorder->pauses, std::vector<bool>{true});  // still without focus
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    // Both events fall in one frame and still give a pause and a resume; they do not cancel out.
    Step();
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false, true, false}));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
