/*
 * Splits a tooltip into two components: TooltipObject sits on the bubble template and holds links
 * to its parts, while Tooltip sits on the object that asks for a bubble and drives it. Tooltip
 * reaches the text, animation and rects only through the TooltipObject it finds on the new
 * instance. Callers go through ShowTooltip or ShowBoosterTooltip; CreateObject alone makes a
 * bubble without starting the routine that hides it.
 */
#pragma once
// A tooltip bubble that pops up with a localised text, waits a second and hides itself.

#include <string>

#include "engine/Engine.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Animation;
class RectTransform;
class Text;
}  // namespace engine

namespace Tansy::Misc {

class TooltipObject : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Animation> anim;  // clips "TooltipShow" and "TooltipHide"
    engine::Ref<engine::RectTransform> backgroundRect;
    engine::Ref<engine::RectTransform> textRect;

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("anim", anim);
        v("backgroundRect", backgroundRect);
        v("textRect", textRect);
    }

    engine::Text* Text() const { return text.Get(); }
    engine::Animation* Anim() const { return anim.Get(); }
    engine::RectTransform* BackgroundRect() const { return backgroundRect.Get(); }
    engine::RectTransform* TextRect() const { return textRect.Get(); }
};

class Tooltip : public engine::Component {
public:
    enum class Alignment { None = 0, Center = 1, MiddleRight = 2, MiddleLeft = 3 };
    static constexpr const char* tooltipPrefabLocation = "Prefabs/Tooltip";

    engine::Ref<engine::Transform> parent;  // this object when empty
    Alignment alignment = Alignment::Center;
    engine::TextAnchor textAlignment = engine::TextAnchor::MiddleCenter;
    // Becomes the bubble's localPosition, so it is measured from the parent.
    engine::Vector3 offset{0, 0, 0};
    // Not visited by Fields, so it stays at 1 second unless code sets it. It counts from the start
    // of the show clip, so that clip's length is part of it.
    float delayBeforeHiding = 1.f;
    engine::Ref<TooltipObject> createdTooltip;

    template <class V>
    void Fields(V& v) {
        v("parent", parent);
        v("alignment", alignment);
        v("textAlignment", textAlignment);
        v("offset", offset);
    }

    void OnDisable() override;

    void ShowTooltip(const std::string& content);
    void ShowBoosterTooltip(int boosterID);
    void CreateObject(const std::string& content);
    // Needs createdTooltip to be set, which CreateObject sees to.
    void HandleAlignment();
    engine::Routine Display();

private:
    void FitBackground();
};
ENGINE_ENUM_NAMES(Tooltip::Alignment, None, Center, MiddleRight, MiddleLeft)

}  // namespace Tansy::Misc
