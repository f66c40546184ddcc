/*
 * Restarts a shake clip from its beginning, or scales the background root frame by frame in a
 * routine.
 */
#include "chain/WCameraShaker.h"

#include "chain/WTextureResources.h"
#include "engine/core/Time.h"

void WCameraShaker::ShakeCamera(int shakeLevel) {
    if (!animator) return;
    if (shakeLevel == 1) animator->Play("CameraShaker_low", -1, 0);
    else if (shakeLevel == 2) animator->Play("CameraShaker_mid", -1, 0);
}

engine::Routine WCameraShaker::CameraManualZoom(int zoom) {
    if (zoom != 1 && zoom != 2) co_return;
    auto root = WTextureResources::Instance()->BkgRoot;
    float from = zoom == 1 ? 1.f : 1.05f, to = zoom == 1 ? 1.05f : 1.f;
    float duration = zoom == 1 ? 0.1f : 0.4f;
    for (float t = 0; t < duration; t += engine::Time::deltaTime) {
        // Tested after each wait, since the background can be destroyed between two frames.
        if (!root) co_return;
        // Halfway through zoom 2, t = 0.2 gives 1.05 - 0.05 * 0.5 = 1.025.
        float s = from + (to - from) * (t / duration);
        root->transform()->localScale = {s, s, 1};
        co_await engine::Wait::NextFrame();
    }
    if (root) root->transform()->localScale = {1, 1, 1};
}
