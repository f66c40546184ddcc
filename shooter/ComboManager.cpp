/*
 * Turns the combo count of settled chains into a special ball in the shooter. While enabled, the
 * manager is registered with WLevelServices, so callers reach it as ICombos. HandleComboCounter
 * picks the reward, and the create methods hang an effect object under the shooter's current ball
 * and change that ball's type. The count is cleared on each call, whether or not a reward was
 * given.
 */
#include "shooter/ComboManager.h"

#include "chain/WBall.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "shooter/ChakraStone.h"
#include "shooter/StrikeBonusManager.h"
#include "shooter/WShooter.h"

namespace Tansy::GameLogic {

void ComboManager::OnEnable() { WLevelServices::SetCombos(this); }

void ComboManager::OnDisable() {
    // Clears the slot only while it still holds this manager, so one that registered later stays
    // in place.
    if (WLevelServices::Combos() == this) WLevelServices::SetCombos(nullptr);
}

void ComboManager::ResetStrikeCounter() {
    if (auto* strike = engine::FindObjectOfType<StrikeBonusManager>()) strike->ResetStrikeCounter();
}

void ComboManager::HandleComboCounter() {
    auto* stone = engine::FindObjectOfType<ChakraStone>();
    // With a chakra ball waiting to be shot no reward is made, but the count is still cleared
    // below, so that combo is lost, not postponed.
    if (!(stone && stone->currentState == ChakraStone::ChakraState::WaitingForShot)) {
        if (comboCounter == 3) {
            engine::Log::Info("HandleComboConunter: comboCounter = {}", comboCounter);
            CreateColorBomb();
        } else if (comboCounter >= 4) {
            engine::Log::Info("HandleComboConunter: comboCounter = {}", comboCounter);
            // A bomb from an earlier combo may still ride on this ball; it goes first so that the
            // two effects don't overlap.
            DeactivateColorBomb();
            CreateFireBall();
        }
    }
    comboCounter = 0;
}

namespace {
WBall* CurrentBall() {
    WShooter* shooter = engine::FindObjectOfType<WShooter>();
    return shooter ? shooter->currentBallToShoot.Get() : nullptr;
}

engine::GameObject* AttachTo(WBall& ball, const std::string& path, const std::string& name, float z) {
    if (path.empty()) return nullptr;
    engine::GameObject* go = engine::Templates::Instantiate(path, ball.transform());
    if (!go) return nullptr;
    // DeactivateColorBomb finds the bomb by this name, so the two strings must match.
    go->name = name;
    go->transform()->localPosition = {0, 0, z};
    go->transform()->localRotation = 0;
    go->transform()->localScale = {1, 1, 1};
    return go;
}
}  // namespace

void ComboManager::CreateColorBomb() {
    WBall* ball = CurrentBall();
    auto* registry = WTextureResources::Instance();
    if (!ball || !registry) return;
    // Without the effect object the ball keeps its type and look.
    if (!AttachTo(*ball, registry->colorBomb, "ColorBomb", -1)) return;
    if (WMain* main = WMain::Instance()) main->stats.AddDestroyedBall(WBallType::colorBomb_ball);
    ball->type = WBallType::colorBomb_ball;
    // The bomb is the ball's whole look while it rides on it.
    if (ball->rotationRoot) ball->rotationRoot->gameObject()->SetActive(false);
    if (ball->powerUpSprite) ball->powerUpSprite->SetActive(false);
}

void ComboManager::DeactivateColorBomb() {
    WBall* ball = CurrentBall();
    if (!ball) return;
    for (engine::Transform* child : ball->transform()->children())
        if (child->gameObject()->name == "ColorBomb") {
            // Returning at the first match means the child list isn't walked any further after the
            // destroy.
            engine::Destroy(child->gameObject());
            if (ball->rotationRoot) ball->rotationRoot->gameObject()->SetActive(true);
            if (ball->powerUpSprite) ball->powerUpSprite->SetActive(true);
            return;
        }
}

void ComboManager::CreateFireBall() {
    WBall* ball = CurrentBall();
    auto* registry = WTextureResources::Instance();
    if (!ball || !registry) return;
    if (!AttachTo(*ball, registry->fireBallAnimation, "MegaZibbaFireBomb", -4)) return;
    if (WMain* main = WMain::Instance()) main->stats.AddDestroyedBall(WBallType::megazibbafire_ball);
    ball->type = WBallType::megazibbafire_ball;
}

}  // namespace Tansy::GameLogic
