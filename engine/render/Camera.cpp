/*
 * Keeps the enabled cameras in a list and converts points between world, screen and viewport
 * space. Each conversion works out pixelRect() afresh from the current design viewport, so it
 * follows a change of that viewport without being told. One scale taken from the height serves
 * both axes, and viewport points reach the world by way of screen pixels.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace engine {

namespace {
// Raw pointers in the order of enabling: a camera must pass through OnDisable before it is
// destroyed, or main() would read a dead object.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->CompareTag("MainCamera")) return c;
    return Enabled().empty() ? nullptr : Enabled().front();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out = Enabled();
    // Sorts a copy, because main() falls back on the enabling order. The stable sort keeps that
    // order among cameras of equal depth.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::pixelRect() const {
    Rect vp = Screen::designViewport();
    return {vp.x + rect.x * vp.width, vp.y + rect.y * vp.height, rect.width * vp.width, rect.height * vp.height};
}
int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }
float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

namespace {
// World units per screen pixel.
float UnitsPerPixel(const Camera& c, const Rect& pr) {
    // With orthographicSize 3.84 and a viewport 768 pixels high, 7.68 / 768 gives 0.01 units per
    // pixel. A viewport with no height gives 0, which callers must test before dividing.
    return pr.height > 0 ? 2.f * c.orthographicSize / pr.height : 0.f;
}
}  // namespace

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Rect pr = pixelRect();
    float upp = UnitsPerPixel(*this, pr);
    Vector3 cp = transform()->position();
    Vector2 c = pr.center();
    return {cp.x + (s.x - c.x) * upp, cp.y + (s.y - c.y) * upp, cp.z + s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Rect pr = pixelRect();
    float upp = UnitsPerPixel(*this, pr);
    if (upp <= 0) return {};
    Vector3 cp = transform()->position();
    Vector2 c = pr.center();
    return {c.x + (w.x - cp.x) / upp, c.y + (w.y - cp.y) / upp, w.z - cp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect pr = pixelRect();
    if (pr.width <= 0 || pr.height <= 0) return {};
    return {(s.x - pr.x) / pr.width, (s.y - pr.y) / pr.height, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect pr = pixelRect();
    return {pr.x + v.x * pr.width, pr.y + v.y * pr.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }
Vector3 Camera::WorldToViewportPoint(Vector3 w) const { return ScreenToViewportPoint(WorldToScreenPoint(w)); }

Affine2D Camera::WorldToScreenMatrix() const {
    Rect pr = pixelRect();
    float upp = UnitsPerPixel(*this, pr);
    // Without a usable scale k is 0, so every point lands on the viewport's centre instead of
    // dividing by zero.
    float k = upp > 0 ? 1.f / upp : 0.f;
    Vector3 cp = transform()->position();
    Vector2 c = pr.center();
    return {k, 0, 0, k, c.x - cp.x * k, c.y - cp.y * k};
}

Rect Camera::WorldBounds() const {
    float h = orthographicSize, w = orthographicSize * aspect();
    Vector3 cp = transform()->position();
    return {cp.x - w, cp.y - h, 2 * w, 2 * h};
}

}  // namespace engine
