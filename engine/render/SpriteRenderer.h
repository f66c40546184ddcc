#pragma once
// Draws a sprite at its transform, tinted, optionally mirrored about its pivot.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sprite", sprite);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
    }

    // The drawn rectangle's corners in world space (bottom-left, bottom-right, top-right, top-left).
    Quad WorldQuad() const;
    // The axis-aligned world rectangle around it.
    Rect bounds() const;

    bool IsVisible() const override { return sprite.valid() && color.a > 0; }
    void DrawWorld(const Camera& camera) override;
    uint64_t DrawSignature() const override;

private:
    void DrawBall(const Material& m, const Quad& quad, Color c) const;
};

}  // namespace engine
