#pragma once
// Base of the controls: interactable flag and the transition of a target graphic through the states
// normal, highlighted (pointer over it), pressed and disabled: a colour tint, or a swap of the target
// image's sprite for the state's art. Canvas groups above that are not interactable make the control
// non-interactable too.

#include "engine/core/GameObject.h"
#include "engine/core/MathJson.h"
#include "engine/ui/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    template <class V>
    void Fields(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("selectedColor", selectedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
        v("fadeDuration", fadeDuration);
    }
};

// The sprites a sprite-swap transition shows on the target image; a state without one shows the image's
// own (normal) sprite. Like selectedColor, selectedSprite waits for keyboard selection, which no control
// has yet.
struct SpriteState {
    Sprite highlightedSprite;
    Sprite pressedSprite;
    Sprite selectedSprite;
    Sprite disabledSprite;
    template <class V>
    void Fields(V& v) {
        v("highlightedSprite", highlightedSprite);
        v("pressedSprite", pressedSprite);
        v("selectedSprite", selectedSprite);
        v("disabledSprite", disabledSprite);
    }
};

class Image;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable and allowed by the canvas groups above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    template <class V>
    void SelectableFields(V& v) {
        v("interactable", interactable_);
        v("transition", transition);
        v("colors", colors);
        v("spriteState", spriteState);
        v("targetGraphic", targetGraphic);
    }

protected:
    void ApplyState(bool instant);
    bool pointerInside_ = false;
    bool pointerDown_ = false;

private:
    void SwapSprite(SelectionState s);
    void RestoreNormalSprite();
    bool interactable_ = true;
    // The image's own sprite, and the one this control last put on it: a sprite set by anyone else
    // becomes the new normal one.
    Sprite normalSprite_, swappedSprite_;
    bool swapped_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
};
ENGINE_ENUM_NAMES(Selectable::Transition, None, ColorTint, SpriteSwap)

}  // namespace engine
