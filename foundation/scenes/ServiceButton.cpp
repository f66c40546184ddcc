/*
 * Switches the button between two configured behaviours, each a label key and an action.
 */
#include "foundation/scenes/ServiceButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"

void ServiceButton::SetNewState(State newState) {
    if (newState == State::None) return;
    state = newState;
    ServiceButtonBehaviour& behaviour = newState == State::Login ? loginButton : logoutButton;
    if (button) {
        // Clearing first keeps one listener however often the state changes; it reads state when
        // clicked, not when added.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            (state == State::Login ? loginButton : logoutButton).action.Invoke();
        });
    }
    if (title) title->text = Tansy::Localization::LocalizationManager::Get(behaviour.text);
}
