#pragma once
// The player's pointer as shooter actions: aims the shooter every frame and fires on release. In the
// mouse mode (desktops) the shooter follows the mouse, the left button's release fires and the right
// button's release swaps; in the touch mode it follows touch 0 and fires when that touch ends.

#include "engine/core/GameObject.h"

class WShooter;

class WShooterInput : public engine::Component {
public:
    engine::Ref<WShooter> shooter;

    template <class V>
    void Fields(V& v) {
        v("shooter", shooter);
    }

    // The mouse mode: editor and desktop builds (the setting "shooter.mouseMode", on by default).
    static bool IsMouseMode();

    void Update() override;
    void MouseUp();
    void ShootBall();
    bool CanShooterRotateMouse() const;
    bool CanShooterRotateTouch() const;

private:
    WShooter* Shooter();
};

// The touch-mode swap: tapping its area swaps the two loaded balls. Hidden in the mouse mode.
class WShooterTouchReplace : public engine::Component {
public:
    static constexpr float tapRadius = 0.45f;
    engine::Ref<WShooter> shooter;

    template <class V>
    void Fields(V& v) {
        v("shooter", shooter);
    }

    void Start() override;
    void Update() override;
    void MouseUp();
    // Whether a world point lies on the swap area.
    bool Contains(engine::Vector2 world) const;
};
