#pragma once
// RectTransform: the rectangle of a UI object, laid out against its parent's rectangle.
//
// How it lives with Transform: the object's Transform stays the one source of world placement (parenting,
// rotation, scale, and what game code reads with position()). RectTransform owns anchors, pivot, size
// and the anchored position, and writes Transform::localPosition (x, y; z is left alone) as the pivot's
// place in the parent's rectangle. When other code moves the Transform directly, the next sync takes that
// move into the anchored position, so both ways of moving an object agree. Units are canvas pixels.
//
// rect() is in the object's local space relative to its pivot, as the usual toolkit has it.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr Vector2 Scale2(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    bool WantsUpdates() const override { return false; }
    int ExecutionOrder() const override { return -2000; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 offsetMin() const;  // lower-left corner relative to the lower-left anchor
    Vector2 offsetMax() const;  // upper-right corner relative to the upper-right anchor
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void Stretch();

    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    RectTransform* parentRect() const;

    // Anchors covering a pixel area of the screen (a safe area), for a rectangle whose parent fills it.
    void SetAnchorsToScreenArea(const Rect& areaPixels, Vector2 screenSize);

    // Writes the Transform from the anchored position (called by the layout pass and by setters).
    void Sync();
    // The RectTransform of an object, added when missing (code-built UI).
    static RectTransform* Of(GameObject* go);

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("anchoredPosition", anchoredPosition_);
        v("sizeDelta", sizeDelta);
        v("pivot", pivot);
        if constexpr (V::IsReading) {
            written_ = false;
            MarkMade();
        }
    }

private:
    Vector2 AnchorReference() const;
    void Reconcile() const;
    // Notes where the Transform stands as the rectangle is made or read, so a move before the first
    // layout can be told from the place it was made at.
    void MarkMade();

    mutable Vector2 anchoredPosition_{0, 0};
    mutable Vector2 lastWritten_{0, 0};
    mutable bool written_ = false;
    Vector2 made_{0, 0};
    bool madeKnown_ = false;
    mutable Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
};

}  // namespace engine
