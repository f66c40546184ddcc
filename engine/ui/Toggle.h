#pragma once
// An on/off switch: a click flips isOn and raises onValueChanged; the checkmark graphic shows while on.
// In a ToggleGroup at most one toggle is on (exactly one unless the group allows switching off).

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
        v("isOn", isOn_);
        v("graphic", graphic);
        v("group", group_);
        v("onValueChanged", onValueChanged);
    }

private:
    void Set(bool value, bool notify);
    void ShowGraphic(bool instant);
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool WantsUpdates() const override { return false; }
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    template <class V>
    void Fields(V& v) {
        v("allowSwitchOff", allowSwitchOff);
    }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
