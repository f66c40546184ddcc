/*
 * Builds the triangles of a sprite image and reports the sizes it would like to have. Draw fills a
 * fresh mesh through PopulateMesh, which hands the object's rectangle to BuildMesh; that picks the
 * nine-slice path, a full quad or a partial fill. Shapes other than nine-slices are described as
 * polygons in the unit square, y up, and one map turns these points into both positions and
 * texture coordinates, so a partial fill crops the picture instead of squeezing it. The size
 * methods share the same pixel-to-unit scale as the mesh.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>


namespace engine {
namespace {

// Maps a point of the unit square to the rect and to texture coordinates (v down).
struct UnitMap {
    Rect r;
    Vector2 Pos(Vector2 u) const { return {r.x + u.x * r.width, r.y + u.y * r.height}; }
    static Vector2 Uv(Vector2 u) { return {u.x, 1 - u.y}; }
};

// Fits the sprite's proportions inside r, and the pivot decides where the spare room goes. A
// 200x100 sprite in a 100x100 rect has ratio 2 against 1, so the height becomes 50, and a pivot y
// of 0.5 moves the bottom up by 25. A zero or negative size gives r back unchanged, which also
// keeps the divisions valid.
Rect PreservedRect(const Rect& r, Vector2 sprite, Vector2 pivot) {
    if (sprite.x <= 0 || sprite.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = sprite.x / sprite.y, rectRatio = r.width / r.height;
    Rect out = r;
    if (spriteRatio > rectRatio) {
        out.height = r.width / spriteRatio;
        out.y = r.y + (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteRatio;
        out.x = r.x + (r.width - out.width) * pivot.x;
    }
    return out;
}

void AddUnitPolygon(UiMesh& mesh, const UnitMap& m, const std::vector<Vector2>& poly, Color color) {
    if (poly.size() < 3) return;
    // The mesh may already hold vertices, so the fan starts at the index of the first one added
    // here.
    int first = static_cast<int>(mesh.vertices.size());
    for (Vector2 u : poly) mesh.vertices.push_back({m.Pos(u), color, UnitMap::Uv(u)});
    mesh.AddFan(first, static_cast<int>(poly.size()));
}

// The boundary point of the unit square seen from its centre at an angle (radians).
Vector2 SquareBoundary(float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // Scales the direction until its larger component is 0.5, which puts the point on an edge. At
    // 45 degrees both components reach 0.5 and the result is the corner (1, 1).
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

// Outlines the swept part as centre, start point, the corners passed and end point. For amount
// 0.25 from origin 0, clockwise, the sweep runs from -90 to -180 degrees: the outline is (0.5,
// 0.5), (0.5, 0), the corner (0, 0) and (0, 0.5), the lower left quarter.
void RadialFill(UiMesh& mesh, const UnitMap& m, float amount, int origin, bool clockwise, Color color) {
    if (amount <= 0) return;
    if (amount >= 1) {
        AddUnitPolygon(mesh, m, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color);
        return;
    }
    // The sweep is measured in the unit square, so each eighth of the fill reaches a corner or an edge's
    // middle whatever the image's aspect.
    const float start[4] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
    float a0 = start[std::clamp(origin, 0, 3)];
    float sweep = amount * 2 * Mathf::PI;
    float dir = clockwise ? -1.f : 1.f;
    // The centre goes first: past half a turn the outline is no longer convex, but a fan from the
    // centre still covers it.
    std::vector<Vector2> poly{{0.5f, 0.5f}, SquareBoundary(a0)};
    const float corners[4] = {Mathf::PI / 4, 3 * Mathf::PI / 4, 5 * Mathf::PI / 4, 7 * Mathf::PI / 4};
    std::vector<float> inside;
    for (float c : corners) {
        // The corner's distance from the start in the direction of the sweep, brought into 0 to 2
        // PI. Adding 4 PI keeps fmod's argument positive, since the difference never falls below
        // -9/4 PI.
        float rel = std::fmod((c - a0) * dir + 4 * Mathf::PI, 2 * Mathf::PI);
        if (rel > 1e-6f && rel < sweep) inside.push_back(rel);
    }
    // Corners are listed counter-clockwise from the upper right, so they must be sorted by
    // distance to follow the sweep.
    std::sort(inside.begin(), inside.end());
    for (float rel : inside) poly.push_back(SquareBoundary(a0 + dir * rel));
    poly.push_back(SquareBoundary(a0 + dir * sweep));
    AddUnitPolygon(mesh, m, poly, color);
}

// Canvas units per sprite pixel.
float UnitsPerPixel(const Sprite& s) { return 100.f / (s.pixelsPerUnit() > 0 ? s.pixelsPerUnit() : 100.f); }

// Cuts the rect into a 3x3 grid: corners keep their scaled border size while the edges and the
// centre stretch. The border array is read as left, bottom, right, top.
void Sliced(UiMesh& mesh, const Image& img, const Rect& r, Color color) {
    const float* border = img.sprite.border();
    float k0 = UnitsPerPixel(img.sprite) / (img.pixelsPerUnitMultiplier > 0 ? img.pixelsPerUnitMultiplier : 1);
    float l = border[0] * k0, b = border[1] * k0, rt = border[2] * k0, t = border[3] * k0;
    // Borders wider than the rect shrink together so the corners still meet.
    if (l + rt > r.width && l + rt > 0) {
        // With borders of 30 and 30 in a width of 40, k is 2/3 and both become 20, leaving no
        // middle column.
        float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
    float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
    Vector2 px = img.sprite.rect().size();
    float sw = px.x > 0 ? px.x : 1, sh = px.y > 0 ? px.y : 1;
    // Texture cuts use the unscaled pixel borders, so shrunken corners still show the whole border
    // art.
    float us[4] = {0, border[0] / sw, 1 - border[2] / sw, 1};
    // v runs down from the top: the bottom row of the rect is the sprite's last row.
    float vs[4] = {1, 1 - border[1] / sh, border[3] / sh, 0};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !img.fillCenter) continue;
            // Columns or rows squeezed to nothing add no quads.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            const Vector2 p[4] = {{xs[x], ys[y]}, {xs[x + 1], ys[y]}, {xs[x + 1], ys[y + 1]}, {xs[x], ys[y + 1]}};
            const Vector2 uv[4] = {{us[x], vs[y]}, {us[x + 1], vs[y]}, {us[x + 1], vs[y + 1]}, {us[x], vs[y + 1]}};
            mesh.AddQuad(p, uv, color);
        }
}

}  // namespace

Vector2 Image::spriteSize() const { return sprite.rect().size() * UnitsPerPixel(sprite); }

void Image::PopulateMesh(UiMesh& mesh) const { BuildMesh(*this, rectTransform()->rect(), mesh); }

void Image::Draw(const UiDrawContext& ctx) {
    UiMesh mesh;
    PopulateMesh(mesh);
    DrawMesh(mesh, &sprite, ctx);
}

void Image::BuildMesh(const Image& img, const Rect& rect, UiMesh& mesh) {
    Color c = img.color;
    Rect r = rect;
    // A sliced image whose sprite has no border falls through to the plain quad below, and there
    // preserveAspect applies; the nine-slice path ignores it.
    if (img.type == Type::Sliced && img.sprite.hasBorder()) {
        Sliced(mesh, img, r, c);
        return;
    }
    if (img.preserveAspect) r = PreservedRect(r, img.spriteSize(), img.rectTransform()->pivot);
    UnitMap m{r};
    if (img.type != Type::Filled) {
        AddUnitPolygon(mesh, m, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, c);
        return;
    }
    float amount = Mathf::Clamp01(img.fillAmount);
    if (amount <= 0) return;
    switch (img.fillMethod) {
        case FillMethod::Horizontal: {
            // With amount 0.25, origin 1 covers x from 0.75 to 1, and other origins cover 0 to
            // 0.25.
            float x0 = img.fillOrigin == 1 ? 1 - amount : 0, x1 = img.fillOrigin == 1 ? 1 : amount;
            AddUnitPolygon(mesh, m, {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}}, c);
            break;
        }
        case FillMethod::Vertical: {
            float y0 = img.fillOrigin == 1 ? 1 - amount : 0, y1 = img.fillOrigin == 1 ? 1 : amount;
            AddUnitPolygon(mesh, m, {{0, y0}, {1, y0}, {1, y1}, {0, y1}}, c);
            break;
        }
        case FillMethod::Radial360:
            RadialFill(mesh, m, amount, img.fillOrigin, img.fillClockwise, c);
            break;
    }
}

// Makes the anchors coincide so that sizeDelta is the size itself rather than an addition to a
// stretched span. An image with no sprite size keeps its rectangle.
void Image::SetNativeSize() {
    Vector2 s = spriteSize();
    if (s.x <= 0 || s.y <= 0) return;
    RectTransform* rt = rectTransform();
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = s;
    rt->Sync();
}

// A bordered sliced image asks for its left and right borders alone, the width at which the middle
// vanishes; other types ask for the sprite's width. The floor on the multiplier prevents a
// division by zero.
float Image::preferredWidth() const {
    if (type == Type::Sliced && sprite.hasBorder())
        return (sprite.border()[0] + sprite.border()[2]) * UnitsPerPixel(sprite) / std::max(0.0001f, pixelsPerUnitMultiplier);
    return spriteSize().x;
}

float Image::preferredHeight() const {
    if (type == Type::Sliced && sprite.hasBorder())
        return (sprite.border()[1] + sprite.border()[3]) * UnitsPerPixel(sprite) / std::max(0.0001f, pixelsPerUnitMultiplier);
    return spriteSize().y;
}

}  // namespace engine
