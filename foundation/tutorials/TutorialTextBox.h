#pragma once
// The guide's speech box: a localised text beside the guide's portrait, with an optional tap-to-continue
// hint. It plays "ShowTTB" when shown and "HideTTB" before it destroys itself.

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "foundation/tutorials/TutorialData.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Tansy::Tutorials {

class TutorialTextBox : public engine::Component {
public:
    static constexpr const char* showAnimationName = "ShowTTB";
    static constexpr const char* hideAnimationName = "HideTTB";

    engine::Ref<engine::RectTransform> rootRef;
    engine::Ref<engine::RectTransform> textRect;
    engine::Ref<engine::CanvasGroup> tapToContinue;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::Button> button;
    float textOnRightOffset = 0;
    std::function<void()> onCloseCallback;
    bool isHiding = false;

    template <class V>
    void Fields(V& v) {
        v("rootRef", rootRef);
        v("textRect", textRect);
        v("tapToContinue", tapToContinue);
        v("txt", txt);
        v("anim", anim);
        v("button", button);
        v("textOnRightOffset", textOnRightOffset);
    }

    bool WantsUpdates() const override { return false; }

    void Show(const TTBData& data, std::function<void()> onCloseCallback, bool seeThough);
    void Hide();

private:
    engine::Routine HideRoutine();
};

}  // namespace Tansy::Tutorials
