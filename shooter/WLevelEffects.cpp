#include "shooter/WLevelEffects.h"

#include "chain/WTextureResources.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioManager.h"

void WLevelEffects::OnEnable() { WChainEffects::SetEffects(this); }

void WLevelEffects::OnDisable() {
    if (WChainEffects::Effects() == this) WChainEffects::SetEffects(nullptr);
}

void WLevelEffects::PlayPopEffect(engine::Vector3 position, WBallType type) {
    if (auto* registry = WTextureResources::Instance())
        registry->StartRoutine(registry->BallExplosionCoroutine(position, ToInt(type)));
}

void WLevelEffects::PlaySound(const std::string& name) {
    using Tansy::Audio::AudioManager;
    using Tansy::Audio::AudioType;
    auto type = engine::EnumFromString<AudioType>(name);
    if (!type) {
        engine::Log::ErrorOnce("level-sound:" + name, "level sound \"" + name + "\" is not in the sound table");
        return;
    }
    if (auto* audio = AudioManager::Instance()) audio->Play(*type);
}
