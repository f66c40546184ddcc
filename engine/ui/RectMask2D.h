#pragma once
// Clips the drawing and the hit testing of everything below it to its rectangle (on screen, axis-aligned).

#include "engine/core/GameObject.h"

namespace engine {

class RectMask2D : public Component {
public:
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
