/*
 * Pans the camera by frame time, so its speed does not depend on frame rate.
 */
#include "chain/WCamera.h"

#include "engine/core/Time.h"

void WCamera::ChangeCameraView(bool state) {
    const float dx = panSpeed * engine::Time::deltaTime * (state ? -1.0f : 1.0f);
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({p.x + dx, p.y, p.z});
}
