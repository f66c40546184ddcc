#pragma once
// An empty component that hosts routines started by static code, which has no component of its own to
// own them.

#include "engine/core/GameObject.h"

class WStaticCoroutines : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
};
