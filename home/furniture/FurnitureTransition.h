#pragma once
// Plays an upgrade's transition over a piece: the template's default clip, optionally with the camera's
// bloom and the main character's closing jump, then shows the new piece and removes itself.

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"

class FurnitureTransition : public engine::Component {
public:
    static constexpr const char* kCharacterFinish = "FinishUpgrade1";

    engine::Ref<engine::GameObject> switchItem;
    engine::Ref<engine::Animation> animation;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteMaterials;
    bool withBloom = false;
    std::function<void()> furnitureTransitionAnimationFinished;
    bool playCharacterAnimationAfterFinish = false;

    template <class V>
    void Fields(V& v) {
        v("animation", animation);
        v("withBloom", withBloom);
        v("playCharacterAnimationAfterFinish", playCharacterAnimationAfterFinish);
    }

    void DoTheTransition();
    void AfterTransition();
    // The highlight pulse on the transition object, for a template's clip to call.
    void DoTheIdleState();
    void EndIdleSelectionAnimation();
    bool finished() const { return finished_; }

private:
    engine::Routine WaitForAnimation();
    engine::Routine IdleSelectionAnimation();
    void SetAdd(float value);
    engine::RoutineHandle pulse_;
    bool finished_ = false;
};
