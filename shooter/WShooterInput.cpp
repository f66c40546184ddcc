/*
 * Update runs in a fixed order: it aims, handles the swap, then calls MouseUp, which tests for a
 * release and passes a valid one to ShootBall. Aiming comes first, so a shot leaves towards the
 * point where the pointer was released. MouseUp gives up a release that lands on the interface, an
 * active shooter spot or a touch-swap area. The touch-swap component polls touch 0 by itself and
 * calls the shooter's swap directly.
 */
#include "shooter/WShooterInput.h"

#include "chain/WBall.h"
#include "chain/WMain.h"
#include "engine/core/Settings.h"
#include "shooter/WPointer.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "shooter/WShooter.h"
#include "shooter/WShooterReplaceArea.h"

namespace {

engine::Vector2 ToWorld(engine::Vector2 screen) {
    engine::Camera* cam = engine::Camera::main();
    // With no main camera the screen point comes back unconverted.
    return cam ? engine::Vector2(cam->ScreenToWorldPoint({screen.x, screen.y, 0})) : screen;
}

// A release over a shooter spot or the touch-swap area belongs to that control, not to the shot.
bool OverOtherControl(WShooter& shooter, engine::Vector2 screen) {
    // A release on a button, a popup or its fader belongs to the interface, not to the shooter.
    if (auto* events = engine::EventSystem::current(); events && events->IsPointerOverGameObject()) return true;
    const engine::Vector2 world = ToWorld(screen);
    // Inactive or hidden spots don't claim a release, so it can still fire a shot.
    for (auto& area : shooter.replaceAreaList)
        if (area && area->isActive && area->gameObject()->activeInHierarchy() && area->Contains(world)) return true;
    for (WShooterTouchReplace* swap : engine::FindObjectsOfType<WShooterTouchReplace>())
        if (swap->Contains(world)) return true;
    return false;
}
}  // namespace

bool WShooterInput::IsMouseMode() { return engine::Settings::GetBool("shooter.mouseMode", true); }

WShooter* WShooterInput::Shooter() {
    if (!shooter) shooter = WShooter::Instance();
    return shooter.Get();
}

// Reads the cached reference without looking the shooter up, so Shooter() must have run first, as
// it does in Update.
bool WShooterInput::CanShooterRotateMouse() const {
    const WShooter* s = shooter.Get();
    return s && WPointer::MousePresent() && !s->boosterBlocking;
}

bool WShooterInput::CanShooterRotateTouch() const {
    const WShooter* s = shooter.Get();
    engine::Vector2 p;
    return s && WPointer::Touch0(p) != WPointer::Phase::None && !s->boosterBlocking;
}

void WShooterInput::Update() {
    WShooter* s = Shooter();
    WMain* main = WMain::Instance();
    if (!s || !main || WMain::isGamePaused || !main->gameIsStarted) return;
    const bool mouse = IsMouseMode();
    if (mouse) {
        if (CanShooterRotateMouse()) s->SetRotationOfShooter(WPointer::MousePosition());
    } else if (engine::Vector2 p; CanShooterRotateTouch() && WPointer::Touch0(p) != WPointer::Phase::None) {
        s->SetRotationOfShooter(p);
    }
    // The swap comes before MouseUp, so when both buttons are released in one frame the swap is
    // handled before the shot. A next ball of type any blocks the swap here.
    if (mouse && WPointer::MouseButtonUp(1))
        if (WBall* next = s->nextBallToShoot.Get(); next && next->type != WBallType::any)
            s->ReplaceBallForShootAndCurrentBall();
    MouseUp();
}

void WShooterInput::MouseUp() {
    WShooter* s = Shooter();
    if (!s || WMain::isGamePaused) return;
    engine::Vector2 at;
    if (IsMouseMode()) {
        if (!WPointer::MouseButtonUp(0)) return;
        at = WPointer::MousePosition();
    } else if (WPointer::Touch0(at) != WPointer::Phase::Ended) {
        return;
    }
    if (OverOtherControl(*s, at)) return;
    if (s->CanShoot() && s->currentBallToShoot) ShootBall();
}

// The next ball is loaded only when the shot reports success; a refused shot skips the loading.
void WShooterInput::ShootBall() {
    WShooter* s = Shooter();
    if (s && s->ShotCurentBall()) s->CreateBallForShooter();
}

void WShooterTouchReplace::Start() {
    if (WShooterInput::IsMouseMode()) gameObject()->SetActive(false);
}

void WShooterTouchReplace::Update() {
    engine::Vector2 p;
    if (WPointer::Touch0(p) != WPointer::Phase::Ended) return;
    if (Contains(ToWorld(p))) MouseUp();
}

bool WShooterTouchReplace::Contains(engine::Vector2 world) const {
    // A tap 0.3 right of and 0.3 above the centre is about 0.42 away and counts; 0.4 and 0.3 gives
    // 0.5 and misses.
    return engine::Vector2::Distance(world, engine::Vector2(transform()->position())) <= tapRadius;
}

// Tests the touch phase again, so a call from outside Update does nothing unless touch 0 has just
// ended. An unset shooter reference falls back to the singleton.
void WShooterTouchReplace::MouseUp() {
    engine::Vector2 p;
    if (WMain::isGamePaused || WPointer::Touch0(p) != WPointer::Phase::Ended) return;
    WShooter* s = shooter ? shooter.Get() : WShooter::Instance();
    if (s) s->ReplaceBallForShootAndCurrentBall();
}
