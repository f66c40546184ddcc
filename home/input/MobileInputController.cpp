/*
 * Turns the engine's touch list into pointer and pinch readings. Press, release and position
 * follow the first reported touch, including one that has just ended, while the held state, the
 * count and the pinch use only touches still down.
 */
#include "home/input/MobileInputController.h"

#include "engine/input/Input.h"

namespace Tansy {

using engine::Input;
using engine::Vector3;

namespace {
bool Held(const engine::Touch& t) {
    return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
}
// The touches held this frame (a touch that ended is still reported for one frame).
std::vector<engine::Touch> HeldTouches() {
    std::vector<engine::Touch> out;
    for (const auto& t : Input::touches())
        if (Held(t)) out.push_back(t);
    return out;
}
}  // namespace

bool MobileInputController::InputActive() const { return !HeldTouches().empty(); }

bool MobileInputController::OnInputDown() const {
    const auto& all = Input::touches();
    return !all.empty() && all.front().phase == engine::TouchPhase::Began;
}

// A cancelled touch counts as a release. In that frame a lone finger reports up here while
// InputActive is already false.
bool MobileInputController::OnInputUp() const {
    const auto& all = Input::touches();
    if (all.empty()) return false;
    const auto phase = all.front().phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

bool MobileInputController::OnBackButtonDown() const { return Input::GetBackPressed(); }

float MobileInputController::GetAxis() const {
    const auto held = HeldTouches();
    if (held.size() != 2) return 0;
    const engine::Vector2 p0 = held[0].position, p1 = held[1].position;
    // Subtracting this frame's movement gives the previous positions. Fingers going from 200 to
    // 250 pixels apart yield 50 * 0.01 = 0.5, a zoom in.
    const engine::Vector2 q0 = p0 - held[0].deltaPosition, q1 = p1 - held[1].deltaPosition;
    return ((p0 - p1).Magnitude() - (q0 - q1).Magnitude()) * kPinchScale;
}

int MobileInputController::GetInputCount() const { return static_cast<int>(HeldTouches().size()); }

Vector3 MobileInputController::GetPosition() const {
    const auto& all = Input::touches();
    // The lifting finger's position can still be read in its release frame; with no touches the
    // result is the origin.
    if (all.empty()) return {0, 0, 0};
    return {all.front().position.x, all.front().position.y, 0};
}

Vector3 MobileInputController::GetZoomPoint() const {
    const auto held = HeldTouches();
    // Same two-finger condition as GetAxis, so a non-zero axis always comes with a real midpoint.
    if (held.size() != 2) return {0, 0, 0};
    const engine::Vector2 mid = (held[0].position + held[1].position) * 0.5f;
    return {mid.x, mid.y, 0};
}

}  // namespace Tansy
