#pragma once
// The social-login button of the start menu: its state picks the label and the click action.

#include <string>

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

struct ServiceButtonBehaviour {
    std::string text;
    engine::UiEvent<> action;
    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("action", action);
    }
};

class ServiceButton : public engine::Component {
public:
    enum class State { None = 0, Login = 1, Logout = 2 };

    bool WantsUpdates() const override { return false; }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> title;
    ServiceButtonBehaviour loginButton;
    ServiceButtonBehaviour logoutButton;
    State state = State::None;

    template <class V>
    void Fields(V& v) {
        v("button", button);
        v("title", title);
        v("loginButton", loginButton);
        v("logoutButton", logoutButton);
    }

    // Login and Logout replace the click action and the label; None changes nothing.
    void SetNewState(State newState);
};
ENGINE_ENUM_NAMES(ServiceButton::State, None, Login, Logout)
