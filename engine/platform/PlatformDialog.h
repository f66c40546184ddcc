#pragma once
// The small modal window of the desktop platform stand-ins (the test store's purchase, the local social
// login): made from a template its caller names, drawn above everything on its own canvas, and answered
// once, by its confirm or cancel button.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class Button;
class Text;

class PlatformDialog : public Component {
public:
    bool WantsUpdates() const override { return false; }

    Ref<Text> detail;  // the caller's text (a product and its price, a player's name)
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;  // may be absent (a notice with one button)

    template <class V>
    void Fields(V& v) {
        v("detail", detail);
        v("confirmButton", confirmButton);
        v("cancelButton", cancelButton);
    }

    // Opens the dialog in the persistent scene. onAnswer gets true for confirm and false for cancel; it
    // also gets false at once when the template is missing, and when the dialog is destroyed unanswered
    // (a test tearing the world down), so a caller never waits for ever.
    static PlatformDialog* Show(const std::string& templatePath, const std::string& detailText,
                                std::function<void(bool confirmed)> onAnswer);
    // The dialog that is open, or nullptr.
    static PlatformDialog* Current();

    void Confirm() { Answer(true); }
    void Cancel() { Answer(false); }
    void OnDestroy() override;

private:
    void Answer(bool confirmed);
    std::function<void(bool)> onAnswer_;
};

}  // namespace engine
