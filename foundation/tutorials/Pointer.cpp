#include "foundation/tutorials/Pointer.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tutorials/TutorialSpace.h"

namespace Tansy::Tutorials {


void Pointer::PointAt(engine::Vector2 objPos, engine::Vector2 direction, float offset) {
    if (!target_) {
        fixed_ = true;
        fixedAt_ = objPos;
        direction_ = direction;
        offset_ = offset;
    }
    engine::Vector2 n = direction.Normalized();
    engine::Vector3 at{objPos.x + n.x * offset, objPos.y + n.y * offset, 0};
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    engine::Vector3 placed = TutorialSpace::OnCanvas(canvas, at);
    engine::Vector3 target = TutorialSpace::OnCanvas(canvas, {objPos.x, objPos.y, 0});
    transform()->SetPosition(placed);
    engine::Vector3 d = target - placed;
    // The arrow's picture points along +x; with no distance to go it keeps pointing down at the target.
    float degrees = (std::abs(d.x) + std::abs(d.y) > 1e-4f) ? std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg : -90.f;
    transform()->SetRotation(degrees);
}

void Pointer::Follow(engine::GameObject* target, engine::Vector2 direction, float offset) {
    target_ = target;
    direction_ = direction;
    offset_ = offset;
    engine::Vector3 p = TutorialSpace::WorldPointOf(target);
    PointAt({p.x, p.y}, direction, offset);
}

void Pointer::Update() {
    // Placed again each frame: a pointer made this frame is laid out after its first placing, and a
    // followed target may move.
    if (target_) {
        engine::Vector3 p = TutorialSpace::WorldPointOf(target_.Get());
        PointAt({p.x, p.y}, direction_, offset_);
    } else if (fixed_) {
        PointAt(fixedAt_, direction_, offset_);
    }
    if (!arrow) return;
    phase_ += engine::Time::deltaTime * nudgeSpeed;
    arrow->localPosition.x = nudgeDistance * 0.5f * (1 - std::cos(phase_));
}

}  // namespace Tansy::Tutorials
