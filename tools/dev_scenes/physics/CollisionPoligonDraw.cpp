/*
 * Reads the children's positions as polygon corners and splits a polygon into a fan around corner
 * 0: four corners give (0, 2, 1) and (0, 3, 2).
 */
#include "tools/dev_scenes/physics/CollisionPoligonDraw.h"

std::vector<std::array<int, 3>> CollisionPoligonDraw::FanTriangles(int corners) {
    std::vector<std::array<int, 3>> out;
    for (int i = 2; i < corners; ++i) out.push_back({0, i, i - 1});
    return out;
}

std::vector<engine::Vector3> CollisionPoligonDraw::Corners() const {
    std::vector<engine::Vector3> out;
    for (auto* child : transform()->children()) out.push_back(child->position());
    return out;
}
