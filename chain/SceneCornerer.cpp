/*
 * Turns the camera's view into eight world points and hangs each corner sprite on the one its
 * pivot selects. FindCorners does the work in order: it stores the points, creates a root object
 * for the add-ons, then asks PivotAnchor and CornerPoint where each sprite goes. Other components
 * read the stored points, which are written only when there are sprites to pin and a main camera.
 */
#include "chain/SceneCornerer.h"

#include "chain/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

// The comparisons are exact, so a pivot must lie precisely on an edge: in a 100 x 50 sprite, (50,
// 50) gives TOP but (50, 49) gives CENTER, as does a pivot outside the rectangle.
SceneCornerer::SpritePivot SceneCornerer::PivotAnchor(engine::Vector2 p, float w, float h) {
    if (p.x == 0 && p.y == 0) return SpritePivot::BOTTOMLEFT;
    if (p.x == 0 && p.y == h) return SpritePivot::TOPLEFT;
    if (p.x == w && p.y == h) return SpritePivot::TOPRIGHT;
    if (p.x == w && p.y == 0) return SpritePivot::BOTTOMRIGHT;
    if (p.y == h && p.x > 0 && p.x < w) return SpritePivot::TOP;
    if (p.y == 0 && p.x > 0 && p.x < w) return SpritePivot::BOTTOM;
    if (p.x == 0 && p.y > 0 && p.y < h) return SpritePivot::LEFT;
    if (p.x == w && p.y > 0 && p.y < h) return SpritePivot::RIGHT;
    return SpritePivot::CENTER;
}

engine::Vector3 SceneCornerer::CornerPoint(SpritePivot anchor) const {
    switch (anchor) {
        case SpritePivot::TOPLEFT: return topLeft;
        case SpritePivot::TOPRIGHT: return topRight;
        case SpritePivot::BOTTOMLEFT: return botLeft;
        case SpritePivot::BOTTOMRIGHT: return botRight;
        case SpritePivot::TOP: return top;
        case SpritePivot::BOTTOM: return bottom;
        case SpritePivot::LEFT: return left;
        case SpritePivot::RIGHT: return right;
        case SpritePivot::CENTER: break;
    }
    return {};
}

std::string SceneCornerer::AddonRootName(int pathIndex, int backgroundIndex) {
    return std::to_string(pathIndex) + "_" + std::to_string(backgroundIndex) + "_pathAddons";
}

void SceneCornerer::FindCorners() {
    if (sprites.empty()) return;
    auto* camera = engine::Camera::main();
    if (!camera) return;
    auto at = [&](float x, float y) { return camera->ViewportToWorldPoint({x, y, 0}); };
    topLeft = at(0, 1);
    topRight = at(1, 1);
    botLeft = at(0, 0);
    botRight = at(1, 0);
    top = at(0.5f, 1);
    bottom = at(0.5f, 0);
    left = at(0, 0.5f);
    right = at(1, 0.5f);

    auto& level = Tansy::Data::GameData::CurrentLevel;
    auto* holder = engine::GameObject::FindWithTag("LevelAddonsRoot");
    auto* root = engine::GameObject::Create(AddonRootName(level ? level->pathIndex : 0, level ? level->backgroundIndex : 0),
                                            holder ? holder->transform() : nullptr);
    // Larger z is farther, so this brings the add-ons far forward of their holder.
    root->transform()->localPosition = {0, 0, -1000};
    addonRoot = root;

    for (const auto& sprite : sprites) {
        if (!sprite) continue;
        auto anchor = PivotAnchor(sprite.pivotPixels(), sprite.rect().width, sprite.rect().height);
        // A centred pivot names no edge to pin to, so the sprite is left out.
        if (anchor == SpritePivot::CENTER) continue;
        auto* go = engine::GameObject::Create(sprite.name(), root->transform());
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = 1;
        go->transform()->localScale = {0.92f, 0.92f, 1};
        engine::Vector3 p = CornerPoint(anchor);
        go->transform()->SetPosition({p.x, p.y, addonZOffset});
        // Puts the sprite in the root's own plane, whatever depth the world position gave it.
        go->transform()->localPosition.z = 0;
    }
}
