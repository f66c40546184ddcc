/*
 * Carries out what the chain engine asks for around a level's end, passing each request on to the
 * player record, the cookbook, the popups or analytics. The engine reaches the component through
 * two static slots, which are filled on enable and emptied on disable. Popups for the current
 * scene go to the popup controller at once, while onboarding popups wait in the queue. The
 * continue offer also reads and updates the rewind cost and count kept by WEndLevel.
 */
#include "level_flow/LevelResults.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/scenes/LevelEditorMode.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"
#include "level_flow/LevelCookbookLink.h"
#include "level_flow/WEndLevel.h"

namespace Tansy::LevelFlow {

using Popups::PopupController;
using Popups::PopupType;

void LoadScene(SceneController::SceneName scene) {
    // A level played from the level editor goes back to the editor wherever it would go to the map.
    if (scene == SceneController::SceneName::SceneMap && LevelEditorMode::active)
        scene = SceneController::SceneName::SceneLevelEditor;
    // Without a controller the text of the enumerator serves as the scene name, so the two have to
    // be spelled alike.
    if (auto* controller = SceneController::Instance())
        controller->LoadScene(scene);
    else
        engine::SceneManager::LoadScene(engine::EnumToString(scene));
}

void LevelResults::OnEnable() {
    WLevelServices::SetResults(this);
    WChainEffects::SetPopups(this);
}

void LevelResults::OnDisable() {
    // Each slot is cleared only if it still points here, so another instance that registered in
    // the meantime keeps its place.
    if (WLevelServices::Results() == this) WLevelServices::SetResults(nullptr);
    if (WChainEffects::Popups() == this) WChainEffects::SetPopups(nullptr);
}

int LevelResults::GetNextLevelToPlay() const { return PlayerStatsData::Instance().GetNextLevelToPlay(); }

int LevelResults::CompletedLevelsCount() const { return PlayerStatsData::Instance().GetCompletedLevelsCount(); }

void LevelResults::SetPlayerStats(int coinsEarned) {
    auto& player = PlayerStatsData::Instance();
    // Refused without effect when the lives are already full.
    player.AddLives(1);
    player.IncrementCompletedLevelsAndStarsCount("EndLevel");
    // Saves the record, with the life and the star above, and its online copy.
    player.AddGold(coinsEarned, "EndLevel");
}

void LevelResults::HandleCookbook() {
    if (auto* cookbook = LevelCookbookLink::Get()) cookbook->OnLevelWon();
}

void LevelResults::QueueOnboardingPopup(bool cookbook) {
    using QueuerSystem::QueuedPopup;
    // True queues the cookbook popup, false the task tablet.
    if (cookbook)
        QueuerSystem::Queuer::Add(QueuedPopup::CreateInstance(PopupType::PopupCookbook, {false}));
    else
        QueuerSystem::Queuer::Add(QueuedPopup::CreateInstance(PopupType::PopupTaskTablet));
}

void LevelResults::OpenRewindPopup() {
    // The cost has to be worked out before the count goes up, because NextRewindCost uses the
    // count as its index: the first offer has count 0 and takes the first listed cost, the second
    // has count 1 and takes the second. Storing the result matters too, since costs beyond the
    // list build on it.
    WEndLevel::currentRewindCost = WEndLevel::NextRewindCost();
    if (auto* popups = PopupController::Instance())
        popups->ShowPopupOver(PopupType::PopupRewind, {WEndLevel::currentRewindCost, WEndLevel::rewindCount});
    else
        engine::Log::Error("LevelResults: no popup controller; the continue offer cannot open");
    // Raised after the offer has been set up with the old count.
    ++WEndLevel::rewindCount;
}

void LevelResults::OpenRetryPopup() {
    // The empty any holds the first argument's place so that the retry text arrives as the second.
    if (auto* popups = PopupController::Instance())
        popups->ShowPopupOver(PopupType::PopupPlay, {std::any(), Localization::LocalizationManager::Get("retry")});
    else
        engine::Log::Error("LevelResults: no popup controller; the retry screen cannot open");
}

void LevelResults::LogLevelPlayed(int levelNumber, bool isPassed, int goldEarned, int goldSpent, int rewindUsedCount,
                                  int boostersUsed) {
    // The qualifier selects the free function below. Unqualified, the name would find this member
    // first and the call would recurse without end.
    LevelFlow::LogLevelPlayed(levelNumber, isPassed, goldEarned, goldSpent, rewindUsedCount, boostersUsed);
}

void LogLevelPlayed(int levelNumber, bool isPassed, int goldEarned, int goldSpent, int rewindUsedCount,
                    int boostersUsed) {
    using Analytics::EventParameter;
    // With no analytics controller the event is dropped without a log line, and the level's end
    // goes on as usual.
    auto* analytics = Analytics::AnalyticsController::Instance();
    if (!analytics) return;
    analytics->AddEvent("LevelPlayed", std::vector<EventParameter>{
                                           EventParameter("levelNumber", levelNumber),
                                           EventParameter("isPassed", isPassed),
                                           EventParameter("goldEarned", goldEarned),
                                           EventParameter("goldSpent", goldSpent),
                                           EventParameter("rewindUsedCount", rewindUsedCount),
                                           EventParameter("boostersUsed", boostersUsed),
                                       });
}

void LevelResults::ShowPopupOver(const std::string& popupType, engine::Vector3 shooterPosition, int levelBonus) {
    // The engine names popups by text, so the name is turned into the enum here; an unknown name
    // and an absent controller both end in the error below, and nothing opens.
    auto type = engine::EnumFromString<PopupType>(popupType);
    auto* popups = PopupController::Instance();
    if (!type || !popups) {
        engine::Log::Error("Popup is null: Prefabs/Popups/{}", popupType);
        return;
    }
    popups->ShowPopupOver(*type, {shooterPosition, levelBonus});
}

}  // namespace Tansy::LevelFlow
