/*
 * Projects the marker into the camera's view, reads the texture pixel at the same relative spot
 * and gives that colour to the hole.
 */
#include "chain/GetPixelColor.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

void GetPixelColor::Start() {
    auto* camera = engine::Camera::main();
    const auto& texture = sampledTexture.texture();
    if (!colorPicker || !holeSpriteRenderer || !texture || !camera) {
        engine::Log::Warning("GetPixelColor on {}: needs a picker, a hole renderer, a texture and a camera; the hole "
                             "keeps its colour",
                             name());
        return;
    }
    viewportPickerPosition = camera->WorldToViewportPoint(colorPicker->transform()->position());
    // This treats the texture as filling the whole view, so relative positions in both are equal.
    sampledPixelPosition = {viewportPickerPosition.x * texture.width(), viewportPickerPosition.y * texture.height()};
    // Viewport y runs up; texture rows run down from the top.
    int x = static_cast<int>(sampledPixelPosition.x);
    // For a texture 768 rows high, viewport y 0.25 gives 192 and so row 575.
    int row = texture.height() - 1 - static_cast<int>(sampledPixelPosition.y);
    pixelColor = texture.GetPixel(x, row);
    holeSpriteRenderer->color = pixelColor;
}
