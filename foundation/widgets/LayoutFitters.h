#pragma once
// Components that fit the UI to the screen: a text background that widens with its text and language,
// a panel fitted to the safe area, the notch fix for the camera and a scaler that matches by aspect.

#include "engine/Engine.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

namespace engine {
class Camera;
class RectTransform;
class Text;
}  // namespace engine

class WFreeTextResizer : public engine::Component {
public:
    engine::Ref<engine::RectTransform> resizableImage;
    engine::Ref<engine::Text> referenceText;
    float charWidth = 20;

    template <class V>
    void Fields(V& v) {
        v("resizableImage", resizableImage);
        v("referenceText", referenceText);
        v("charWidth", charWidth);
    }

    void Start() override;

private:
    // Waits for the end of the frame, so the text has been localised first.
    engine::Routine Resize();
};

class SafeAreaRect : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Panel;
    bool symetrical = false;

    template <class V>
    void Fields(V& v) {
        v("symetrical", symetrical);
    }

    void Start() override;
    void OnDestroy() override;
    void Refresh();
    void ApplySafeArea(engine::Rect area);
    static engine::Rect GetSafeArea();

private:
    engine::Connection sceneLoaded_;
};

class NotchFix : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<NotchFix> {
public:
    engine::Ref<engine::Camera> blackCamera;

    void Start() override;
    void OnDestroy() override;
    void FixSafeArea();

private:
    void OnSceneLoaded();
    engine::Connection sceneLoaded_;
};

class AspectRatioScaler : public engine::Component {
public:
    float _ratio = 0;
    float scaleWide = 1;
    float scaleSquare = 0;

    template <class V>
    void Fields(V& v) {
        v("scaleWide", scaleWide);
        v("scaleSquare", scaleSquare);
    }

    void Start() override;
    float ratio() const { return _ratio; }
};
