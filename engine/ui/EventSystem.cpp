/*
 * Turns the state of each pointer into handler calls on UI objects. Update refreshes the canvases,
 * then passes one PointerEventData per touch, and one for the mouse, to ProcessPointer, which
 * raycasts and then deals with press, hover, hold or drag, release and scroll in that order. The
 * data stays in pointers_ between frames, so a release can be matched with the press that began
 * it. A released touch is listed in finished_ and leaves the map on the next Update.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// The list is created on first use and never deleted, so it can still be used while other static
// objects are being destroyed. It is in enable order, with the current system at the back.
std::vector<EventSystem*>& Systems() {
    static auto* list = new std::vector<EventSystem*>;
    return *list;
}
}  // namespace

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() {
    // Erasing first keeps one entry per system and moves a system that is enabled again to the
    // back.
    std::erase(Systems(), this);
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    // The system leaves the list before the handlers below run, so they already see the previous
    // system, or null, as current.
    std::erase(Systems(), this);
    // A press that was going on ends without a click, so nothing stays held down.
    for (auto& entry : pointers_) {
        auto& p = entry.second;  // a named reference, not a structured binding, so lambdas may capture it
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(p); });
        if (p.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(p); });
        // With no new target the hover chain is empty, so the objects still hovered get their
        // exit.
        HandleEnterExit(p, nullptr);
    }
    // Ids left in finished_ do no harm: the next Update erases them by key, which does nothing for
    // a missing key.
    pointers_.clear();
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    // all() returns a copy of the registry, so this loop is unaffected if a raycaster is
    // registered or removed meanwhile.
    for (BaseRaycaster* r : BaseRaycaster::all())
        if (r->isActiveAndEnabled()) r->Raycast(screenPoint, results);
    // A higher sortKey comes first and depth only breaks ties: key 2, depth 0 beats key 1, depth
    // 9. Full ties keep the order in which the raycasters added them.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortKey != b.sortKey) return a.sortKey > b.sortKey;
        return a.depth > b.depth;
    });
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // This reads the raycast stored when the pointer was last processed and casts nothing new.
    for (auto& [id, p] : pointers_)
        if ((pointerId == kAnyPointer || pointerId == id) && p.pointerCurrentRaycast.isValid()) return true;
    return false;
}

// The address stays good while the entry is in the map, since std::map does not move its elements.
// Don't keep it past the release of a touch or the disabling of the system.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.Get() == go) return;
    GameObject* old = selected_.Get();
    // Assigned before the callbacks, so OnDeselect already finds the new object selected.
    selected_ = go;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](auto& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(go, [](auto& h) { h.OnSelect(); });
}

void EventSystem::Update() {
    Canvas::UpdateCanvases();

    bool mouseTouch = Input::mouseAsTouch();
    // Pointers released last frame were kept so that frame could still ask about them.
    for (int id : finished_) pointers_.erase(id);
    finished_.clear();
    std::vector<int> seen;
    for (const Touch& t : Input::touches()) {
        // A known finger keeps its press and drag state here. A fresh one has no earlier position,
        // so its delta is zero instead of a jump from the origin.
        auto [it, fresh] = pointers_.try_emplace(t.fingerId);
        PointerEventData& p = it->second;
        p.pointerId = t.fingerId;
        p.delta = fresh ? Vector2{} : t.position - p.position;
        p.position = t.position;
        p.button = 0;
        seen.push_back(t.fingerId);
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(p, pressed, released, true);
        if (released) finished_.push_back(t.fingerId);
    }
    // Touch pointers whose touch vanished without an end (input reset) are released.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool gone = std::find(seen.begin(), seen.end(), it->first) == seen.end() &&
                    std::find(finished_.begin(), finished_.end(), it->first) == finished_.end();
        // The mouse entry does not come from the touch list, so being absent from seen does not
        // mean that it is gone.
        if (it->first != kMousePointer && gone) {
            ReleasePointer(it->second);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }

    if (Input::mousePresent()) {
        auto [it, fresh] = pointers_.try_emplace(kMousePointer);
        PointerEventData& p = it->second;
        p.pointerId = kMousePointer;
        p.delta = fresh ? Vector2{} : Input::mousePosition() - p.position;
        p.position = Input::mousePosition();
        p.scrollDelta = Input::mouseScrollDelta();
        p.button = 0;
        // With the mouse seen as a touch, the touch pointer presses; the mouse only hovers and scrolls.
        bool mousePresses = !mouseTouch && !Input::mouseButtonsFromTouch();
        bool pressed = mousePresses && Input::GetMouseButtonDown(0);
        bool released = mousePresses && Input::GetMouseButtonUp(0);
        ProcessPointer(p, pressed, released, false);
    }
}

// Runs one pointer through one frame. If the mouse button goes down and up within a frame, both
// flags are set: the press block fills the state, the held block is skipped and the release block
// uses that state at once, so a quick click still counts.
void EventSystem::ProcessPointer(PointerEventData& p, bool pressed, bool released, bool isTouch) {
    std::vector<RaycastResult> hits;
    RaycastAll(p.position, hits);
    p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = p.pointerCurrentRaycast.gameObject.Get();

    if (pressed) {
        p.eligibleForClick = true;
        p.delta = {};
        p.dragging = false;
        // Reset before the handlers below are called, so a change made by one of them holds for
        // this press.
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        p.used = false;
        // This only clears the selection. Pressing a part of the selected object that resolves to
        // the same select handler keeps it.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
        if (isTouch) HandleEnterExit(p, over);
        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
        // When no object took the pointer-down, the click handler becomes the pressed object, so
        // that the comparison at release can still match.
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        p.pointerPress = press;
        p.rawPointerPress = over;
        p.clickTime = Time::unscaledTime;
        p.clickCount = 1;
        // The drag target is looked up apart from the press target, so a button inside a draggable
        // list can be pressed while the list is the one to drag.
        p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (p.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                p.pointerDrag.Get(), [&](auto& h) { h.OnInitializePotentialDrag(p); });
    }

    // The mouse updates its hover chain on each pass; a touch does so only on press and release.
    if (!isTouch) HandleEnterExit(p, over);

    if (!pressed && (p.pointerPress || p.pointerDrag) && !released) {
        // Held: drags begin past the threshold and then follow the pointer.
        if (p.pointerDrag && !p.dragging &&
            (!p.useDragThreshold ||
             (p.position - p.pressPosition).SqrMagnitude() >= pixelDragThreshold * pixelDragThreshold)) {
            ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag.Get(), [&](auto& h) { h.OnBeginDrag(p); });
            p.dragging = true;
        }
        if (p.dragging && p.pointerDrag) {
            // When another object takes the drag, the pressed one gets its pointer-up now and is
            // forgotten, so the release does not send it a second one.
            if (p.pointerPress && p.pointerPress != p.pointerDrag) {
                ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(p); });
                p.eligibleForClick = false;
                p.pointerPress = nullptr;
                p.rawPointerPress = nullptr;
            }
            if (p.delta.SqrMagnitude() > 0)
                ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.Get(), [&](auto& h) { h.OnDrag(p); });
        }
    }

    if (released) {
        // The held block is skipped on the release frame, so the last movement is delivered here,
        // before pointer-up and end-drag.
        if (p.dragging && p.pointerDrag && p.delta.SqrMagnitude() > 0)
            ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.Get(), [&](auto& h) { h.OnDrag(p); });
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(p); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (p.pointerPress && p.pointerPress.Get() == clickHandler && p.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](auto& h) { h.OnPointerClick(p); });
        if (p.dragging && p.pointerDrag)
            ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(p); });
        // Cleared only after the callbacks above, which can still read the press and drag state
        // from p.
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
        p.dragging = false;
        p.pointerDrag = nullptr;
        if (isTouch) HandleEnterExit(p, nullptr);
    }

    if (p.scrollDelta.SqrMagnitude() > 0) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(p); });
        p.scrollDelta = {};
    }
}

// Leaves the press fields as they are, because the caller erases the entry straight afterwards.
void EventSystem::ReleasePointer(PointerEventData& p) {
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(p); });
    if (p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(p); });
    HandleEnterExit(p, nullptr);
}

// Compares the old hover list with the chain from newEnter up to its root. Moving from one child
// of a panel to its sibling sends exit to the first and enter to the second, while the panel,
// being in both, gets neither.
void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
    std::vector<GameObject*> chain;
    for (Transform* t = newEnter ? newEnter->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
    auto inChain = [&](GameObject* go) { return std::find(chain.begin(), chain.end(), go) != chain.end(); };
    std::vector<Ref<GameObject>> kept;
    for (auto& h : p.hovered) {
        GameObject* go = h.Get();
        if (!go) continue;
        if (inChain(go)) {
            kept.push_back(h);
        } else {
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](auto& x) { x.OnPointerExit(p); });
        }
    }
    // The chain was built from child to root, so walking it backwards enters parents before their
    // children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject* go = *it;
        bool was = std::any_of(kept.begin(), kept.end(), [&](auto& k) { return k.Get() == go; });
        if (was) continue;
        kept.push_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](auto& x) { x.OnPointerEnter(p); });
    }
    p.hovered = std::move(kept);
    p.pointerEnter = newEnter;
}

}  // namespace engine
