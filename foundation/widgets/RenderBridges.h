/*
 * Declares four components whose public fields are the input and whose lifecycle methods apply
 * them to an engine object. The two sheet animators share SheetFrameIndex and differ in the target
 * they write, a SpriteRenderer or a UI Image. Fields hands the members to a visitor under fixed
 * names.
 */
#pragma once
// Sprite-sheet players driven by an animated value, a sorting-layer setter and a material driver.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class SpriteRenderer;
class Renderer;
}  // namespace engine

// Shows frame k of `frames`, k = framePerTime mapped from 0..1 onto the frame indices, truncated.
int SheetFrameIndex(float framePerTime, int frameCount);

class SpriteSheetAnimator : public engine::Component {
public:
    std::vector<engine::Sprite> frames;
    float framePerTime = 0;
    // Awake looks for one on the same object only when this is empty, so a reference already set
    // may point to another object.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    template <class V>
    void Fields(V& v) {
        v("frames", frames);
        v("framePerTime", framePerTime);
        v("spriteRenderer", spriteRenderer);
    }
    void Awake() override;
    void Update() override;
};

class UiImageSheetAnimator : public engine::Component {
public:
    std::vector<engine::Sprite> frames;
    float framePerTime = 0;
    engine::Ref<engine::Image> image;
    template <class V>
    void Fields(V& v) {
        v("frames", frames);
        v("framePerTime", framePerTime);
        v("image", image);
    }
    void Awake() override;
    void Update() override;
};

class MeshRendererSortingLayer : public engine::Component {
public:
    // The values are applied only in OnEnable, so a later change takes effect at the next enable.
    bool WantsUpdates() const override { return false; }
    std::string sortingLayer = "Default";
    int sortingLayerOrder = 0;
    template <class V>
    void Fields(V& v) {
        v("sortingLayer", sortingLayer);
        v("sortingLayerOrder", sortingLayerOrder);
    }
    void OnEnable() override;
};

class MaterialAnimationDriver : public engine::Component {
public:
    engine::Ref<engine::Renderer> materialToChange;
    // An empty name switches the driver off: LateUpdate then leaves the material alone.
    std::string parameterToChange;
    float valueToChange = 0;
    template <class V>
    void Fields(V& v) {
        v("materialToChange", materialToChange);
        v("parameterToChange", parameterToChange);
        v("valueToChange", valueToChange);
    }
    void LateUpdate() override;
};
