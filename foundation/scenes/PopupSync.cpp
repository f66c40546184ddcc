/*
 * Shows the server's and the local progress side by side and carries out the player's choice
 * between them. Opening fills both panels and keeps the server's player id, which both choices
 * need later. Loading from the server merges the reply into the live records, while keeping the
 * local data hands over to the web service's player calls. One flag shared by both choices lets a
 * single request through.
 */
#include "foundation/scenes/PopupSync.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "foundation/networking/WebService.h"
#include "foundation/networking/WebServicePlayer.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/scenes/SceneController.h"

namespace Tansy::Popups {

namespace {
using Pellwick::Save::SaveSystem;

void ShowPanel(const PopupSync::DataContainer& panel, int levels, int coins) {
    if (panel.levelNumber) panel.levelNumber->text = std::to_string(levels);
    if (panel.coinsNumber) panel.coinsNumber->text = std::to_string(coins);
}

void RestartStartUp() {
    if (auto* scenes = SceneController::Instance())
        scenes->LoadScene(SceneController::SceneName::SceneLoadGame);
}
}  // namespace

void PopupSync::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    // Without a server record, absent or null, the online panel keeps the texts it already has.
    if (auto* server = ParamAt<std::shared_ptr<PlayerStatsData>>(param, 0); server && *server)
        ShowPanel(onlineData, (*server)->GetCompletedLevelsCount(), (*server)->GetGoldAmount());
    auto& local = PlayerStatsData::Instance();
    ShowPanel(localData, local.GetCompletedLevelsCount(), local.GetGoldAmount());
    if (auto* uuid = ParamAt<std::string>(param, 1)) onlineUUID = *uuid;
}

void PopupSync::ChooseToLoadFromServer() {
    auto* service = Networking::WebService::Instance();
    // The flag is set only after the service is found, so a press without a service leaves both
    // choices open.
    if (choiceSent_ || !service) return;
    choiceSent_ = true;
    engine::Ref<PopupSync> self(this);
    std::string serverId = onlineUUID;
    service->Request(
        Networking::WebService::HttpRequestType::POST, "/player/Load", SaveSystem::GetLoadRequestJSON(serverId),
        [self, serverId](bool success, const std::string& content) {
            auto& local = PlayerStatsData::Instance();
            // Copied before the merge, which writes into the live records and may replace this id.
            std::string localId = local.GetUUID();
            if (SaveSystem::OnLoadResponseRecieved(success, content)) {
                // Only now that the server's progress is here may the old local player go.
                if (serverId != localId) {
                    if (auto* web = Networking::WebService::Instance()) web->GetWebServicePlayer().DeleteUser(localId);
                    local.SetUUID(serverId);
                    SaveSystem::Save(local, false);
                }
            } else {
                engine::Log::Error("PopupSync: the server's save could not be loaded; the local progress stays");
            }
            if (self) self->Close();
            // Runs after a failed load too, so the start-up goes over the unchanged local records
            // again.
            RestartStartUp();
        },
        20.f);
}

void PopupSync::ChooseToKeepLocal() {
    auto* service = Networking::WebService::Instance();
    if (choiceSent_ || !service) return;
    choiceSent_ = true;
    auto& web = service->GetWebServicePlayer();
    // With equal ids the delete would hit the very player being kept.
    if (onlineUUID != PlayerStatsData::Instance().GetUUID()) web.DeleteUser(onlineUUID);
    web.KeepLocalData(Closer());
}

}  // namespace Tansy::Popups
