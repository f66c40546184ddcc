#include "shooter/WLevelEffects.h"

#include "chain/WTextureResources.h"
#include "engine/core/Template.h"

ENGINE_REGISTER_COMPONENT(WLevelEffects, "WLevelEffects");

void WLevelEffects::OnEnable() { WChainEffects::SetEffects(this); }

void WLevelEffects::OnDisable() {
    if (WChainEffects::Effects() == this) WChainEffects::SetEffects(nullptr);
}

void WLevelEffects::PlayPopEffect(engine::Vector3 position, WBallType type) {
    if (auto* registry = WTextureResources::Instance())
        registry->StartRoutine(registry->BallExplosionCoroutine(position, ToInt(type)));
}
