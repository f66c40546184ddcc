#pragma once
// The level scene's side of a level's end: the player record's payouts, the cookbook hand-over, the
// onboarding popups queued for the map, the continue offer and the retry screen, the "LevelPlayed"
// event, and the popups the end-of-level bonus opens. It registers with the chain engine when it is
// enabled and steps aside when it goes.

#include <string>

#include "chain/WChainEffects.h"
#include "chain/WLevelServices.h"
#include "engine/Engine.h"
#include "foundation/scenes/SceneController.h"

namespace Tansy::LevelFlow {

class LevelResults : public engine::Component, public ILevelResults, public ILevelPopups {
public:
    template <class V>
    void Fields(V&) {}

    void OnEnable() override;
    void OnDisable() override;

    int GetNextLevelToPlay() const override;
    int CompletedLevelsCount() const override;
    void SetPlayerStats(int coinsEarned) override;
    void HandleCookbook() override;
    void QueueOnboardingPopup(bool cookbook) override;
    void OpenRewindPopup() override;
    void OpenRetryPopup() override;
    void LogLevelPlayed(int levelNumber, bool isPassed, int goldEarned, int goldSpent, int rewindUsedCount,
                        int boostersUsed) override;

    void ShowPopupOver(const std::string& popupType, engine::Vector3 shooterPosition, int levelBonus) override;
};

// Starts a scene change through the scene controller, or at once where the scene runs without one (a
// development start).
void LoadScene(SceneController::SceneName scene);

// The "LevelPlayed" analytics event of a level that ended (won, lost after a declined continue, or quit).
void LogLevelPlayed(int levelNumber, bool isPassed, int goldEarned, int goldSpent, int rewindUsedCount,
                    int boostersUsed);

}  // namespace Tansy::LevelFlow
