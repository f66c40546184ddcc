#pragma once
// The tutorial's dark fade: a full-screen layer that fades to 0.7 with one object lifted above it (on the
// sorting layer "Tutorial"), so only that object takes taps.

#include <string>

#include "engine/Engine.h"

namespace engine {
class Button;
class Canvas;
class GraphicRaycaster;
class Image;
}  // namespace engine

class TutorialFade : public engine::Component {
public:
    static constexpr float fadeDuration = 0.3f;
    static constexpr float fadeAmount = 0.7f;
    static constexpr const char* kLiftLayer = "Tutorial";

    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::Button> fadeButton;
    float currentAlpha = 0;
    engine::Ref<engine::GameObject> popOutGO;
    engine::Ref<engine::Canvas> poppedOutCanvas;
    engine::Ref<engine::GraphicRaycaster> poppedOutRaycaster;
    bool hasExistingCanvas = false;

    template <class V>
    void Fields(V& v) {
        v("fadeImage", fadeImage);
        v("fadeButton", fadeButton);
    }

    bool WantsUpdates() const override { return false; }
    void OnDestroy() override { PopIn(); }

    void Show(engine::GameObject* popOut, bool fadeButtonEnabled);
    void Hide();

    void PopOut();
    void PopIn();
    engine::Routine LerpFadeOpacity(float desiredAlpha, float startingAlpha);

private:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();
    void SetAlpha(float alpha);

    // The sorting an object's own canvas had before it was lifted, put back when it comes down.
    bool savedOverrideSorting_ = false;
    std::string savedSortingLayer_;
    int savedSortingOrder_ = 0;
};
