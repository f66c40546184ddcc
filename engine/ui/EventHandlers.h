#pragma once
// Pointer event data and the handler interfaces the event system calls. A component takes an event by
// deriving from its interface; the event goes to the topmost object under the pointer, or up its parents
// to the first one that handles it.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UiCast.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    int sortKey = 0;
    int depth = 0;
    Vector2 screenPosition;
    bool isValid() const { return gameObject.Get() != nullptr; }
};

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse, else a touch's finger id
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int button = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool used = false;
    void Use() { used = true; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Selection (keyboard focus): an input field is selected while it is edited.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Dispatch helpers.
class ExecuteEvents {
public:
    // Calls fn on every enabled handler component of go; true when there was one.
    template <class I, class F>
    static bool Execute(GameObject* go, F&& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        bool any = false;
        auto& comps = go->Components();
        std::vector<I*> handlers;
        for (auto& c : comps)
            if (auto* h = detail::UiCast<I>(c.get()); h && c->isActiveAndEnabled() && !c->IsDestroyPending())
                handlers.push_back(h);
        for (auto* h : handlers) {
            fn(*h);
            any = true;
        }
        return any;
    }
    template <class I>
    static bool CanHandle(GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->Components())
            if (detail::UiCast<I>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyPending()) return true;
        return false;
    }
    // The first object from go up its parents that handles I.
    template <class I>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<I>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    // Sends to the first handler up the parents; returns the object that took it.
    template <class I, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* h = GetEventHandler<I>(go);
        if (h) Execute<I>(h, fn);
        return h;
    }
};

}  // namespace engine
