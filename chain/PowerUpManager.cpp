/*
 * Each entry point fetches the power-up service afresh and hands its arguments on unchanged; when
 * there is no service the call does nothing, so callers need no check of their own.
 */
#include "chain/PowerUpManager.h"

#include "chain/WLevelServices.h"

void PowerUpManager::DeactivatePowerUp() {
    if (auto* p = WLevelServices::PowerUps()) p->DeactivatePowerUp();
}

void PowerUpManager::PlayPowerupFX(PowerUpType type) {
    if (auto* p = WLevelServices::PowerUps()) p->PlayPowerupFX(type);
}

void PowerUpManager::CheckPowerUps() {
    if (auto* p = WLevelServices::PowerUps()) p->CheckPowerUps();
}

void PowerUpManager::CreatePowerUp(int pathIndex, int ballInPath, const std::string& powerUpKey) {
    if (auto* p = WLevelServices::PowerUps()) p->CreatePowerUp(pathIndex, ballInPath, powerUpKey);
}
