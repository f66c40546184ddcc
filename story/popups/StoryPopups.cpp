/*
 * Fills the story's full-screen popups from their open parameters and reports their progress to
 * the story actions through static flags. AwaitedPopup clears ShowPopup::IsClosed on opening and
 * sets it after closing, while PopupVisual holds ShouldFinish false from its initialisation until
 * it is shown. A picture that fails to load is logged and the image keeps its sprite.
 */
#include "story/popups/StoryPopups.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "story/actions/popup/ActionShowVisual.h"
#include "story/actions/popup/ShowPopup.h"

namespace Tansy::Popups {

void AwaitedPopup::OnInitialized(const PopupParams&) { TaskActions::ShowPopup::IsClosed = false; }

void AwaitedPopup::ActionAfterClose() { TaskActions::ShowPopup::IsClosed = true; }

void PopupNarator::OnInitialized(const PopupParams& param) {
    // The base call comes first, so IsClosed is false even when the key is missing; the popup then
    // opens with empty text.
    AwaitedPopup::OnInitialized(param);
    const auto* key = ParamAt<std::string>(param, 0);
    if (!key) engine::Log::Error("PopupNarator: opened without its text key");
    if (naratorText) naratorText->text = key ? Localization::LocalizationManager::Get(*key) : std::string();
}

void PopupChapterTransition::OnInitialized(const PopupParams& param) {
    const auto* name = ParamAt<std::string>(param, 0);
    if (!name || !image) return;
    location = *name;
    if (auto sprite = engine::Sprite::Load("ChapterTransitions/" + *name)) image->sprite = sprite;
    else engine::Log::Error("PopupChapterTransition: no picture ChapterTransitions/{}", *name);
}

void PopupVisual::OnInitialized(const PopupParams& param) {
    TaskActions::ActionShowVisual::ShouldFinish = false;
    if (const auto* type = ParamAt<VisualType>(param, 0)) Type = *type;
    // With the default location, VisualType::Intro gives "Visuals/Intro".
    const std::string path = visualSpriteLocation + engine::EnumToString(Type);
    if (image) {
        if (auto sprite = engine::Sprite::Load(path)) image->sprite = sprite;
        else engine::Log::Error("PopupVisual: no picture {}", path);
    }
    dissolveTransition = 0;
    // Applies the zero opacity at once, so the new sprite is not drawn opaque before the next
    // regular update.
    LateUpdate();
}

void PopupVisual::OnShow(const PopupParams& param) {
    TaskActions::ActionShowVisual::ShouldFinish = true;
    // A picture opened without its animation is wholly there at once.
    if (dissolveTransition < 1 && !isClosing) dissolveTransition = 1;
    LateUpdate();
    Popup::OnShow(param);
}

void PopupVisual::LateUpdate() {
    if (!image) return;
    engine::Color c = image->color;
    c.a = std::clamp(dissolveTransition, 0.f, 1.f);
    image->color = c;
}

}  // namespace Tansy::Popups
