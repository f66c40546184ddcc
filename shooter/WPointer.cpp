/*
 * Wraps the engine's input and joins mouse and finger into one release test, in which the mouse is
 * asked first.
 */
#include "shooter/WPointer.h"

#include "engine/input/Input.h"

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
    // Touch0 also writes screen for a finger that is still down, so callers may use the point just
    // when this returns true.
    return Touch0(screen) == Phase::Ended;
}

