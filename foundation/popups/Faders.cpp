/*
 * Turns a tap on a fader into calls on the popup that contains it. Awake looks up the popup among
 * the parents and, if no button was assigned, takes the one on its own object; the tap handler
 * then unhooks the button before it calls the popup.
 */
#include "foundation/popups/Faders.h"

#include "engine/ui/Button.h"
#include "foundation/popups/Popup.h"

namespace Tansy::Popups {

void ClosingFader::Awake() {
    parentPopup = GetComponentInParent<Popup>();
    if (!faderButton) faderButton = GetComponent<engine::Button>();
    if (faderButton) faderButton->onClick.AddListener([this] { OnTap(); });
}

void ClosingFader::OnTap() {
    if (faderButton) faderButton->onClick.RemoveAllListeners();
    if (!parentPopup) return;
    // Either hook may destroy the popup, so a local reference is kept and tested again before each
    // further call.
    engine::Ref<Popup> popup = parentPopup;
    popup->FaderPressedOnAction();
    if (popup) popup->CloseButtonAction();
    if (popup) popup->Close();
}

}  // namespace Tansy::Popups

namespace Tansy {

void NextActionFader::Awake() {
    parentPopup = GetComponentInParent<Popups::Popup>();
    if (!faderButton) faderButton = GetComponent<engine::Button>();
    if (faderButton) faderButton->onClick.AddListener([this] { OnTap(); });
}

void NextActionFader::OnTap() {
    if (faderButton) faderButton->onClick.RemoveAllListeners();
    // Closing is left to the popup's own hook.
    if (parentPopup) parentPopup->FaderPressedOnAction();
}

}  // namespace Tansy
