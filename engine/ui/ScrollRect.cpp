/*
 * Scrolls a content rectangle by changing its anchored position within a view. The drag and wheel
 * handlers place it at once; LateUpdate then springs it back, lets it coast or clamps it, and
 * measures the velocity while a drag lasts. Both rest on Bounds, which measures the content in the
 * view's space, and on CalculateOffset, which gives the correction that closes a gap at an edge.
 * Position writes pass through SetContentPosition, which holds the axes that may not scroll.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Eases an over-drag so that it nears the view size but does not reach it: 100 past the edge of a
// view of 100 shows as about 35.5. The sign follows the input.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// A critically damped spring toward target (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step would pass the target: the value then stops on it, so the spring does not
    // swing back and forth.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    // Adds a RectTransform when the object has none, so even a const query can change the object.
    return RectTransform::Of(gameObject());
}

void ScrollRect::Bounds(Rect& view, Rect& bounds) const {
    RectTransform* v = View();
    view = v->rect();
    RectTransform* c = content.Get();
    if (!c) {
        bounds = view;
        return;
    }
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // All four corners are taken, so rotated or scaled content is measured by the box that
    // encloses it in the view's space.
    for (const Vector3& w : c->GetWorldCorners()) {
        Vector3 p = v->transform()->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view behaves as if it filled it, kept where its pivot puts it.
    Vector2 pivot = c->pivot;
    // Content 120 wide in a view of 200 grows by 80: with pivot 0 it all goes to the right, with
    // pivot 1 the left edge moves 80 left.
    if (bounds.width < view.width) {
        float grow = view.width - bounds.width;
        bounds.x -= grow * pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        float grow = view.height - bounds.height;
        bounds.y -= grow * pivot.y;
        bounds.height = view.height;
    }
}

// Returns what must be added, after a move by delta, to leave no gap at an edge. With a view of 0
// to 100 and content from -20 to 150, a delta of 40 puts the left edge at 20, so the offset is
// -20. Bounds makes the box at least as large as the view, so only one side per axis can show a
// gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, b;
    Bounds(view, b);
    if (horizontal) {
        float min = b.x + delta.x, max = b.xMax() + delta.x;
        if (min > view.x) offset.x = view.x - min;
        else if (max < view.xMax()) offset.x = view.xMax() - max;
    }
    if (vertical) {
        float min = b.y + delta.y, max = b.yMax() + delta.y;
        if (max < view.yMax()) offset.y = view.yMax() - max;
        else if (min > view.y) offset.y = view.y - min;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

// Needs a Canvas on this object or above it. On false, local is untouched and the callers drop the
// event.
bool ScrollRect::LocalPoint(Vector2 screen, Vector2& local) const {
    auto* g = GetComponentInParent<Canvas>();
    if (!g) return false;
    Vector3 world = g->ScreenToWorldPoint(screen);
    Vector3 p = View()->transform()->InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

// Pressing stops content that is still coasting, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    if (!LocalPoint(e.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vector2 local;
    if (!LocalPoint(e.position, local)) return;
    // Counted from where the drag began, not from the last event, so the rubber resistance is not
    // applied again to its own result.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The position is already back at the edge here; elastic movement lets out a reduced part of
    // the over-drag again.
    if (movementType == MovementType::Elastic) {
        Rect view = View()->rect();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = e.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // A view with one axis takes the stronger wheel direction, so a sideways wheel also
        // scrolls a vertical list: (3, -1) becomes (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    // A delta of zero asks how far the content stands outside the view now.
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float& p = axis == 0 ? position.x : position.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                p = SmoothDamp(p, p + off, v, elasticity, dt);
                // Below one unit per second the rest is dropped, so the movement ends instead of
                // creeping on.
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second: at 0.135, a speed
                // of 1000 falls to 135, whatever the frame rate.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 clampOffset = CalculateOffset(position - c->anchoredPosition());
            position += clampOffset;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vector2 now = c->anchoredPosition();
        Vector2 newVelocity = (now - prevPosition_) / dt;
        // Blends over several frames, so one uneven frame does not decide the flick: a dt of 0.02
        // takes 20% of the new value, and 0.1 or more takes it whole.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.f, dt * 10));
    }
    // Kept up to date outside drags too, so the first frame of a drag measures from the frame
    // before it.
    prevPosition_ = c->anchoredPosition();
    NotifyIfMoved();
}

Vector2 ScrollRect::normalizedPosition() {
    Rect view, b;
    Bounds(view, b);
    Vector2 out;
    float hiddenX = b.width - view.width, hiddenY = b.height - view.height;
    // Content 300 wide in a view of 100 hides 200; with its left edge 50 beyond the view's, the
    // result is 0.25. With nothing hidden there is no range to divide by, and the answer is 0 or
    // 1.
    out.x = hiddenX > 0.001f ? (view.x - b.x) / hiddenX : (view.x > b.x ? 1.f : 0.f);
    out.y = hiddenY > 0.001f ? (view.y - b.y) / hiddenY : (view.y > b.y ? 1.f : 0.f);
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view, b;
    Bounds(view, b);
    Vector2 position = c->anchoredPosition();
    float hiddenX = b.width - view.width, hiddenY = b.height - view.height;
    // The inverse of normalizedPosition: finds where the content's edge should be and moves by the
    // difference from where it is. An axis with nothing hidden stays put.
    if (hiddenX > 0) position.x += (view.x - value.x * hiddenX) - b.x;
    if (hiddenY > 0) position.y += (view.y - value.y * hiddenY) - b.y;
    SetContentPosition(position);
    velocity_ = {};
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    Vector2 n = normalizedPosition();
    if (n == lastNormalized_) return;
    bool first = lastNormalized_.x < 0;
    lastNormalized_ = n;
    if (!first) onValueChanged.Invoke(n);
}

}  // namespace engine
