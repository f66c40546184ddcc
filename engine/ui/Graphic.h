#pragma once
// Graphic: the base of everything a canvas draws (Image, Text). A graphic builds its mesh in its
// rectangle's local space; the canvas transforms it to the screen, applies canvas-group alpha, clipping
// and the tint of the control it belongs to, and draws graphics in hierarchy order.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathJson.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

struct UiVertex {
    Vector2 position;  // local space of the graphic's rectangle
    Color color = Color::white();
    Vector2 uv;        // 0..1 over the texture, v down from its top row
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners bottom-left, bottom-right, top-right, top-left with their texture coordinates.
    void AddQuad(const Vector2 (&pos)[4], const Vector2 (&uv)[4], Color color);
    void AddQuad(const Rect& r, const Rect& uvRect, Color color);  // uvRect: x, y of the top-left
    // Triangle fan around vertex `first`.
    void AddFan(int first, int count);
    float Area() const;  // of all triangles, for checks
};

// Where a graphic draws this frame: through its root canvas to the screen, or in world units.
struct UiDrawContext {
    const Canvas* root = nullptr;
    bool world = false;
    float alpha = 1;  // canvas groups above
};

class Graphic : public Component {
public:
    bool WantsUpdates() const override { return false; }
    void Awake() override { RectTransform::Of(gameObject()); }

    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
    // The nearest canvas above (or on) this object; null when the graphic is on no canvas.
    Canvas* canvas() const;
    // Position in this frame's drawing order (-1 when not drawn).
    int depth() const { return depth_; }

    // The mesh in local space, before tint and group alpha.
    virtual void PopulateMesh(UiMesh& mesh) const;
    // Draws the graphic (its mesh, untextured by default).
    virtual void Draw(const UiDrawContext& ctx);
    // The map from the graphic's local space to the drawing space of ctx.
    Affine2D DrawTransform(const UiDrawContext& ctx) const;
    // Draws a local-space mesh, textured by sprite when it is valid (mesh uvs run over the sprite).
    void DrawMesh(const UiMesh& mesh, const Sprite* sprite, const UiDrawContext& ctx) const;

    // Whether a point in the graphic's local space hits it (inside its rectangle by default).
    virtual bool RaycastLocal(Vector2 localPoint) const;
    // Whether a screen point hits it (through the canvas mapping).
    bool Raycast(Vector2 screenPoint) const;

    // A tint on top of the colour, faded over time (controls' state colours, toggle checkmarks).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tint() const;
    void SetTintImmediate(Color tint);

    template <class V>
    void GraphicFields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }
    template <class V>
    void Fields(V& v) {
        GraphicFields(v);
    }

private:
    friend class Canvas;
    int depth_ = -1;
    Color tintFrom_ = Color::white(), tintTo_ = Color::white();
    float tintStart_ = 0, tintDuration_ = 0;
    bool tintUnscaled_ = true;
};

}  // namespace engine
