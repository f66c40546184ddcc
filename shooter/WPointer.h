#pragma once
// The pointer as the shooter reads it: the mouse (position, buttons released this frame) and the first
// finger touch, in screen pixels with y up.

#include "engine/core/Math.h"

class WPointer {
public:
    enum class Phase { None, Down, Ended };

    static bool MousePresent();
    static engine::Vector2 MousePosition();
    static bool MouseButtonUp(int button);
    // The first touch that is a finger (not the mouse seen as a touch).
    static Phase Touch0(engine::Vector2& position);
    // The screen point released this frame by the left button or a finger, if any.
    static bool ReleasedAt(engine::Vector2& screen);
};
