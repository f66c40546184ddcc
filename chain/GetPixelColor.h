#pragma once
// Tints the path-end hole with the background's colour under a marker, so the hole sits in any scene.

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class GetPixelColor : public engine::Component {
public:
    engine::Ref<engine::GameObject> colorPicker;
    engine::Ref<engine::SpriteRenderer> holeSpriteRenderer;
    engine::Sprite sampledTexture;  // the background; its whole texture is sampled

    engine::Vector3 viewportPickerPosition;
    engine::Vector2 sampledPixelPosition;
    engine::Color pixelColor;

    template <class V>
    void Fields(V& v) {
        v("colorPicker", colorPicker);
        v("holeSpriteRenderer", holeSpriteRenderer);
        v("sampledTexture", sampledTexture);
    }

    void Start() override;
};
