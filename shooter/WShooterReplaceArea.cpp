/*
 * Each spot polls for a pointer release, turns it into a world point and, when that lies within
 * tapRadius, asks the shooter to move to it.
 */
#include "shooter/WShooterReplaceArea.h"

#include "chain/WMain.h"
#include "shooter/WPointer.h"
#include "engine/render/Camera.h"
#include "shooter/WShooter.h"

namespace {
bool ReleasedAt(engine::Vector2& world) {
    engine::Camera* cam = engine::Camera::main();
    engine::Vector2 screen;
    // On false, world stays unset, so Update must test this result before it calls Contains.
    if (!cam || !WPointer::ReleasedAt(screen)) return false;
    world = engine::Vector2(cam->ScreenToWorldPoint({screen.x, screen.y, 0}));
    return true;
}
}  // namespace

bool WShooterReplaceArea::Contains(engine::Vector2 world) const {
    return engine::Vector2::Distance(world, engine::Vector2(transform()->position())) <= tapRadius;
}

void WShooterReplaceArea::Update() {
    engine::Vector2 world;
    if (ReleasedAt(world) && Contains(world)) MouseUp();
}

void WShooterReplaceArea::MouseUp() {
    WMain* main = WMain::Instance();
    // Taps on an inactive spot, before the start or during a pause are dropped.
    if (!isActive || !main || !main->gameIsStarted || WMain::isGamePaused) return;
    if (WShooter* shooter = WShooter::Instance()) shooter->ReplaceShooter(this);
}
