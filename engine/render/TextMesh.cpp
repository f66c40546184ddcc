/*
 * Caches a text layout and draws it in the world around its anchor. Refresh rebuilds the layout
 * when an input changes; DrawWorld chooses the raster scale from the view, and the other callers
 * reuse the last one.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

namespace engine {

void TextMesh::Refresh(float pixelScale) {
    Key k{text, font, fontSize, anchor, alignment, color, lineSpacing, pixelScale, richText};
    // Any new field that affects layout must join Key, or editing it would leave stale text.
    if (laidOut_ && k == key_) return;
    key_ = k;
    laidOut_ = true;
    TextSettings s;
    s.font = Font::Get(font);
    s.fontSize = static_cast<float>(std::max(1, fontSize));
    s.color = color;
    s.alignH = alignment;
    s.alignV = TextAlignV::Top;
    s.wrap = false;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.pixelScale = pixelScale;
    // In a zero-width rectangle lines align about x = 0: centred ones start at minus half their
    // width.
    layout_.Layout(text, s, {0, 0, 0, 0});
    const Rect b = layout_.bounds();
    const int a = static_cast<int>(anchor);
    // The enum runs row by row, three per row: MiddleRight is 5, so column 2, row 1.
    const int col = a % 3, row = a / 3;
    const float ax = col == 0 ? b.x : col == 1 ? b.x + b.width / 2 : b.xMax();
    const float ay = row == 0 ? b.yMax() : row == 1 ? b.y + b.height / 2 : b.y;
    anchorOffset_ = {-ax, -ay};
}

Affine2D TextMesh::LocalToWorld() {
    // Applied right to left: anchor to origin, text pixels to world units, then the object's
    // transform.
    return TransformToWorld(transform()) * Affine2D::Scale({characterSize, characterSize}) *
           Affine2D::Translate(anchorOffset_);
}

const TextLayout& TextMesh::layout() {
    Refresh(laidOut_ ? key_.pixelScale : 1.f);
    return layout_;
}

Rect TextMesh::bounds() {
    layout();
    Affine2D m = LocalToWorld();
    Rect b = layout_.bounds();
    Vector2 p0 = m.Apply({b.x, b.y}), p1 = m.Apply({b.xMax(), b.yMax()});
    return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
}

void TextMesh::DrawWorld(const Camera&) {
    // Glyphs are rasterised at the size they land on screen, in quarter steps so zooms don't re-raster
    // every frame.
    const Affine2D& view = Graphics::CurrentTransform();
    // The root of the determinant is the view's mean scale; fabs allows for a mirrored axis.
    const float screenPerWorld = std::sqrt(std::fabs(view.a * view.d - view.b * view.c));
    const Vector3 s = transform()->lossyScale();
    float px = screenPerWorld * characterSize * std::max(std::fabs(s.x), std::fabs(s.y));
    px = std::clamp(std::round(px * 4.f) / 4.f, 0.25f, 8.f);
    Refresh(px);
    const Material& m = effectiveMaterial();
    layout_.Draw(LocalToWorld(), m.EffectColor(Color::white()), m.blendMode());
}

}  // namespace engine
