/*
 * Turns trigger contacts into a draw depth for the avatar's transform. LateUpdate drives it: it
 * gathers the depth areas touched now, sends those that ended to LeaveArea and new ones to
 * OnTriggerEnter2D, then writes the depth again. Both handlers share overlapList, the positions of
 * the areas stood in, and baseZ_, the depth before the shift by y.
 */
#include "home/characters/OverlapHandler.h"

#include <algorithm>

#include "home/characters/DepthArea.h"

void OverlapHandler::Start() {
    overlapList.clear();
    trigger_ = GetComponent<engine::Collider2D>();
    if (auto* a = avatar.Get()) baseZ_ = a->localPosition.z;
}

// With the default depthPerY, a base of -0.2 at y 3 gives -0.197 and at y 1 gives -0.199, so the
// lower character gets the smaller z.
void OverlapHandler::SetAvatarDepth(float z) {
    baseZ_ = z;
    if (auto* a = avatar.Get()) a->localPosition.z = z + depthPerY * transform()->position().y;
}

void OverlapHandler::OnTriggerEnter2D(engine::Collider2D* other) {
    auto* area = other ? other->GetComponent<Tansy::DepthArea>() : nullptr;
    if (!area) return;
    const engine::Vector3 at = other->transform()->position();
    overlapList.push_back(at);
    if (at.z < baseZ_) SetAvatarDepth(at.z + _rootOffsetZ);
}

void OverlapHandler::OnTriggerExit2D(engine::Collider2D* other) {
    auto* area = other ? other->GetComponent<Tansy::DepthArea>() : nullptr;
    if (!area) return;
    LeaveArea(other->transform()->position());
}

void OverlapHandler::LeaveArea(engine::Vector3 at) {
    // The match is on the position stored at entry, so an area that has moved or gone still finds
    // its entry. One entry goes per call, which keeps a second area at the same place counted.
    if (auto it = std::find(overlapList.begin(), overlapList.end(), at); it != overlapList.end())
        overlapList.erase(it);
    // Areas left at -12 and -9 give -12, hence -12.2 with the default offset; an empty list gives
    // the bare offset.
    float base = 0;
    for (const auto& p : overlapList) base = std::min(base, p.z);
    SetAvatarDepth(base + _rootOffsetZ);
}

void OverlapHandler::LateUpdate() {
    transform()->localRotation = 0;
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition({p.x, p.y, _rootOffsetZ});

    // The trigger's contacts this frame against last frame's.
    std::vector<engine::Collider2D*> now;
    if (auto* t = trigger_.Get(); t && t->isActiveAndEnabled())
        for (auto* c : engine::Physics2D::OverlapColliderAll(*t))
            if (c->isTrigger && c->GetComponent<Tansy::DepthArea>()) now.push_back(c);
    std::vector<Contact> still;
    for (auto& contact : touching_) {
        auto* c = contact.collider.Get();
        if (c && std::find(now.begin(), now.end(), c) != now.end())
            still.push_back(contact);
        else
            LeaveArea(contact.at);
    }
    for (auto* c : now) {
        const bool known =
            std::any_of(still.begin(), still.end(), [c](const Contact& k) { return k.collider.Get() == c; });
        if (!known) {
            still.push_back({c, c->transform()->position()});
            OnTriggerEnter2D(c);
        }
    }
    touching_ = std::move(still);
    // Needed even when no contact changed, because the y part of the depth follows the character's
    // walking.
    SetAvatarDepth(baseZ_);
}
