/*
 * Unlock gathers the cover's pictures and starts one routine, which fades them frame by frame,
 * then records, announces and destroys.
 */
#include "home/areas/Area.h"

namespace Tansy::AreaManagement {

void Area::Unlock(bool instant) {
    areaSpriteRenderers.clear();
    for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (r != areaShapeRenderer.Get()) areaSpriteRenderers.emplace_back(r);
    // A second call during the fade stops here, so the event is not raised twice.
    if (isRunning) return;
    isRunning = true;
    StartRoutine(UnlockCo(instant ? 0.f : fadeTime));
}

engine::Routine Area::UnlockCo(float fade) {
    isRunning = true;
    // With fade 0 the body runs once at factor 0, then waits a frame before the unlock.
    for (float elapsed = 0; elapsed <= fade; elapsed += engine::Time::deltaTime) {
        const float factor = fade > 0 ? elapsed / fade : 0.f;
        for (auto& r : areaSpriteRenderers)
            if (r) r->material().SetColor("_Color", engine::Color(1, 1, 1, engine::Mathf::Lerp(1, 0, factor)));
        if (areaShapeRenderer)
            areaShapeRenderer->color = engine::Color(1, 1, 1, engine::Mathf::Lerp(kShapeAlpha, 0, factor));
        co_await engine::Wait::NextFrame();
    }
    AreaSave::Instance().UnlockedAreas.Add(type);
    OnAreaUnlocked.Invoke(type);
    engine::Destroy(gameObject());
}

}  // namespace Tansy::AreaManagement
