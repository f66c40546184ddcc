#include "engine/platform/PlatformDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {


namespace {
Ref<PlatformDialog>& Open() {
    static Ref<PlatformDialog> open;
    return open;
}
}  // namespace

PlatformDialog* PlatformDialog::Show(const std::string& templatePath, const std::string& detailText,
                                     std::function<void(bool)> onAnswer) {
    // One at a time: a platform window that is up answers first.
    if (PlatformDialog* previous = Current()) previous->Answer(false);
    GameObject* go = Templates::Instantiate(templatePath);
    PlatformDialog* dialog = go ? go->GetComponent<PlatformDialog>() : nullptr;
    if (!dialog) {
        Log::Error("platform dialog \"{}\" is missing or has no PlatformDialog", templatePath);
        if (go) Destroy(go);
        if (onAnswer) onAnswer(false);
        return nullptr;
    }
    DontDestroyOnLoad(go);
    dialog->onAnswer_ = std::move(onAnswer);
    if (dialog->detail) dialog->detail->text = detailText;
    Open() = dialog;
    return dialog;
}

PlatformDialog* PlatformDialog::Current() { return Open().Get(); }

void PlatformDialog::Answer(bool confirmed) {
    if (!onAnswer_ && Open() != this) return;  // answered already; a second tap in the same frame
    auto answer = std::move(onAnswer_);
    onAnswer_ = nullptr;
    if (Open() == this) Open().Reset();
    Destroy(gameObject());
    // Called last: the answer may open the next dialog.
    if (answer) answer(confirmed);
}

void PlatformDialog::OnDestroy() {
    auto answer = std::move(onAnswer_);
    onAnswer_ = nullptr;
    if (answer) answer(false);
}

}  // namespace engine
