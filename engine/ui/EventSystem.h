#pragma once
// The event system: turns this frame's pointers (touches, and the mouse) into UI events. It runs early
// in Update, so game code in the same frame can ask IsPointerOverGameObject. Put one EventSystem in every
// scene with UI (the last enabled one is current). Disabling it turns all UI input off; disabling a
// raycaster turns off one canvas.
//
// Per pointer: a press sends pointer-down up the hierarchy from the topmost hit; a release sends
// pointer-up to the pressed object and a click when it is released over the same handler; moving past
// the drag threshold begins a drag on the nearest drag handler, which cancels the click. The mouse
// pointer also sends enter and exit as it moves.

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class EventSystem : public Component {
public:
    static constexpr int kMousePointer = -1;
    static constexpr int kAnyPointer = -100;

    int ExecutionOrder() const override { return -1000; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float pixelDragThreshold = 10;

    template <class V>
    void Fields(V& v) {
        v("pixelDragThreshold", pixelDragThreshold);
    }

    static EventSystem* current();

    // Whether a pointer (a finger id, the mouse, or any pointer) is over an object the UI hits.
    bool IsPointerOverGameObject(int pointerId = kAnyPointer) const;
    // Everything under a screen point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    GameObject* RaycastTop(Vector2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // This frame's state of a pointer, or null.
    const PointerEventData* GetPointer(int pointerId) const;

private:
    void ProcessPointer(PointerEventData& p, bool pressed, bool released, bool isTouch);
    void HandleEnterExit(PointerEventData& p, GameObject* newEnter);
    void ReleasePointer(PointerEventData& p);

    std::map<int, PointerEventData> pointers_;
    std::vector<int> finished_;
    Ref<GameObject> selected_;
};

}  // namespace engine
