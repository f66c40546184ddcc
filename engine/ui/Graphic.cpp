/*
 * Builds meshes for UI graphics, draws them, tests them for hits and fades their tint. Draw gets a
 * local-space mesh from PopulateMesh, and DrawMesh maps it to the drawing space and applies
 * texture coordinates, tint and group alpha. Raycast goes the other way, taking a screen point
 * back to local space for RaycastLocal. No fade is stepped per frame: tint() works out the colour
 * from the clock and the fields set by CrossFadeColor.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

void UiMesh::AddQuad(const Vector2 (&pos)[4], const Vector2 (&uv)[4], Color color) {
    // Indices are offset by the vertices already present, so quads can share a mesh: a second quad
    // uses 4, 5, 6 and 4, 6, 7.
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], color, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void UiMesh::AddQuad(const Rect& r, const Rect& uv, Color color) {
    const Vector2 p[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    // Position y runs up but v runs down, so the bottom corners take uv.yMax().
    const Vector2 t[4] = {{uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, {uv.x, uv.y}};
    AddQuad(p, t, color);
}

void UiMesh::AddFan(int first, int count) {
    // Five vertices give three triangles; fewer than three give none.
    for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(first);
        indices.push_back(first + i);
        indices.push_back(first + i + 1);
    }
}

float UiMesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 a = vertices[static_cast<size_t>(indices[i])].position;
        Vector2 b = vertices[static_cast<size_t>(indices[i + 1])].position;
        Vector2 c = vertices[static_cast<size_t>(indices[i + 2])].position;
        // The absolute value keeps triangles of opposite winding from cancelling out.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    mesh.AddQuad(rectTransform()->rect(), Rect{0, 0, 1, 1}, color);
}

bool Graphic::RaycastLocal(Vector2 p) const { return rectTransform()->rect().Contains(p); }

bool Graphic::Raycast(Vector2 screenPoint) const {
    Canvas* c = canvas();
    if (!c) return false;
    Canvas* root = c->rootCanvas();
    Vector3 world = root->ScreenToWorldPoint(screenPoint);
    Vector3 local = transform()->InverseTransformPoint(world);
    return RaycastLocal({local.x, local.y});
}

void Graphic::Draw(const UiDrawContext& ctx) {
    UiMesh mesh;
    PopulateMesh(mesh);
    DrawMesh(mesh, nullptr, ctx);
}

Affine2D Graphic::DrawTransform(const UiDrawContext& ctx) const {
    auto map = [&](Vector2 p) -> Vector2 {
        Vector3 w = transform()->TransformPoint({p.x, p.y, 0});
        return ctx.world ? Vector2{w.x, w.y} : ctx.root->WorldToScreenPoint(w);
    };
    // The images of the origin and the two unit points define the whole map. If (0, 0) goes to
    // (100, 50) and (1, 0) to (102, 50), the x axis is (2, 0).
    Vector2 o = map({0, 0}), ex = map({1, 0}) - o, ey = map({0, 1}) - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

void Graphic::DrawMesh(const UiMesh& mesh, const Sprite* sprite, const UiDrawContext& ctx) const {
    if (mesh.indices.empty()) return;
    Affine2D m = DrawTransform(ctx);
    Color k = tint();
    k.a *= ctx.alpha;
    const Texture* texture = sprite && sprite->valid() ? &sprite->texture() : nullptr;
    Rect uvRect{0, 0, 1, 1};
    if (texture && texture->width() > 0 && texture->height() > 0) {
        Rect r = sprite->rect();
        float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // Turns the sprite's pixels into fractions of the texture: x 64 and width 32 in a texture
        // 256 wide give 0.25 and 0.125, so a mesh u of 0.5 becomes 0.3125.
        uvRect = {r.x / tw, r.y / th, r.width / tw, r.height / th};
    }
    std::vector<Vertex> verts;
    verts.reserve(mesh.vertices.size());
    for (const UiVertex& v : mesh.vertices)
        verts.push_back({m.Apply(v.position), v.color * k,
                         {uvRect.x + v.uv.x * uvRect.width, uvRect.y + v.uv.y * uvRect.height}});
    Graphics::DrawGeometry(verts, mesh.indices, texture);
}

Color Graphic::tint() const {
    // A zero duration means that no fade is set, and returning here also avoids dividing by it.
    if (tintDuration_ <= 0) return tintTo_;
    float now = tintUnscaled_ ? Time::unscaledTime : Time::time;
    float t = Mathf::Clamp01((now - tintStart_) / tintDuration_);
    return Color::Lerp(tintFrom_, tintTo_, t);
}

void Graphic::SetTintImmediate(Color c) {
    tintFrom_ = tintTo_ = c;
    tintDuration_ = 0;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color from = tint();
    if (!useAlpha) target.a = from.a;
    // A repeated request for the same target lets the fade go on instead of restarting it, so it
    // can be made every frame. A zero duration jumps to the target.
    if (target == tintTo_ && (duration <= 0 || tintDuration_ > 0)) {
        if (duration <= 0) SetTintImmediate(target);
        return;
    }
    tintFrom_ = from;
    tintTo_ = target;
    tintUnscaled_ = ignoreTimeScale;
    tintStart_ = ignoreTimeScale ? Time::unscaledTime : Time::time;
    tintDuration_ = std::max(0.f, duration);
    if (tintDuration_ == 0) tintFrom_ = target;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Starts from the target colour, not the current one, so a colour fade under way still ends on
    // its own colour.
    Color target = tintTo_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

}  // namespace engine
