/*
 * Turns a popup type into a template instance, starts its show routine and keeps track of it until
 * its close has finished. Opening goes through ShowPopupOver, at once or by way of the pending
 * queue, and ClosePopupC and ClosePopupInstant both end in HandlePopupClose, which updates
 * activePopups and lets the next pending popup open. Popups are held as Refs because callbacks,
 * hooks and scene changes can destroy one at almost any step.
 */
#include "foundation/popups/PopupController.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/scenes/UICamera.h"

namespace Tansy::Popups {

void PopupController::Start() {
    if (!IsInstance()) return;  // a later copy, going away
    // The controller outlives scenes but the UI camera is looked up per scene, so the canvas is
    // pointed at the current one after every load.
    sceneLoaded_ = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene&) { SetupCamera(); });
    SetupCamera();
}

void PopupController::OnDestroy() {
    sceneLoaded_.Disconnect();
    MonoBehaviourSingletonPersistent::OnDestroy();
}

void PopupController::SetupCamera() {
    _canvas = GetComponent<engine::Canvas>();
    if (_canvas) _canvas->worldCamera = SceneUICamera();
}

void PopupController::PruneDestroyed() {
    std::erase_if(activePopups, [](const engine::Ref<Popup>& p) { return !p; });
}

Popup* PopupController::ShowPopupOver(PopupType type, const PopupParams& param, std::function<void()> onCloseCallback,
                                      std::function<void()> onShowCallback, bool instant) {
    // The member name completes the path: PopupShop gives "Prefabs/Popups/PopupShop".
    std::string path = std::string(kTemplateFolder) + engine::EnumToString(type);
    engine::Transform* root = popupRoot ? popupRoot->transform() : transform();
    engine::GameObject* go = engine::Templates::Load(path) ? engine::Templates::Instantiate(path, root) : nullptr;
    Popup* popup = go ? go->GetComponent<Popup>() : nullptr;
    if (!popup) {
        engine::Log::Error("Popup is null: {}{}", kTemplateFolder, engine::EnumToString(type));
        if (go) engine::Destroy(go);
        return nullptr;
    }
    // popupType is not visited by Popup::Fields, so without this line GetPopup would see the
    // default, PopupTaskTablet. It is set before Initialize so that the hooks can already read it.
    popup->popupType = type;
    if (popup->hasFader) AddFader(*popup);
    popup->Initialize(param, std::move(onCloseCallback), std::move(onShowCallback));
    OnPopupInit(popup->hidesTopHUD, popup->hidesBottomHUD);
    engine::Ref<Popup> ref(popup);
    StartRoutine(popup->Show(param, instant));
    // Initialising or showing may already have closed it at once.
    if (ref && !ref->gameObject()->IsDestroyPending()) activePopups.insert(activePopups.begin(), ref);
    return ref.Get();
}

void PopupController::AddFader(Popup& popup) {
    if (popup.faderSpawned_) return;
    engine::GameObject* fader = engine::Templates::Instantiate(blackFaderPrefab, popup.transform());
    if (!fader) {
        engine::Log::Error("PopupController: fader template \"{}\" is missing", blackFaderPrefab);
        return;
    }
    fader->transform()->SetAsFirstSibling();
    // Set only once the fader exists, so a failed spawn leaves FaderSpawned() false and a later
    // call can try again.
    popup.faderSpawned_ = true;
}

void PopupController::ShowPopupLater(PopupType type, const PopupParams& param, std::function<void()> onCloseCallback,
                                     std::function<void()> onDropped) {
    pendingPopups.push_back({type, param, std::move(onCloseCallback), std::move(onDropped)});
    if (!IsAnyPopupShowing()) ShowPendingPopup();
}

void PopupController::ShowPendingPopup() {
    if (pendingPopups.empty() || IsAnyPopupShowing()) return;
    QueuedPopup next = std::move(pendingPopups.front());
    // The entry leaves the queue before it is shown. A popup that closes at once comes back here
    // through HandlePopupClose and would otherwise meet the same entry again.
    pendingPopups.erase(pendingPopups.begin());
    ShowPopupOver(next.type, next.param, std::move(next.onCloseCallback), {}, false);
}

void PopupController::ClosePopup(Popup* popup) {
    if (popup) StartRoutine(ClosePopupC(popup));
}

// The close callback is copied before the wait, because the popup may be destroyed while it
// animates out; the callback then still runs and HandlePopupClose gets an empty Ref.
engine::Routine PopupController::ClosePopupC(engine::Ref<Popup> popup) {
    if (!popup) co_return;
    auto onClose = popup->onCloseCallback;
    co_await popup->OnClose();
    HandlePopupClose(popup, onClose);
}

void PopupController::ClosePopupInstant(Popup* popup) {
    if (!popup) return;
    engine::Ref<Popup> ref(popup);
    auto onClose = popup->onCloseCallback;
    popup->OnCloseInstant();
    HandlePopupClose(ref, onClose);
}

// The order matters. During the callback the popup is normally still listed, so a ShowPopupLater
// made there only queues. The popup must leave activePopups before ShowPendingPopup, or it would
// count as showing and hold the queue back. Destroying comes last, so OnPopupHide subscribers
// receive an object that still exists.
void PopupController::HandlePopupClose(engine::Ref<Popup> popup, const std::function<void()>& onCloseCallback) {
    if (onCloseCallback) onCloseCallback();
    Popup* raw = popup.Get();
    std::erase_if(activePopups, [raw](const engine::Ref<Popup>& p) { return !p || p.Get() == raw; });
    // nullptr when the popup was destroyed by other means before its close ended.
    OnPopupHide(raw);
    ShowPendingPopup();
    if (popup && !popup->gameObject()->IsDestroyPending()) engine::Destroy(popup->gameObject());
}

void PopupController::ForceCloseAllPopups() {
    // The queue goes first, so that a close finishing at once cannot open a queued popup on the way out.
    auto dropped = std::move(pendingPopups);
    pendingPopups.clear();
    // The loop runs over a copy, since a popup that closes at once makes HandlePopupClose erase
    // from activePopups.
    auto closing = activePopups;
    activePopups.clear();
    for (auto& popup : closing)
        if (popup) popup->Close();
    // Whoever waits for a dropped entry's close would otherwise wait for the rest of the run.
    for (auto& entry : dropped)
        if (entry.onDropped) entry.onDropped();
}

// The list runs newest first, so of two open popups of one type the later one is returned.
Popup* PopupController::GetPopup(PopupType type) const {
    for (auto& popup : activePopups)
        if (popup && popup->popupType == type) return popup.Get();
    return nullptr;
}

// Refs whose popup is gone do not count, so a popup destroyed with its scene cannot block the
// queue.
bool PopupController::IsAnyPopupShowing() const {
    return std::any_of(activePopups.begin(), activePopups.end(), [](const engine::Ref<Popup>& p) { return !!p; });
}

void PopupController::ToggleAnimBlock(bool blocking) {
    if (auto* input = HUDInputController::Instance()) input->ToggleInput(HUDInputController::InputZone::All, !blocking);
}

}  // namespace Tansy::Popups
