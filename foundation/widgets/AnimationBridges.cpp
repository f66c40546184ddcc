/*
 * Lets animation clips drive code and other clips. The two executioners register an "InvokeAt"
 * handler on Awake and use the event's int parameter as an index; the other two components pose an
 * object from a clip and toggle a canvas's sorting override.
 */
#include "foundation/widgets/AnimationBridges.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/ui/Canvas.h"

void AnimationExecutioner::Awake() {
    engine::AnimationEvents::Register(this, "InvokeAt",
                                      [this](const engine::AnimationEvent& e) { InvokeAt(e.intParameter); });
}

void AnimationExecutioner::InvokeAt(int index) {
    engine::GameObject* target = animationEvents.GetPersistentTarget(index);
    std::string method = animationEvents.GetPersistentMethodName(index);
    if (!target || method.empty()) {
        engine::Log::Warning("AnimationExecutioner on \"{}\": no listener {}", gameObject()->name, index);
        return;
    }
    // The listener is called by name with an empty argument list.
    engine::UiMethods::Invoke(target, method, {});
}

void AnimationExecutionerList::Awake() {
    engine::AnimationEvents::Register(this, "InvokeAt",
                                      [this](const engine::AnimationEvent& e) { InvokeAt(e.intParameter); });
}

void AnimationExecutionerList::InvokeAt(int index) {
    // The index is authored in the clip, so it is checked against the list before the cast to
    // size_t; -1 would otherwise become a huge index.
    if (index < 0 || index >= static_cast<int>(animationEvents.size())) {
        engine::Log::Warning("AnimationExecutionerList on \"{}\": no event {}", gameObject()->name, index);
        return;
    }
    animationEvents[static_cast<size_t>(index)].Invoke();
}

void AnimationWithinAnimation::LateUpdate() {
    if (!update || !animatnionSample) return;
    auto clip = animatnionSample->GetClip(animatnionSample->defaultClipName());
    // Poses the object at the given time without playing the clip.
    if (clip) clip->SampleAnimation(animatnionSample->gameObject(), timeline);
}

void ButtonVisibility::Show() {
    if (!btnCanvas) return;
    // Only the override flag is saved for Hide; the layer name and order set below stay on the
    // canvas afterwards.
    oldSorting = btnCanvas->overrideSorting;
    btnCanvas->overrideSorting = true;
    btnCanvas->sortingLayerName = "Popup";
    btnCanvas->sortingOrder = 1;
}

void ButtonVisibility::Hide() {
    if (btnCanvas) btnCanvas->overrideSorting = oldSorting;
}
