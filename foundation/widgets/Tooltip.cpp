/*
 * Builds one tooltip bubble at a time from a template, then plays it out in a routine. ShowTooltip
 * calls CreateObject, which aligns the bubble, sets its text and fits the background, and starts
 * Display only if that succeeded. createdTooltip links these steps and doubles as the busy flag:
 * while it is set, further show requests are dropped. Display clears it after the hide clip, and
 * OnDisable clears it early.
 */
#include "foundation/widgets/Tooltip.h"

#include "engine/anim/Animation.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/Booster.h"

namespace Tansy::Misc {

namespace {
float ClipLength(engine::Animation* anim, const std::string& name) {
    // A missing animation or clip counts as 0 seconds, so Display has no hide time to wait for.
    auto clip = anim ? anim->GetClip(name) : nullptr;
    return clip ? clip->length : 0.f;
}
}  // namespace

void Tooltip::OnDisable() {
    if (createdTooltip) engine::Destroy(createdTooltip->gameObject());
    createdTooltip = nullptr;
}

void Tooltip::ShowTooltip(const std::string& content) {
    if (createdTooltip) return;
    CreateObject(content);
    if (createdTooltip) StartRoutine(Display());
}

void Tooltip::ShowBoosterTooltip(int boosterID) {
    if (createdTooltip) return;
    auto booster = static_cast<GameLogic::Booster>(boosterID);
    auto it = GameLogic::BoosterUnlockLevels.find(booster);
    int level = it != GameLogic::BoosterUnlockLevels.end() ? it->second : 0;
    ShowTooltip(fmt::format("Reach level {} to unlock!", level));
}

void Tooltip::CreateObject(const std::string& content) {
    engine::Transform* under = parent ? parent.Get() : transform();
    engine::GameObject* go = engine::Templates::Instantiate(tooltipPrefabLocation, under);
    auto* tooltip = go ? go->GetComponent<TooltipObject>() : nullptr;
    if (!tooltip) {
        engine::Log::Error("Tooltip: template \"{}\" has no TooltipObject", tooltipPrefabLocation);
        if (go) engine::Destroy(go);
        return;
    }
    // Set before the calls below, because HandleAlignment and FitBackground work on
    // createdTooltip.
    createdTooltip = tooltip;
    HandleAlignment();
    go->transform()->localPosition = offset;
    if (tooltip->text) tooltip->text->text = Localization::LocalizationManager::Get(content);
    // FitBackground copies the text rect's size, so the new text has to be laid out first.
    if (tooltip->textRect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(tooltip->textRect.Get());
    FitBackground();
}

void Tooltip::FitBackground() {
    if (!createdTooltip || !createdTooltip->backgroundRect || !createdTooltip->textRect) return;
    createdTooltip->backgroundRect->sizeDelta = createdTooltip->textRect->size();
}

void Tooltip::HandleAlignment() {
    engine::Vector2 point{0.5f, 0.5f};
    switch (alignment) {
    case Alignment::MiddleLeft: point = {0, 0.5f}; break;
    case Alignment::MiddleRight: point = {1, 0.5f}; break;
    case Alignment::Center: break;
    // Alignment::None lands here too and keeps the centre point set above.
    default:
        engine::Log::Error("Alignment: {} not defined! Using Center instead.", engine::EnumToString(alignment));
        break;
    }
    for (engine::RectTransform* rect : {createdTooltip->backgroundRect.Get(), createdTooltip->textRect.Get()}) {
        if (!rect) continue;
        // Putting both anchors on one point makes sizeDelta the full size of the rect, which
        // FitBackground counts on.
        rect->anchorMin = point;
        rect->anchorMax = point;
        rect->pivot = point;
    }
    if (createdTooltip->text) createdTooltip->text->alignment = textAlignment;
}

engine::Routine Tooltip::Display() {
    // The routine keeps its own reference, since OnDisable can destroy the bubble and clear
    // createdTooltip during a wait; hence the checks on bubble after each wait.
    engine::Ref<TooltipObject> bubble = createdTooltip;
    if (bubble->anim) bubble->anim->Play("TooltipShow");
    co_await engine::Wait::Seconds(delayBeforeHiding);
    if (!bubble) co_return;
    FitBackground();
    if (bubble->anim) bubble->anim->Play("TooltipHide");
    co_await engine::Wait::Seconds(ClipLength(bubble->anim.Get(), "TooltipHide"));
    if (bubble) engine::Destroy(bubble->gameObject());
    createdTooltip = nullptr;
}

}  // namespace Tansy::Misc
