/*
 * Copies animated values onto render components: the sheet animators pick a sprite on Update,
 * while the other two push their fields in OnEnable and LateUpdate.
 */
#include "foundation/widgets/RenderBridges.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

// With 5 frames, 0.5 gives 0.5 * 4 = 2, and 0.99 gives 3.96, cut to 3, so the last frame shows
// only from 1 up. The clamp holds values outside 0..1 at the first or last frame; -1 tells callers
// there is nothing to show.
int SheetFrameIndex(float framePerTime, int frameCount) {
    if (frameCount <= 0) return -1;
    float k = framePerTime * static_cast<float>(frameCount - 1);
    return std::clamp(static_cast<int>(k), 0, frameCount - 1);
}

void SpriteSheetAnimator::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void SpriteSheetAnimator::Update() {
    int k = SheetFrameIndex(framePerTime, static_cast<int>(frames.size()));
    if (k >= 0 && spriteRenderer) spriteRenderer->sprite = frames[static_cast<size_t>(k)];
}

void UiImageSheetAnimator::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

void UiImageSheetAnimator::Update() {
    int k = SheetFrameIndex(framePerTime, static_cast<int>(frames.size()));
    if (k >= 0 && image) image->sprite = frames[static_cast<size_t>(k)];
}

void MeshRendererSortingLayer::OnEnable() {
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        renderer->sortingLayerName = sortingLayer;
        renderer->sortingOrder = sortingLayerOrder;
    }
}

void MaterialAnimationDriver::LateUpdate() {
    if (materialToChange && !parameterToChange.empty())
        materialToChange->material().SetFloat(parameterToChange, valueToChange);
}
