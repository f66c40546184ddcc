/*
 * Adds up frame time only while this object is the registered HUD, and on disabling clears the
 * registration only if it is still its own.
 */
#include "shooter/WLevelClockHud.h"

#include "chain/WMain.h"
#include "engine/core/Time.h"

void WLevelClockHud::OnEnable() {
    if (!WLevelServices::Hud()) WLevelServices::SetHud(this);
}

void WLevelClockHud::OnDisable() {
    if (WLevelServices::Hud() == this) WLevelServices::SetHud(nullptr);
}

void WLevelClockHud::Update() {
    WMain* main = WMain::Instance();
    if (WLevelServices::Hud() != this || !main || !main->gameIsStarted || WMain::isGamePaused) return;
    tempTimeInLevel += engine::Time::deltaTime;
}
