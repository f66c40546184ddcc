#pragma once
// An orthographic 2D camera: orthographicSize is half the visible height in world units; the camera
// draws into its viewport rect (0..1) of the letterboxed design frame. Cameras draw in ascending depth.

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathJson.h"
#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };
ENGINE_ENUM_NAMES(CameraClearFlags, SolidColor, Nothing)

class Camera : public Component {
public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize = 3.84f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float depth = 0;
    int cullingMask = ~0;  // bit n set: objects on layer n are drawn
    Rect rect{0, 0, 1, 1};  // normalised viewport inside the design frame
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;

    template <class V>
    void Fields(V& v) {
        v("orthographicSize", orthographicSize);
        v("backgroundColor", backgroundColor);
        v("depth", depth);
        v("cullingMask", cullingMask);
        v("rect", rect);
        v("clearFlags", clearFlags);
    }

    // The camera tagged "MainCamera" (else the first enabled camera); null when there is none.
    static Camera* main();
    // Enabled cameras in drawing order (ascending depth).
    static std::vector<Camera*> allCameras();

    // The camera's viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Screen points are pixels (origin bottom-left); z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Viewport points run 0..1 over the camera's viewport.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // World units to screen pixels, for drawing.
    Affine2D WorldToScreenMatrix() const;
    // The world rectangle the camera shows.
    Rect WorldBounds() const;
};

}  // namespace engine
