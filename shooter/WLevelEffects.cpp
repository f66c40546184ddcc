/*
 * Passes calls from the chain rules and the shooter on to the managers, special pieces and texture
 * registry that carry them out, keeping almost no state of its own. Enabling registers the one
 * object under both service interfaces, so either side reaches it without knowing the classes
 * behind it. Removal reports go out through a static event instead, so listeners need no reference
 * to this component.
 */
#include "shooter/WLevelEffects.h"

#include "chain/WBall.h"
#include "chain/WTextureResources.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/tutorials/TutorialManager.h"
#include "shooter/BombFragment.h"
#include "shooter/BoosterManager.h"
#include "shooter/ChakraStone.h"
#include "shooter/StrikeBonusManager.h"
#include "shooter/WColorBomb.h"
#include "shooter/WMegaZibbaFireBall.h"
#include "shooter/CandyWrap.h"
#include "shooter/WFirefly.h"
#include "shooter/WSkull.h"

using Tansy::GameLogic::BoosterManager;
using Tansy::GameLogic::StrikeBonusManager;

void WLevelEffects::OnEnable() {
    WChainEffects::SetEffects(this);
    WShooterServices::Set(this);
}

void WLevelEffects::OnDisable() {
    // Each slot is cleared only if it still points here, so disabling this object late does not
    // wipe out another one that has registered since.
    if (WChainEffects::Effects() == this) WChainEffects::SetEffects(nullptr);
    if (WShooterServices::Get() == this) WShooterServices::Set(nullptr);
}

void WLevelEffects::IncrementStrikeBonus(engine::Vector3 position) { StrikeBonusManager::Instance()->IncrementStrikeBonus(position); }

void WLevelEffects::CheckShouldResetStrikeBonus() { StrikeBonusManager::Instance()->CheckShouldResetStrikeBonus(); }

void WLevelEffects::SetSomethingDestroyedSB() { StrikeBonusManager::Instance()->somethingDestroyedSB = true; }

void WLevelEffects::OnBoosterBallHit(int boosterType, WBall& shooterBall, WBall& boosterBall, bool directHit) {
    BoosterManager::Instance()->OnBoosterBallHit(ToBallType(boosterType), shooterBall, boosterBall, directHit);
}

// Looks among the shot's children for a bomb, then a fire ball, then a chakra ball, and plays only
// the first kind found. The bomb also needs the type of the ball that was hit.
void WLevelEffects::PlayShotEffect(WBall& shot, WBall& hit) {
    engine::Transform* t = shot.transform();
    if (auto* bomb = t->gameObject()->GetComponentInChildren<WColorBomb>()) {
        bomb->DetachAndExplode(hit.type);
        return;
    }
    if (auto* fire = t->gameObject()->GetComponentInChildren<WMegaZibbaFireBall>()) {
        fire->DestroyBalls();
        return;
    }
    if (auto* chakra = t->gameObject()->GetComponentInChildren<Tansy::ChakraBall>()) chakra->PlayExplosionEffect(true);
}

void WLevelEffects::ReportDestroyed(int kind, int count, engine::Vector3 position) { OnBallsDestroyed.Invoke(kind, count, position); }

// Takes the special attachments off a ball. A bomb fragment is a component on the ball, so only
// that component goes, while a colour bomb's whole object is destroyed. The fire ball must leave
// through DestroyME, which detaches it and, if this ball is the shot in flight, also clears that
// reference and returns the ball to the shooter pool.
void WLevelEffects::StripBall(WBall& ball) {
    if (auto* fragment = ball.GetComponent<Tansy::BombFragment>()) engine::Destroy(fragment);
    engine::GameObject* go = ball.gameObject();
    for (auto* fire : go->GetComponentsInChildren<WMegaZibbaFireBall>(true)) fire->DestroyME();
    for (auto* chakra : go->GetComponentsInChildren<Tansy::ChakraBall>(true)) chakra->PlayExplosionEffect(false);
    for (auto* bomb : go->GetComponentsInChildren<WColorBomb>(true)) engine::Destroy(bomb->gameObject());
}

bool WLevelEffects::IsSwapTutorialActive() const {
    // Without a tutorial manager the answer is simply false.
    auto* tutorials = Tansy::Tutorials::TutorialManager::InstanceIfPresent();
    return tutorials && tutorials->ActiveTutorialsContainName(Tansy::Tutorials::TutorialName::Swap);
}

void WLevelEffects::OnShot(WBall& ball) {
    if (ball.type == WBallType::chakra_ball)
        if (auto* stone = engine::FindObjectOfType<Tansy::ChakraStone>()) stone->chakraBallShot = true;
}

void WLevelEffects::StartVacuum() { BoosterManager::Instance()->StartVacuum(); }

void WLevelEffects::PlayPopEffect(engine::Vector3 position, WBallType type) {
    // The registry runs the routine itself; without a registry no pop is shown.
    if (auto* registry = WTextureResources::Instance())
        registry->StartRoutine(registry->BallExplosionCoroutine(position, ToInt(type)));
}

void WLevelEffects::PlaySound(const std::string& name) {
    using Tansy::Audio::AudioManager;
    using Tansy::Audio::AudioType;
    // The name must match an AudioType entry. An unknown one plays nothing and is logged once per
    // name, as the name is part of the log key.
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

// Plays the farewell of a special piece: a mine needs only its position, a skull the ball itself.
// Other types do nothing here.
void WLevelEffects::DestroyPiece(WBall& piece) {
    if (piece.type == WBallType::mine_ball)
        WMine::DoMineExplosion(piece.Position());
    else if (piece.type == WBallType::skull_ball)
        WSkull::InstantiateFX(piece);
}

void WLevelEffects::FireflyDestroyingBall(WBall& ball) { WFirefly::DestroyingBall(ball); }

void WLevelEffects::FixPearlTypes(WChainOfChains& chains) { WPearl::FixTypes(chains); }
