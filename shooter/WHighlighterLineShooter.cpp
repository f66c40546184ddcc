/*
 * Each unpaused frame this takes the loaded ball's colour, finds the pointer in world units,
 * measures how far a ray towards it runs before it meets a ball, and stores two end points. The
 * renderer keeps those points and colours in its fields and turns them into a flat band when it is
 * drawn. Without a loaded ball or a pointer the end points stay as they were last set.
 */
#include "shooter/WHighlighterLineShooter.h"

#include <cmath>

#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "chain/WTextureResources.h"
#include "shooter/WPointer.h"
#include "shooter/WShooter.h"
#include "shooter/WShooterInput.h"

engine::WorldSortKey WAimLineRenderer::SortKey() const {
    return {engine::RenderSystem::SortingLayerIndex(sortingLayerName), sortingOrder, transform()->position().z};
}

void WAimLineRenderer::DrawWorld(const engine::Camera& /*camera*/) {
    const engine::Vector2 a(points[0]), b(points[1]);
    // Equal end points, as before the first aim, give no direction and nothing is drawn. Otherwise
    // n is half the width turned sideways: a line straight up with width 0.04 gives (-0.02, 0), so
    // the band reaches 0.02 to each side.
    const engine::Vector2 d = (b - a).Normalized();
    if (d == engine::Vector2{}) return;
    const engine::Vector2 n = engine::Vector2(-d.y, d.x) * (width / 2);
    std::vector<engine::Vertex> v{{a - n, startColor, {}}, {a + n, startColor, {}}, {b + n, endColor, {}},
                                  {b - n, endColor, {}}};
    engine::Graphics::DrawGeometry(v, {0, 1, 2, 0, 2, 3});
}

void WHighlighterLineShooter::Start() {
    if (line) lineRenderer = line->GetComponent<WAimLineRenderer>();
    if (!lineRenderer) {
        // Without a line object in the scene the line draws from an object of its own.
        auto* go = engine::GameObject::Create("AimLine");
        lineRenderer = go->AddComponent<WAimLineRenderer>();
        line = go;
    }
    SetOrderOver();
}

void WHighlighterLineShooter::Update() {
    if (!WMain::isGamePaused) CheckAndSet();
}

void WHighlighterLineShooter::SetOrderOver() {
    if (!lineRenderer) return;
    lineRenderer->sortingLayerName = "Balls";
    lineRenderer->sortingOrder = 50;
}

void WHighlighterLineShooter::SetOrderUnder() {
    if (!lineRenderer) return;
    lineRenderer->sortingLayerName = "Balls";
    lineRenderer->sortingOrder = 1;
}

void WHighlighterLineShooter::SetLineRenderer(engine::Vector3 end) {
    if (!lineRenderer) return;
    const engine::Vector3 p = transform()->position();
    lineRenderer->points = {engine::Vector3(p.x, p.y, 0), engine::Vector3(end.x, end.y, 0)};
}

// The size of the cross product with the unit direction is the perpendicular distance. From (0, 0)
// along (2, 0), the point (3, 0.3) gives 0.3. The line is endless both ways, so points behind the
// origin count too.
float WHighlighterLineShooter::DistanceToLine(engine::Vector2 origin, engine::Vector2 direction, engine::Vector2 point) {
    const engine::Vector2 u = direction.Normalized();
    const engine::Vector2 w = point - origin;
    return std::fabs(u.x * w.y - u.y * w.x);
}

float WHighlighterLineShooter::AimLength(engine::Vector2 origin, engine::Vector2 direction) {
    float best = noHitLength;
    bool found = false;
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        for (WBall* ball : path->chainOfAllBalls->GetAllBalls()) {
            const engine::Vector2 b(ball->Position());
            // Walks the ball's own distance along the ray and tests the point reached. From (0, 0)
            // along (1, 0), a ball at (3, 0.3) gives t of about 3.015 and a gap of about 0.3, a
            // hit; one at (-3, 0) gives a gap of 6, so balls behind drop out. The direction must
            // have length 1.
            const float t = engine::Vector2::Distance(origin, b);
            if (engine::Vector2::Distance(origin + direction * t, b) >= 0.32f) continue;
            if (!found || t < best) {
                best = t;
                found = true;
            }
        }
    }
    return best;
}

bool WHighlighterLineShooter::PointerWorld(engine::Vector2& world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::Vector2 screen;
    if (WShooterInput::IsMouseMode()) {
        if (!WPointer::MousePresent()) return false;
        screen = WPointer::MousePosition();
    } else if (WPointer::Touch0(screen) == WPointer::Phase::None) {
        return false;
    }
    world = engine::Vector2(cam->ScreenToWorldPoint({screen.x, screen.y, 0}));
    return true;
}

void WHighlighterLineShooter::CheckAndSet() {
    WShooter* shooter = WShooter::Instance();
    WBall* ball = shooter ? shooter->currentBallToShoot.Get() : nullptr;
    if (!ball || !lineRenderer) return;
    const engine::Color c = WTextureResources::GetColorByBallType(ToInt(ball->type));
    lineRenderer->startColor = c;
    lineRenderer->endColor = c;
    // Puts the line back over the balls each time, so SetOrderUnder lasts only until the next aim
    // update.
    SetOrderOver();
    engine::Vector2 pointer;
    if (!PointerWorld(pointer)) return;
    const engine::Vector2 o(transform()->position());
    const engine::Vector2 dir = (pointer - o).Normalized();
    if (dir == engine::Vector2{}) return;
    SetLineRenderer(engine::Vector3(o + dir * AimLength(o, dir)));
}
