#pragma once
// On the map's bottom HUD bar: its show and hide clips report their end through InvokeOnBottomShown,
// which click-tutorial steps on that bar wait for.

#include <functional>

#include "engine/Engine.h"

namespace Tansy {

class HUDEventHandler : public engine::Component {
public:
    using HUDAnimationEventHandler = engine::Event<bool /*hasShown*/>;
    static inline HUDAnimationEventHandler OnBottomHUD;
    // Whether the map HUD's bottom bar is hidden; the map HUD installs its own answer.
    static inline std::function<bool()> IsBottomHudHidden;

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void InvokeOnBottomShown(bool hasShown);

    static bool BottomHudHidden() { return IsBottomHudHidden && IsBottomHudHidden(); }
};

}  // namespace Tansy
