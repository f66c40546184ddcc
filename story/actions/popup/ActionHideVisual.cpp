/*
 * Looks for the wanted picture among the active popups, closes it, and finishes the action once
 * the popup controller reports that picture hidden. Normal runs and Skip both go through Hide;
 * Skip uses the instant close and doesn't wait for the report.
 */
#include "story/actions/popup/ActionHideVisual.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/popups/PopupController.h"
#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

using Audio::AudioManager;
using Audio::AudioType;

// The callback holds a bare this, so the connection must not outlive the action.
ActionHideVisual::~ActionHideVisual() { hidden_.Disconnect(); }

void ActionHideVisual::DoSpecificAction() { Hide(false); }

void ActionHideVisual::Hide(bool instant) {
    auto* popups = Popups::PopupController::Instance();
    if (!popups) {
        _finished = true;
        return;
    }
    for (auto& ref : popups->activePopups) {
        auto* visual = dynamic_cast<Popups::PopupVisual*>(ref.Get());
        if (!visual) continue;
        thisVisual = visual;
        if (visual->Type != visualType) continue;
        hidden_.Disconnect();
        // Connected before the close call, so a hide reported during that call is still heard. The
        // signal isn't tied to one popup, hence the comparison.
        hidden_ = Popups::PopupController::OnPopupHide.Connect([this](Popups::Popup* popup) {
            if (popup != thisVisual.Get()) return;
            hidden_.Disconnect();
            _finished = true;
        });
        if (instant) {
            popups->ClosePopupInstant(visual);
        } else {
            if (auto* audio = AudioManager::Instance()) {
                audio->Stop(AudioType::ChoiceMusic, 1, 0);
                audio->Play(AudioType::MapMusic, 1, 1);
            }
            popups->ClosePopup(visual);
        }
        return;
    }
    // No such picture is open: nothing to wait for.
    _finished = true;
}

void ActionHideVisual::Skip() {
    Hide(true);
    hidden_.Disconnect();
    _finished = true;
}

std::string ActionHideVisual::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckVisual(visualType);
}

}  // namespace Tansy::TaskActions
