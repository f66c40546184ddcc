#pragma once
// Opens popups from their templates by type, stacks them newest first under one persistent root, holds
// back popups asked for "later" until none is showing, and force-closes everything before a scene change.

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/popups/Popup.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

namespace engine {
class Canvas;
}

namespace Tansy::Popups {

struct QueuedPopup {
    PopupType type = PopupType::PopupTaskTablet;
    PopupParams param;
    std::function<void()> onCloseCallback;
    // Called when the entry is thrown away unshown (all popups force-closed at a scene change).
    std::function<void()> onDropped;
};

class PopupController : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<PopupController> {
public:
    using PopupShow = engine::Event<bool /*hidesTopHUD*/, bool /*hidesBottomHUD*/>;
    using PopupHide = engine::Event<Popup*>;
    using PopupAnimBlockInput = engine::Event<bool>;

    static inline PopupShow OnPopupInit;
    static inline PopupHide OnPopupHide;
    // Kept for subscribers; nothing raises it.
    static inline PopupAnimBlockInput OnPopupAnimBlockInput;

    static constexpr const char* kTemplateFolder = "Prefabs/Popups/";

    engine::Ref<engine::GameObject> popupRoot;
    std::string blackFaderPrefab = "Prefabs/Popups/BlackFader";
    std::string defaultPopupShow = "Animations/Popups/PopupShow";
    std::string defaultPopupHide = "Animations/Popups/PopupHide";

    std::vector<QueuedPopup> pendingPopups;
    std::vector<engine::Ref<Popup>> activePopups;  // [0] is the newest, topmost

    template <class V>
    void Fields(V& v) {
        v("popupRoot", popupRoot);
        v("blackFaderPrefab", blackFaderPrefab);
        v("defaultPopupShow", defaultPopupShow);
        v("defaultPopupHide", defaultPopupHide);
    }

    void Start() override;
    void OnDestroy() override;

    const std::string& DefaultPopupShow() const { return defaultPopupShow; }
    const std::string& DefaultPopupHide() const { return defaultPopupHide; }

    // Opens now, on top of any others. Returns the popup, or nullptr when its template is missing.
    Popup* ShowPopupOver(PopupType type, const PopupParams& param = {}, std::function<void()> onCloseCallback = {},
                         std::function<void()> onShowCallback = {}, bool instant = false);
    // onDropped runs instead of onCloseCallback when the entry is thrown away before it could show.
    void ShowPopupLater(PopupType type, const PopupParams& param = {}, std::function<void()> onCloseCallback = {},
                        std::function<void()> onDropped = {});
    void ClosePopup(Popup* popup);
    void ClosePopupInstant(Popup* popup);
    void ForceCloseAllPopups();
    Popup* GetPopup(PopupType type) const;
    template <class T>
    T* GetPopup(PopupType type) const {
        return dynamic_cast<T*>(GetPopup(type));
    }
    bool IsAnyPopupShowing() const;
    int PendingPopupsCount() const { return static_cast<int>(pendingPopups.size()); }
    // Switches the whole HUD's input: off while blocking.
    void ToggleAnimBlock(bool blocking);

    void AddFader(Popup& popup);
    void ShowPendingPopup();
    void HandlePopupClose(engine::Ref<Popup> popup, const std::function<void()>& onCloseCallback);
    void SetupCamera();

    // The animated close of one popup, run on the controller so it outlives scene changes.
    engine::Routine ClosePopupC(engine::Ref<Popup> popup);

private:
    void PruneDestroyed();

    engine::Ref<engine::Canvas> _canvas;
    engine::Connection sceneLoaded_;
};

}  // namespace Tansy::Popups
