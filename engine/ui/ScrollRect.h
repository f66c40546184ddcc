#pragma once
// A scroll view: content (a child of the viewport) dragged within the viewport along the allowed axes,
// held inside it (clamped), or pulled back after an over-drag (elastic), or free (unrestricted), with
// optional inertia after a flick and the mouse wheel. Put a RectMask2D on the viewport to clip.
// normalizedPosition is 0..1 per axis: (0, 0) shows the content's bottom-left, (0, 1) its top.

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    void LateUpdate() override;
    void OnDisable() override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;  // pixels per wheel step
    UiEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("movementType", movementType);
        v("elasticity", elasticity);
        v("inertia", inertia);
        v("decelerationRate", decelerationRate);
        v("scrollSensitivity", scrollSensitivity);
        v("onValueChanged", onValueChanged);
    }

private:
    RectTransform* View() const;
    // Content and view bounds in the viewport's local space.
    void Bounds(Rect& view, Rect& contentBounds) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    bool LocalPoint(Vector2 screen, Vector2& local) const;
    void NotifyIfMoved();

    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_, prevPosition_, velocity_;
    Vector2 lastNormalized_{-1, -1};
};
ENGINE_ENUM_NAMES(ScrollRect::MovementType, Unrestricted, Elastic, Clamped)

}  // namespace engine
