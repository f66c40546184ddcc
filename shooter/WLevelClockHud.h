#pragma once
// The level clock as the chain engine reads it from the HUD, for a level scene that has no level HUD:
// seconds of play, counted while the level runs and is not paused. It registers only where no HUD
// has, and steps aside when one does, so the level's goals that wait on the clock can be met.

#include "chain/WLevelServices.h"
#include "engine/core/GameObject.h"

class WLevelClockHud : public engine::Component, public ILevelHud {
public:
    float tempTimeInLevel = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float TempTimeInLevel() const override { return tempTimeInLevel; }
    void AddTimeInLevel(float seconds) override { tempTimeInLevel += seconds; }
    void SetBoosterButtonsInteractable(bool) override {}
    void IncreseScore(int, engine::Vector3, const std::string&, engine::Color, const std::string&, int) override {}
    void ClearBoosterUnlockedTutorial() override {}
    void OnStoppedInsertingBalls() override {}
};
