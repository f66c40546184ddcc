#pragma once
// Finds the screen's corners and edge midpoints in the world and pins the level's corner decorations
// there, each by the corner its sprite's pivot names.

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

class SceneCornerer : public engine::Component {
public:
    enum class SpritePivot { TOPLEFT = 0, TOPRIGHT = 1, BOTTOMLEFT = 2, BOTTOMRIGHT = 3, TOP = 4, BOTTOM = 5, LEFT = 6, RIGHT = 7, CENTER = 8 };

    engine::Vector3 topLeft, topRight, botLeft, botRight, top, bottom, left, right;
    std::vector<engine::Sprite> sprites;
    float addonZOffset = 0;
    engine::Ref<engine::GameObject> addonRoot;

    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
        v("addonZOffset", addonZOffset);
    }

    void Start() override { FindCorners(); }
    void FindCorners();

    // The anchor that a sprite's pivot (pixels from its bottom-left) picks in a w x h rectangle.
    static SpritePivot PivotAnchor(engine::Vector2 pivot, float w, float h);
    engine::Vector3 CornerPoint(SpritePivot anchor) const;
    // "<pathIndex>_<backgroundIndex>_pathAddons"
    static std::string AddonRootName(int pathIndex, int backgroundIndex);
};

ENGINE_ENUM_NAMES(SceneCornerer::SpritePivot, TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT, TOP, BOTTOM, LEFT, RIGHT, CENTER)
