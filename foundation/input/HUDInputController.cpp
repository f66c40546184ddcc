#include "foundation/input/HUDInputController.h"

#include "engine/ui/GraphicRaycaster.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/SceneController.h"

namespace Tansy {

namespace {
std::vector<engine::Ref<engine::GraphicRaycaster>> RaycastersUnder(engine::GameObject* root) {
    std::vector<engine::Ref<engine::GraphicRaycaster>> list;
    if (!root) return list;
    for (auto* r : root->GetComponentsInChildren<engine::GraphicRaycaster>(true)) list.emplace_back(r);
    return list;
}
}  // namespace

void HUDInputController::Awake() {
    sceneLoaded_ = SceneController::OnSceneLoaded.Connect(
        [this](SceneController::SceneName) { ToggleInput(InputZone::All, true); });
}

void HUDInputController::OnDestroy() {
    sceneLoaded_.Disconnect();
    MonoBehaviourGetterSingleton::OnDestroy();
}

void HUDInputController::Start() {
    auto hud = RaycastersUnder(sceneHUD.Get());
    auto* popupController = Popups::PopupController::Instance();
    auto popups = RaycastersUnder(popupController ? popupController->gameObject() : nullptr);
    auto all = hud;
    all.insert(all.end(), popups.begin(), popups.end());
    inputZoneSettings[InputZone::GameHUD] = std::move(hud);
    inputZoneSettings[InputZone::Popup] = std::move(popups);
    inputZoneSettings[InputZone::All] = std::move(all);
}

void HUDInputController::ToggleInput(InputZone zone, bool value) {
    auto it = inputZoneSettings.find(zone);
    if (it == inputZoneSettings.end()) return;
    for (auto& raycaster : it->second)
        if (raycaster) raycaster->SetEnabled(value);
}

}  // namespace Tansy
