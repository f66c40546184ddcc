#include "shooter/WLevelEffects.h"

#include "chain/WBall.h"
#include "chain/WTextureResources.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioManager.h"
#include "shooter/CandyWrap.h"
#include "shooter/WFirefly.h"
#include "shooter/WSkull.h"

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

void WLevelEffects::ExplodeMine(WBall& shot, WBall& mine) { WMine::Explode(shot, mine); }

void WLevelEffects::CheckSkullAndMine(WChainOfChains& chains, WChain& chain, bool addingAfter) {
    WSkull::CheckSkull(chains, chain, addingAfter);
    WMine::CheckMine(chains, chain, addingAfter);
}

void WLevelEffects::DestroyPiece(WBall& piece) {
    if (piece.type == WBallType::mine_ball)
        WMine::DoMineExplosion(piece.Position());
    else if (piece.type == WBallType::skull_ball)
        WSkull::InstantiateFX(piece);
}

void WLevelEffects::FireflyDestroyingBall(WBall& ball) { WFirefly::DestroyingBall(ball); }

void WLevelEffects::FixPearlTypes(WChainOfChains& chains) { WPearl::FixTypes(chains); }
