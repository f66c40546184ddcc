/*
 * Draws a sprite as a textured quad in world units, tinted and blended by its material. WorldQuad
 * places the corners from the sprite's size, pivot and flips and the object's transform; bounds
 * and both ways of drawing start from it. DrawWorld handles ordinary sprites itself and hands
 * materials with the ball effect to DrawBall, which picks its own texture and animation frame.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/DrawDigest.h"

namespace engine {

namespace {
// The pivot is the origin, so a flip mirrors about it: width 2 with pivot x 0.25 spans -0.5 to
// 1.5, and flipped 0.5 to -1.5. The corners keep their order, which is what mirrors the picture.
Quad LocalQuad(Vector2 size, Vector2 pivot, bool flipX, bool flipY) {
    float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}
Quad Map(const Affine2D& m, Quad q) {
    for (auto& c : q.corners) c = m.Apply(c);
    return q;
}
}  // namespace

Quad SpriteRenderer::WorldQuad() const {
    return Map(TransformToWorld(transform()), LocalQuad(sprite.size(), sprite.pivot(), flipX, flipY));
}

// The upright box around the four corners; all are compared, as rotation and flips can make any of
// them the extreme.
Rect SpriteRenderer::bounds() const {
    Quad q = WorldQuad();
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (auto& c : q.corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whatever DrawWorld comes to read must be added here too, or a cached picture would outlive the
// change.
uint64_t SpriteRenderer::DrawSignature() const {
    DrawDigest sig;
    AddToSignature(sig);
    sig.Add(sprite.texture().ContentKey()).Add(sprite.rect()).Add(sprite.pivot()).Add(sprite.pixelsPerUnit());
    sig.Add(color).Add(flipX).Add(flipY);
    return sig.value();
}

void SpriteRenderer::DrawWorld(const Camera&) {
    const Material& m = effectiveMaterial();
    Color c = m.EffectColor(color);
    if (m.effect() == MaterialEffect::Ball) {
        DrawBall(m, WorldQuad(), c);
        return;
    }
    const Quad quad = WorldQuad();
    Graphics::DrawTexture(sprite.texture(), sprite.rect(), quad, c, m.blendMode());
    // "_Add" brightens the picture towards white inside its own outline (a highlight pulse).
    const float add = Mathf::Clamp01(m.GetFloat("_Add", 0.f));
    // The highlight fades with the sprite: "_Add" 0.5 on a colour with alpha 0.5 draws white at
    // 0.25.
    if (add > 0 && m.effect() == MaterialEffect::Default)
        Graphics::DrawTexture(sprite.texture().Silhouette(), sprite.rect(), quad, Color(1, 1, 1, add * c.a),
                              BlendMode::Alpha);
}

// The texture is "_MainTex", else the look for "_BallID", else the sprite's own. The quad comes
// from the sprite in each case, so the sprite sets the size.
void SpriteRenderer::DrawBall(const Material& m, const Quad& quad, Color c) const {
    Texture tex = m.GetTexture("_MainTex");
    if (!tex && m.HasProperty("_BallID")) tex = Material::BallLook(m.GetInt("_BallID"));
    Rect src;
    if (!tex) {
        tex = sprite.texture();
        src = sprite.rect();
    } else {
        src = {0, 0, static_cast<float>(tex.width()), static_cast<float>(tex.height())};
    }
    const int frames = m.GetInt("_Frames", 1);
    if (frames > 1) {
        float t = m.mainTextureOffset().x;
        // Keeps the fraction, so the offset wraps both ways: -0.25 becomes 0.75, which is frame 6
        // of 8. A tiny negative offset can round up to 1, hence the limit on the next line.
        t -= std::floor(t);
        int frame = std::min(frames - 1, static_cast<int>(t * frames));
        float fw = src.width / frames;
        src = {src.x + frame * fw, src.y, fw, src.height};
    }
    Graphics::DrawTexture(tex, src, quad, c, BlendMode::Alpha);
    const float add = Mathf::Clamp01(m.GetFloat("_Add", 0.f));
    if (add > 0) Graphics::DrawTexture(tex.Silhouette(), src, quad, Color(1, 1, 1, add * c.a), BlendMode::Alpha);
    if (Texture overlay = m.GetTexture("_Overlay")) {
        // Shading and gloss keep their light direction: drawn without the object's rotation.
        const Transform* t = transform();
        Vector3 p = t->position(), s = t->lossyScale();
        Quad q = Map(Affine2D::TRS({p.x, p.y}, 0, {s.x, s.y}), LocalQuad(sprite.size(), sprite.pivot(), false, false));
        Graphics::DrawTexture(overlay, Rect{}, q, Color(1, 1, 1, c.a), BlendMode::Alpha);
    }
}

}  // namespace engine
