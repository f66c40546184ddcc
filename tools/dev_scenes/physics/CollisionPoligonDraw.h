#pragma once
// A designer's aid of the physics test scene: its children mark the corners of a polygon. The engine has
// no scene view to draw it in, so at run time it does nothing; FanTriangles gives the triangles the aid
// covers, for a tool that draws it.

#include <array>
#include <vector>

#include "engine/core/GameObject.h"

class CollisionPoligonDraw : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    // (0, i, i - 1) for i = 2 .. n - 1: nothing below three corners.
    static std::vector<std::array<int, 3>> FanTriangles(int corners);
    std::vector<engine::Vector3> Corners() const;
};
