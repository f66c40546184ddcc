#pragma once
// Player input: mouse, multi-touch, wheel, keyboard and typed text, read once per frame.
//
// InputSystem is the only consumer of the SDL event queue. Its BeginFrame drains SDL events and the
// events injected by tests (Input::Inject...) through one path, so a scripted test sees exactly what a
// player would. A state that changes twice within one frame (a press and release between two frames) is
// split over two frames: the release is kept for the next frame, so no click is ever lost.
//
// Screen coordinates are pixels with the origin at the bottom-left corner and y up.
// With the setting "input.mouseAsTouch" (default true) the left mouse button also appears as a touch,
// so touch-driven game code plays on a desktop.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

// Key codes: printable keys are their lower-case ASCII value; the rest follow.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Equals = 61,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    KeypadEnter = 271,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENGINE_ENUM_NAMES(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
    int fingerId = 0;  // small stable number while the finger is down
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    bool fromMouse = false;  // the left mouse button seen as a touch
};

class Input {
public:
    // Mouse (buttons: 0 left, 1 right, 2 middle).
    static Vector2 mousePosition();
    static bool mousePresent();  // the mouse has reported a position at least once
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();
    // True when the platform made the mouse buttons' last change up from a finger (phones report
    // touches as a mouse too); the UI then takes the press from the touch alone.
    static bool mouseButtonsFromTouch();

    // Touches of this frame (ended and canceled touches are reported for one frame).
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Keyboard, by code or by name ("a", "escape", "return", "space", "left", "backspace", "f1", ...).
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    static bool anyKeyDown();
    static KeyCode KeyFromName(const std::string& name);

    // The back key: Escape on desktops, the system back button on phones.
    static bool GetBackPressed() { return GetKeyDown(KeyCode::Escape); }

    // UTF-8 text typed this frame (while text input is on).
    static const std::string& inputString();
    // Text input on or off (the on-screen keyboard on phones); input fields switch it.
    static void SetTextInputActive(bool active);
    static bool textInputActive();

    static bool mouseAsTouch();

    // Raised by BeginFrame when the window changes size, after Screen has the new size (pixels).
    static inline Event<int, int> windowResized;

    // ---- scripted input: applied at the next BeginFrame, in call order --------------------------------
    static void InjectMouseMove(Vector2 position);
    static void InjectMouse(Vector2 position, int button, bool down);
    static void InjectScroll(Vector2 delta);
    // Began/Moved/Ended/Canceled for a finger the caller names; Stationary is implied.
    static void InjectTouch(int finger, Vector2 position, TouchPhase phase);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(const std::string& utf8);
    static void InjectResize(int width, int height);  // window points = pixels

    // Forgets all state and pending events (test set-up, scene tear-down).
    static void Reset();
};

// The engine system that reads input; add it first so the frame sees this frame's input.
class InputSystem : public EngineSystem {
public:
    InputSystem();
    void BeginFrame() override;
    void Shutdown() override;
};

}  // namespace engine
