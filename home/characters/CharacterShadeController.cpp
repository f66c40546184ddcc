/*
 * Shows darkness and transparency by writing blend and alpha into the skin's material and deriving
 * the sprite's colour from them in ApplyColor. DarkenCharacter and FadeCharacter start routines
 * that step these values frame by frame, and the fades move the shadow's opacity along with the
 * skin's. The routines change Dark and Hidden only at their end, while GetBlendValue and
 * GetIsHidden read the material and so follow each step.
 */
#include "home/characters/CharacterShadeController.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Tansy {

using engine::Time;
using engine::Wait::NextFrame;

void CharacterShadeController::Awake() {
    if (auto* shadow = shadowCookie.Get()) shadowStartingAlpha = shadow->color.a;
    if (auto* skin = characterSkinRenderer.Get()) {
        auto& m = skin->material();
        // Defaults go in only where a property is missing, so values the material already carries
        // are kept and shown.
        if (!m.HasProperty("_Blend")) m.SetFloat("_Blend", 0);
        if (!m.HasProperty("_Alpha")) m.SetFloat("_Alpha", 1);
        ApplyColor();
    }
    SetCloud(false);
}

float CharacterShadeController::GetBlendValue() const {
    auto* skin = characterSkinRenderer.Get();
    return skin ? skin->sharedMaterial() ? skin->sharedMaterial()->GetFloat("_Blend", 0) : 0.f : 0.f;
}

bool CharacterShadeController::GetIsHidden() const {
    auto* skin = characterSkinRenderer.Get();
    const float alpha = skin && skin->sharedMaterial() ? skin->sharedMaterial()->GetFloat("_Alpha", 1) : 1.f;
    // Only an alpha of practically 0 counts: a half-faded character, or one without a skin, reads
    // as visible.
    return std::fabs(alpha) < 1e-5f;
}

void CharacterShadeController::SetBlendValue(float blendValue) {
    if (auto* skin = characterSkinRenderer.Get()) {
        skin->material().SetFloat("_Blend", blendValue);
        ApplyColor();
    }
    // An exact comparison: the cloud belongs to full darkness, so a blend of 0.99 switches it off.
    SetCloud(blendValue == 1.f);
}

void CharacterShadeController::SetAlpha(float alpha) {
    if (auto* skin = characterSkinRenderer.Get()) {
        skin->material().SetFloat("_Alpha", alpha);
        ApplyColor();
    }
}

void CharacterShadeController::ApplyColor() {
    auto* skin = characterSkinRenderer.Get();
    if (!skin) return;
    const auto& m = skin->material();
    const float blend = engine::Mathf::Clamp01(m.GetFloat("_Blend", 0));
    const float alpha = engine::Mathf::Clamp01(m.GetFloat("_Alpha", 1));
    // At blend 0.5 the default darkColor gives a red of (1 + 0.16) / 2 = 0.58. The blended alpha
    // is then replaced, so darkening does not change opacity.
    skin->color = engine::Color::Lerp(engine::Color::white(), darkColor, blend).WithAlpha(alpha);
}

void CharacterShadeController::SetCloud(bool on) {
    auto* cloud = shadowCloud.Get();
    if (!cloud) return;
    cloud->gameObject()->SetActive(on);
    if (on) {
        cloud->Stop(true);
        cloud->Play();
    }
}

void CharacterShadeController::SetShadowAlpha(float value) {
    if (auto* shadow = shadowCookie.Get()) shadow->color = shadow->color.WithAlpha(value);
}

float CharacterShadeController::GetShadowAlpha() const {
    auto* shadow = shadowCookie.Get();
    return shadow ? shadow->color.a : 0.f;
}

void CharacterShadeController::DarkenCharacter(bool inOut, float time) {
    if (DarkenRunning()) return;
    darkenCo = StartRoutine(inOut ? Darken(time) : Lighten(time));
}

void CharacterShadeController::FadeCharacter(bool inOut, float time) {
    if (FadeRunning()) return;
    fadeCo = StartRoutine(inOut ? FadeIn(time) : FadeOut(time));
}

void CharacterShadeController::StopFade() {
    // Skin and shadow stay as the last step left them, and Hidden keeps its value because the
    // routine did not reach its end.
    StopRoutine(fadeCo);
    fadeCo = {};
}

engine::Routine CharacterShadeController::Darken(float time) {
    // A time of 0 skips the loop, which avoids dividing by zero and goes straight to the final
    // values.
    if (time > 0) {
        for (float elapsed = 0; elapsed <= time; elapsed += Time::deltaTime) {
            SetBlendValue(elapsed / time);
            co_await NextFrame();
        }
    }
    // The loop can end early: with time 0.5 and frames of 0.2 the last step is 0.4 / 0.5 = 0.8, so
    // the full value is set here.
    SetBlendValue(1);
    Dark = true;
    SetCloud(true);
}

engine::Routine CharacterShadeController::Lighten(float time) {
    SetCloud(false);
    if (time > 0) {
        for (float elapsed = 0; elapsed <= time; elapsed += Time::deltaTime) {
            SetBlendValue(1 - elapsed / time);
            co_await NextFrame();
        }
    }
    SetBlendValue(0);
    Dark = false;
}

engine::Routine CharacterShadeController::FadeOut(float time) {
    // A hidden character's shadow reads 0: recording that would lose the shadow for good.
    if (!Hidden && GetShadowAlpha() > 0) shadowStartingAlpha = GetShadowAlpha();
    auto* skin = characterSkinRenderer.Get();
    if (time > 0) {
        for (float elapsed = 0; elapsed <= time; elapsed += Time::deltaTime) {
            // The shadow scales from its own opacity: starting at 0.6, halfway through it is 0.3
            // while the skin is at 0.5.
            SetShadowAlpha(shadowStartingAlpha * (1 - elapsed / time));
            SetAlpha(1 - elapsed / time);
            co_await NextFrame();
        }
    }
    SetShadowAlpha(0);
    SetAlpha(0);
    // The renderer goes off only after alpha reaches 0; FadeIn has to switch it on again before
    // its first step.
    if (skin) skin->SetEnabled(false);
    Hidden = true;
}

engine::Routine CharacterShadeController::FadeIn(float time) {
    auto* skin = characterSkinRenderer.Get();
    if (skin) skin->SetEnabled(true);
    if (time > 0) {
        for (float elapsed = 0; elapsed <= time; elapsed += Time::deltaTime) {
            SetShadowAlpha(shadowStartingAlpha * elapsed / time);
            SetAlpha(elapsed / time);
            co_await NextFrame();
        }
    }
    // The last step stops short of the end; the shadow returns to exactly its own opacity.
    SetShadowAlpha(shadowStartingAlpha);
    SetAlpha(1);
    Hidden = false;
}

}  // namespace Tansy
