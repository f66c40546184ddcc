#pragma once
// Where a character counts as standing in front of a map picture: the ground just in front of the
// picture's depth line, as deep as a character is tall, on a trigger collider of the same object. The
// object's z is the picture's drawing depth.
//
// Sorted pictures draw at MapDepthForLine(y of their depth line): nearer the viewer (lower on the map)
// is a smaller z, and every sorted picture lies in front of a character that stands before none of them
// (-0.2), so such a character draws behind them all, as it should when it is behind them.

#include "engine/core/GameObject.h"

namespace Tansy {

inline float MapDepthForLine(float worldY) { return worldY - 10.f; }

class DepthArea : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    float depth() const { return transform()->position().z; }
};

}  // namespace Tansy
