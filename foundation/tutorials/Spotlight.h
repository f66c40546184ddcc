#pragma once
// The tutorial's spotlight: a dark layer with a soft round hole over the target, and a button placed over
// the hole that takes the tap meant for the target. It fades in over 0.3 s and out over 0.25 s and
// raises OnSpotlightHidden when the fade-out ends.

#include <memory>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Button;
}

// The darkening layer. It draws a full-rect shade with a round hole, placed and sized by its material's
// floats: "_SpotPositonX" and "_SpotPositionY" (-1..1 over the screen), "_SpotWidth" (the hole's radius
// in world units) and "_Transparency" (the shade's overall alpha).
class SpotlightShade : public engine::Graphic {
public:
    std::shared_ptr<engine::Material> material;
    int segments = 64;
    float featherFraction = 0.3f;  // of the radius, the soft rim's width

    template <class V>
    void Fields(V& v) {
        GraphicFields(v);
        v("material", material);
        v("segments", segments);
        v("featherFraction", featherFraction);
    }

    void PopulateMesh(engine::UiMesh& mesh) const override;
    // The hole's centre and radius in the shade's local space.
    engine::Vector2 HoleCentre() const;
    float HoleRadius() const;
};

class Spotlight : public engine::Component {
public:
    using SpotlightEventHandler = engine::Event<>;
    static inline SpotlightEventHandler OnSpotlightHidden;

    static constexpr float showDuration = 0.3f;
    static constexpr float hideDuration = 0.25f;

    engine::Ref<engine::Button> SpotlightButton;
    engine::Ref<SpotlightShade> darkeningImage;
    std::shared_ptr<engine::Material> spotlightMaterial;
    float fadeTransparency = 0.5f;
    engine::Vector2 scrPosition{0, 0};

    template <class V>
    void Fields(V& v) {
        v("SpotlightButton", SpotlightButton);
        v("darkeningImage", darkeningImage);
        v("spotlightMaterial", spotlightMaterial);
        v("fadeTransparency", fadeTransparency);
    }

    void Awake() override;
    void Update() override;

    bool isSpotlightHiding() const { return hiding_; }
    // Showing or shown, and not hiding.
    bool IsShowing() const { return showing_; }
    engine::Vector2 ShownAt() const { return shownAt_; }
    float ShownRadius() const { return shownRadius_; }

    void ShowSpotlightAt(engine::Vector2 position, float radius);
    void ShowSpotlightAt(float x, float y, float radius) { ShowSpotlightAt({x, y}, radius); }
    void Hide();
    void SetButtonPosition(engine::Vector2 position);
    // While shown, the hole and its button stay over this object as it moves (none: they stay put).
    void Follow(engine::GameObject* target) { followed_ = target; }

private:
    void Aim(engine::Vector2 position, float radius);
    engine::Routine ShowRoutine(engine::Vector2 position, float radius);
    engine::Routine HideRoutine();
    void SetTransparency(float t);

    engine::Ref<engine::GameObject> followed_;
    bool buttonPlaced_ = false;
    bool hiding_ = false;
    bool showing_ = false;
    engine::Vector2 shownAt_{0, 0};
    float shownRadius_ = 0;
};
