#include "shooter/WPointer.h"

#if __has_include("engine/input/Input.h")
#include "engine/input/Input.h"
#define TANSY_HAS_INPUT 1
#endif

#ifdef TANSY_HAS_INPUT
bool WPointer::MousePresent() { return engine::Input::mousePresent(); }
engine::Vector2 WPointer::MousePosition() { return engine::Input::mousePosition(); }
bool WPointer::MouseButtonUp(int button) { return engine::Input::GetMouseButtonUp(button); }

WPointer::Phase WPointer::Touch0(engine::Vector2& position) {
    for (const auto& t : engine::Input::touches()) {
        if (t.fromMouse) continue;
        position = t.position;
        return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled ? Phase::Ended
                                                                                                : Phase::Down;
    }
    return Phase::None;
}

bool WPointer::ReleasedAt(engine::Vector2& screen) {
    if (MouseButtonUp(0)) {
        screen = MousePosition();
        return true;
    }
    return Touch0(screen) == Phase::Ended;
}

#else
// Built before the engine's input: no pointer at all.
bool WPointer::MousePresent() { return false; }
engine::Vector2 WPointer::MousePosition() { return {}; }
bool WPointer::MouseButtonUp(int) { return false; }
WPointer::Phase WPointer::Touch0(engine::Vector2&) { return Phase::None; }
bool WPointer::ReleasedAt(engine::Vector2&) { return false; }
#endif
