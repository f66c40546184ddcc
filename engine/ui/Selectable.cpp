/*
 * Works out one visual state from the interactable flag, the canvas groups and the pointer flags,
 * and shows it on the target graphic as a tint or a sprite. Handlers change a flag and call
 * ApplyState, which derives the state afresh and returns early if it is already shown. Update asks
 * again every frame, which picks up a change in a canvas group that no handler here reports.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    // Cleared so that the control does not come back highlighted or pressed when it is enabled
    // again.
    pointerInside_ = pointerDown_ = false;
    shownOnce_ = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint) g->SetTintImmediate(Color::white());
    RestoreNormalSprite();
}

void Selectable::Update() { ApplyState(false); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A press does not outlast the interactable flag, but pointerInside_ is kept, so a control
    // turned on again under the pointer shows as highlighted.
    if (!value) pointerDown_ = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(this); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: disabled hides a press, and a press hides the highlight, even
    // after the pointer has left.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState(bool instant) {
    SelectionState s = currentSelectionState();
    // Edited colours or sprites show only when the state next changes or on an instant call.
    if (shownOnce_ && s == shown_ && !instant) return;
    shown_ = s;
    shownOnce_ = true;
    if (transition == Transition::SpriteSwap) {
        SwapSprite(s);
        return;
    }
    // Puts the image's own sprite back if the transition was switched away from SpriteSwap while
    // art was showing.
    RestoreNormalSprite();
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = s == SelectionState::Disabled      ? colors.disabledColor
            : s == SelectionState::Pressed       ? colors.pressedColor
            : s == SelectionState::Highlighted   ? colors.highlightedColor
                                                 : colors.normalColor;
    c = c * colors.colorMultiplier;
    g->CrossFadeColor(c, instant ? 0.f : colors.fadeDuration, true, true);
}

void Selectable::SwapSprite(SelectionState s) {
    auto* image = dynamic_cast<Image*>(targetGraphic.Get());
    if (!image) return;
    // While the image still holds the sprite put there by the last swap, normalSprite_ stays;
    // reading it again would turn, say, the pressed art into the normal sprite.
    if (!swapped_ || !(image->sprite == swappedSprite_)) normalSprite_ = image->sprite;
    const Sprite* art = s == SelectionState::Disabled      ? &spriteState.disabledSprite
                      : s == SelectionState::Pressed       ? &spriteState.pressedSprite
                      : s == SelectionState::Highlighted   ? &spriteState.highlightedSprite
                                                           : nullptr;
    image->sprite = art && art->valid() ? *art : normalSprite_;
    swappedSprite_ = image->sprite;
    swapped_ = true;
}

void Selectable::RestoreNormalSprite() {
    if (!swapped_) return;
    swapped_ = false;
    auto* image = dynamic_cast<Image*>(targetGraphic.Get());
    // A sprite that other code has set since the swap is left alone.
    if (image && image->sprite == swappedSprite_) image->sprite = normalSprite_;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    ApplyState(false);
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyState(false);
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState(false);
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState(false);
}

}  // namespace engine
