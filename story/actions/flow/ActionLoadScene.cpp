/*
 * Saves the characters, then loads the scene directly or opens the pre-level popup, and waits for
 * the load animation of the wanted scene. If neither can be done, it drops its listener and
 * finishes, so the story does not hang.
 */
#include "story/actions/flow/ActionLoadScene.h"

#include "engine/core/Log.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "home/HomeApi.h"

namespace Tansy::TaskActions {

void ActionLoadScene::DoSpecificAction() {
    // With the flag set, 1 star or more ends the action before anything is saved or loaded.
    if (SendToLvl1ForFirstStar && PlayerStatsData::Instance().GetStarsCount() > 0) {
        _finished = true;
        return;
    }
    if (auto* home = Home::HomeApi::Get()) home->SaveCharactersData();
    // Connected before the load is requested, so that a completion reported straight away is not
    // missed.
    loaded_ = SceneController::OnSceneLoadAnimationCompleted.Connect([this](SceneController::SceneName scene) {
        if (scene != sceneName) return;
        _finished = true;
        loaded_.Disconnect();
    });
    if (!showPlayPopup) {
        if (auto* scenes = SceneController::Instance()) {
            scenes->LoadScene(sceneName);
        } else {
            engine::Log::Error("Story: no scene controller to load scene {}", engine::EnumToString(sceneName));
            loaded_.Disconnect();
            _finished = true;
        }
        return;
    }
    auto* popups = Popups::PopupController::Instance();
    if (!popups || !popups->ShowPopupOver(Popups::PopupType::PopupPlay, {false})) {
        engine::Log::Error("Story: the pre-level popup could not open; the scene action finishes without it");
        loaded_.Disconnect();
        _finished = true;
    }
}

}  // namespace Tansy::TaskActions
