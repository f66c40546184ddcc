#pragma once
// Darkens and fades a character's model and its drop shadow. The model's material carries "_Blend"
// (0 normal, 1 dark) and "_Alpha" (0 invisible, 1 opaque); the sprite's colour shows both. Each of the
// two effects runs at most one routine at a time; a request while one runs is dropped.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Tansy {

class CharacterShadeController : public engine::Component {
public:
    bool Hidden = false;
    bool Dark = false;
    engine::Ref<engine::SpriteRenderer> characterSkinRenderer;
    engine::Ref<engine::SpriteRenderer> shadowCookie;
    engine::Ref<engine::ParticleSystem> shadowCloud;
    engine::RoutineHandle fadeCo;
    engine::RoutineHandle darkenCo;
    // The shadow's opacity while the character is shown; fades return the shadow to it.
    float shadowStartingAlpha = 1;
    // The colour a fully darkened character is drawn in.
    engine::Color darkColor{0.16f, 0.13f, 0.22f, 1};

    template <class V>
    void Fields(V& v) {
        v("characterSkinRenderer", characterSkinRenderer);
        v("shadowCookie", shadowCookie);
        v("shadowCloud", shadowCloud);
        v("darkColor", darkColor);
    }

    void Awake() override;

    void DarkenCharacter(bool inOut, float time);
    void FadeCharacter(bool inOut, float time);
    void StopFade();
    float GetBlendValue() const;
    void SetBlendValue(float blendValue);
    bool GetIsHidden() const;
    void SetShadowAlpha(float value);
    float GetShadowAlpha() const;

    bool FadeRunning() const { return engine::Routines::IsRunning(fadeCo); }
    bool DarkenRunning() const { return engine::Routines::IsRunning(darkenCo); }

private:
    engine::Routine Darken(float time);
    engine::Routine Lighten(float time);
    engine::Routine FadeOut(float time);
    engine::Routine FadeIn(float time);
    void SetAlpha(float alpha);
    void SetCloud(bool on);
    void ApplyColor();
};

}  // namespace Tansy
