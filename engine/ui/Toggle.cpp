#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::Start() { ShowGraphic(true); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->Register(this);
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (group_) group_->Unregister(this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_ && isActiveAndEnabled()) group_->Unregister(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    if (ToggleGroup* g = group_.Get(); g && isActiveAndEnabled()) {
        // The last toggle on in a group that must keep one on stays on.
        if (!value && !g->allowSwitchOff) {
            bool other = false;
            for (auto& t : g->toggles()) other = other || (t && t.Get() != this && t->isOn());
            if (!other) return;
        }
    }
    isOn_ = value;
    if (value) {
        if (ToggleGroup* g = group_.Get(); g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    }
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](auto& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    auto list = toggles_;
    for (auto& r : list) {
        Toggle* t = r.Get();
        if (!t || t == toggle || !t->isOn()) continue;
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](auto& r) { return r && r->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& r : list)
        if (Toggle* t = r.Get()) {
            if (notify) t->SetIsOn(false);
            else t->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = old;
}

}  // namespace engine
