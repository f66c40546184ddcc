/*
 * Marks balls in sweeps: an entry method stores its geometry or resets the counter in static
 * fields, then hands a matching condition to the common loop. The loop puts the balls of one path
 * after another to the condition, marks the accepted ones and adds up their count and positions
 * for a single report. The conditions read the static fields, so these must be set before the loop
 * starts, and a second sweep must not begin inside a running one.
 */
#include "chain/WBallsDestroyer.h"

#include <cmath>

#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "engine/core/Template.h"

namespace {
// The z part of (b - a) x (c - a). With a = (0,0), b = (1,0), c = (0,1) it is 1, so a positive
// result puts c left of the line from a to b.
double Cross(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    return static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x);
}
engine::Vector3 Pos(const WBall& b) { return b.Position(); }
}  // namespace

engine::Vector3 WBallsDestroyer::ShooterPosition() {
    IShooter* shooter = WLevelServices::Shooter();
    return shooter ? shooter->Position() : engine::Vector3{};
}

void WBallsDestroyer::DestroyAllSameColor(WBallType /*type*/) {
    DestroyAllBallsIfCondition(&ConditionIsSameColor, false);
}

void WBallsDestroyer::DestroyEverySecond() {
    counter = 0;
    DestroyAllBallsIfCondition(&ConditionIsEverySecond, false);
}

void WBallsDestroyer::DestroyInRadius(engine::Vector3 p, double radius) {
    areaPosition = p;
    areaRadius = radius;
    DestroyAllBallsIfCondition(&ConditionIsInArea, false);
}

// With angle 10 both rotated points land behind the shooter, and the two side tests accept
// directions within 10 - 3 * pi, about 0.575 radians or 33 degrees, to either side of the touch
// direction.
void WBallsDestroyer::DestroyInAngle(engine::Vector3 touchPosition, float angle) {
    const engine::Vector3 s = ShooterPosition();
    leftPoint = RotatePoint(s, -angle, touchPosition);
    rightPoint = RotatePoint(s, angle, touchPosition);
    DestroyAllBallsIfCondition(&ConditionIsInAngle, false);
}

void WBallsDestroyer::DestroyInWidth(engine::Vector3 p, engine::Vector3 b, float width) {
    const engine::Vector3 d = b - p;
    leftPoint = RotatePoint(p, 90, b);
    rightPoint = RotatePoint(p, -90, b);
    // e is as long as d, so width is a factor of the distance from p to b, not a length in world
    // units. The strip runs ten such distances forward.
    const engine::Vector3 e = leftPoint - p;
    downLeftPoint = p + e * width;
    downRightPoint = p - e * width;
    upLeftPoint = downLeftPoint + d * 10;
    upRightPoint = downRightPoint + d * 10;
    DestroyAllBallsIfCondition(&ConditionIsInRectangle, false);
}

void WBallsDestroyer::DestroyAllBallsIfCondition(const ConditionDelegate& condition, bool destroyAll) {
    sum = 0;
    position = {};
    for (WLevelPath* path : WMain::LevelPaths()) DestroyAllBallsInPathIfCondition(condition, *path, destroyAll);
    // position holds the sum of the marked balls' positions, not their mean. A sweep that marks
    // nothing reports nothing.
    if (sum > 0) WRechainer::SomethingDestroyed(0, 0, sum, position);
}

void WBallsDestroyer::DestroyAllBallsInPathIfCondition(const ConditionDelegate& condition, WLevelPath& levelPath,
                                                       bool destroyAll) {
    auto coc = levelPath.chainOfAllBalls;
    if (!coc) return;
    auto balls = coc->GetAllBalls();
    for (auto it = balls.rbegin(); it != balls.rend(); ++it) {
        WBall& ball = **it;
        // The condition runs first, so it also sees balls that SetForDestroying then refuses: they
        // still count for the every-second sweep.
        if (condition(ball) && !destroyAll && ball.SetForDestroying()) {
            sum += 1;
            position += Pos(ball);
        }
    }
}

bool WBallsDestroyer::ConditionIsSameColor(WBall& ball) {
    WMain* main = WMain::Instance();
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    if (!hit) return false;
    return ConditionIsColor(ball, WBall::UnspecialType(ToInt(hit->type)));
}

bool WBallsDestroyer::ConditionIsColor(WBall& ball, int type) { return WBall::AreCompatibleTypes(ball, type) && WBall::IsPlainColour(type); }

bool WBallsDestroyer::ConditionIsEverySecond(WBall& ball) {
    // The count runs on across paths: after a path of three balls (0, 1, 2) the next path's first
    // ball reads 3 and is taken.
    const int read = counter++;
    if (read % 2 == 0) return false;
    if (!lighningBoltPrefab.empty()) {
        const engine::Vector3 own = Pos(ball);
        engine::Vector3 at = ball.specialBallSprite ? ball.specialBallSprite->transform()->position() : own;
        if (auto* bolt = engine::Templates::Instantiate(lighningBoltPrefab, nullptr)) bolt->transform()->SetPosition(at);
    }
    return true;
}

bool WBallsDestroyer::ConditionIsInArea(WBall& ball) {
    // Measured in x and y alone and strictly below the radius, so radius 0 takes nothing.
    return static_cast<double>(engine::Vector2::Distance(engine::Vector2(Pos(ball)), engine::Vector2(areaPosition))) <
           areaRadius;
}

bool WBallsDestroyer::ConditionIsInAngle(WBall& ball) {
    const engine::Vector3 s = ShooterPosition();
    return isRight(s, leftPoint, Pos(ball)) && isLeft(s, rightPoint, Pos(ball));
}

bool WBallsDestroyer::ConditionIsInRectangle(WBall& ball) {
    const engine::Vector3 c = Pos(ball);
    return isRight(downLeftPoint, upLeftPoint, c) && isLeft(downRightPoint, upRightPoint, c) &&
           isLeft(downLeftPoint, downRightPoint, c) && isRight(upLeftPoint, upRightPoint, c);
}

// Both side tests are strict, so a ball centre exactly on a border is outside the cone or strip.
bool WBallsDestroyer::isLeft(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) { return Cross(a, b, c) > 0; }
bool WBallsDestroyer::isRight(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) { return Cross(a, b, c) < 0; }
bool WBallsDestroyer::isOnLine(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) { return Cross(a, b, c) == 0; }

// Turns p counter-clockwise around pivot for a positive angle and keeps p's own z.
engine::Vector3 WBallsDestroyer::RotatePoint(engine::Vector3 pivot, float angle, engine::Vector3 p) {
    const double c = std::cos(static_cast<double>(angle)), s = std::sin(static_cast<double>(angle));
    const double dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {static_cast<float>(dx * c - dy * s + pivot.x), static_cast<float>(dy * c + dx * s + pivot.y), p.z};
}
