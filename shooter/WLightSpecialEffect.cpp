/*
 * Takes the shooter's rotation once at the start, then reshuffles the shapes each frame until the
 * time is up and the object is destroyed.
 */
#include "shooter/WLightSpecialEffect.h"

#include "engine/core/Time.h"
#include "shooter/WShooter.h"

void WLightSpecialEffect::Start() {
    tempTimeInLevel = 0;
    if (auto* shooter = engine::FindObjectOfType<WShooter>()) transform()->localRotation = shooter->transform()->rotation();
    transform()->localPosition = {0, 0, 0};
}

void WLightSpecialEffect::Update() {
    Tansy::WRandomExtensions::Shuffle(rnd_, SpecialLightEffects);
    const int n = std::min<int>(NUMBER_OF_EFFECTS, static_cast<int>(SpecialLightEffects.size()));
    // After the shuffle, places 0 to 2 are switched on and the rest off; an empty reference still
    // uses up its place.
    for (int i = 0; i < n; ++i)
        if (auto* go = SpecialLightEffects[static_cast<size_t>(i)].Get()) go->SetActive(i < NUMBER_OF_SHOWN_EFFECTS);
    tempTimeInLevel += engine::Time::deltaTime;
    if (tempTimeInLevel > SPECIAL_EFFECT_DURATION) engine::Destroy(gameObject());
}
