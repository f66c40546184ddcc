#include "foundation/tutorials/Spotlight.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/debug/CustomUtil.h"
#include "foundation/tutorials/TutorialSpace.h"


using engine::Vector2;
using engine::Vector3;

namespace {
// Where a ray from c in direction d leaves rectangle r (c inside r).
Vector2 RayToRect(Vector2 c, Vector2 d, const engine::Rect& r) {
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    return c + d * std::max(t, 0.f);
}
}  // namespace

Vector2 SpotlightShade::HoleCentre() const {
    engine::Rect r = rectTransform()->rect();
    float x = material ? material->GetFloat("_SpotPositonX") : 0.f;
    float y = material ? material->GetFloat("_SpotPositionY") : 0.f;
    return {r.x + (x + 1) * 0.5f * r.width, r.y + (y + 1) * 0.5f * r.height};
}

float SpotlightShade::HoleRadius() const {
    float worldRadius = material ? material->GetFloat("_SpotWidth") : 0.f;
    engine::Canvas* c = canvas();
    float scale = c ? c->scaleFactor() : 1.f;
    return std::max(0.f, worldRadius * Tansy::Tutorials::TutorialSpace::PixelsPerUnit() / (scale > 0 ? scale : 1.f));
}

void SpotlightShade::PopulateMesh(engine::UiMesh& mesh) const {
    const engine::Rect r = rectTransform()->rect();
    const float alpha = material ? engine::Mathf::Clamp01(material->GetFloat("_Transparency")) : 1.f;
    engine::Color dark = color;
    dark.a *= alpha;
    engine::Color clear = dark;
    clear.a = 0;
    // A hole whose centre is off the screen is drawn at the nearest edge.
    Vector2 c = HoleCentre();
    c = {std::clamp(c.x, r.x, r.x + r.width), std::clamp(c.y, r.y, r.y + r.height)};
    const float inner = HoleRadius();
    const float outer = inner * (1 + std::max(0.f, featherFraction));
    const int n = std::clamp(segments, 8, 256);
    // A ring per segment: the soft rim from the hole's edge, then a fan out to the rectangle's border
    // (through any corner the segment spans, so the shade reaches into every corner).
    const Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    auto angleOf = [&](Vector2 p) { return std::atan2(p.y - c.y, p.x - c.x); };
    auto add = [&](Vector2 p, engine::Color k) {
        mesh.vertices.push_back({p, k, {0, 0}});
        return static_cast<int>(mesh.vertices.size()) - 1;
    };
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(n) - engine::Mathf::PI;
        float a1 = 2 * engine::Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(n) - engine::Mathf::PI;
        Vector2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        // Near an edge the ring is cut at the rectangle, so no triangle reaches outside it.
        const Vector2 e0 = RayToRect(c, d0, r), e1 = RayToRect(c, d1, r);
        const float t0 = Vector2::Distance(c, e0), t1 = Vector2::Distance(c, e1);
        int p0 = add(c + d0 * std::min(inner, t0), clear), p1 = add(c + d1 * std::min(inner, t1), clear);
        int m0 = add(c + d0 * std::min(outer, t0), dark), m1 = add(c + d1 * std::min(outer, t1), dark);
        if (outer > 0) mesh.indices.insert(mesh.indices.end(), {p0, p1, m1, p0, m1, m0});
        int o0 = add(e0, dark);
        std::vector<int> border{o0};
        for (const Vector2& k : corners) {
            float a = angleOf(k);
            if (a > a0 && a < a1) border.push_back(add(k, dark));
        }
        border.push_back(add(e1, dark));
        // Fan from m0 over m1 and the border points (m1 first keeps the triangles the same way round).
        for (size_t k = 0; k + 1 < border.size(); ++k)
            mesh.indices.insert(mesh.indices.end(), {m0, border[k + 1], border[k]});
        mesh.indices.insert(mesh.indices.end(), {m0, m1, border.back()});
    }
}

void Spotlight::Awake() {
    if (!spotlightMaterial) spotlightMaterial = engine::Material::Create("Sprites/Default");
    if (darkeningImage) darkeningImage->material = spotlightMaterial;
}

void Spotlight::SetTransparency(float t) {
    if (spotlightMaterial) spotlightMaterial->SetFloat("_Transparency", t);
}

void Spotlight::ShowSpotlightAt(Vector2 position, float radius) {
    StopAllRoutines();
    // A show that cuts a hide short ends it: left set, the flag would hold back every later request.
    hiding_ = false;
    StartRoutine(ShowRoutine(position, radius));
}

void Spotlight::Hide() {
    StopAllRoutines();
    // Left over the old hole, the invisible button would pass on taps meant for whatever lies there now.
    if (SpotlightButton) SpotlightButton->gameObject()->SetActive(false);
    StartRoutine(HideRoutine());
}

void Spotlight::Aim(Vector2 position, float radius) {
    shownAt_ = position;
    shownRadius_ = radius;
    Vector2 screen = Tansy::Tutorials::TutorialSpace::WorldToScreen({position.x, position.y, 0});
    scrPosition = screen;
    Vector2 size = engine::Canvas::ScreenSize();
    if (spotlightMaterial) {
        spotlightMaterial->SetFloat("_SpotPositonX", Tansy::CustomUtil::ReMapValue(screen.x, 0, size.x, -1, 1));
        spotlightMaterial->SetFloat("_SpotPositionY", Tansy::CustomUtil::ReMapValue(screen.y, 0, size.y, -1, 1));
        spotlightMaterial->SetFloat("_SpotWidth", radius);
    }
}

void Spotlight::Update() {
    if (!showing_ || !followed_) return;
    Vector3 p = Tansy::Tutorials::TutorialSpace::WorldPointOf(followed_.Get());
    if (Vector2::Distance({p.x, p.y}, shownAt_) < 1e-4f) return;
    Aim({p.x, p.y}, shownRadius_);
    if (buttonPlaced_) SetButtonPosition(shownAt_);
}

engine::Routine Spotlight::ShowRoutine(Vector2 position, float radius) {
    showing_ = true;
    buttonPlaced_ = false;
    if (darkeningImage) darkeningImage->SetEnabled(true);
    Aim(position, radius);
    float elapsed = 0;
    while (elapsed <= showDuration) {
        SetTransparency(engine::Mathf::LerpUnclamped(0, fadeTransparency, elapsed / showDuration));
        elapsed += engine::Time::deltaTime;
        co_await engine::Wait::NextFrame();
    }
    SetButtonPosition(shownAt_);
}

engine::Routine Spotlight::HideRoutine() {
    hiding_ = true;
    showing_ = false;
    followed_ = nullptr;
    float elapsed = 0;
    while (elapsed <= hideDuration) {
        SetTransparency(engine::Mathf::LerpUnclamped(fadeTransparency, 0, elapsed / hideDuration));
        elapsed += engine::Time::deltaTime;
        co_await engine::Wait::NextFrame();
    }
    SetTransparency(0);
    if (darkeningImage) darkeningImage->SetEnabled(false);
    hiding_ = false;
    OnSpotlightHidden();
}

void Spotlight::SetButtonPosition(Vector2 position) {
    engine::Button* button = SpotlightButton.Get();
    if (!button) return;
    buttonPlaced_ = true;
    button->gameObject()->SetActive(true);
    engine::Canvas* c = button->GetComponentInParent<engine::Canvas>();
    button->transform()->SetPosition(Tansy::Tutorials::TutorialSpace::OnCanvas(c, {position.x, position.y, 0}));
    // The button covers the hole, so a tap anywhere in the light counts.
    if (auto* rt = button->GetComponent<engine::RectTransform>()) {
        float scale = c ? c->scaleFactor() : 1.f;
        float diameter = 2 * shownRadius_ * Tansy::Tutorials::TutorialSpace::PixelsPerUnit() / (scale > 0 ? scale : 1.f);
        if (diameter > 0) rt->sizeDelta = {diameter, diameter};
    }
}
