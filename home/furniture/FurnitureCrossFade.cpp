/*
 * Cross-fades two pictures of a piece as characters enter and leave its trigger. LateUpdate
 * compares this frame's contacts with touching_ and calls the exit and enter handlers, which keep
 * the count in inside and start a blend routine. Subclasses supply the pictures and may react to
 * the character; the bed uses that to fade the character itself.
 */
#include "home/furniture/FurnitureCrossFade.h"

#include <algorithm>

#include "home/characters/CharacterShadeController.h"
#include "home/characters/OverlapHandler.h"

namespace Tansy {

void FurnitureCrossFade::Start() {
    for (auto* c : gameObject()->GetComponents<engine::Collider2D>())
        if (c->isTrigger) {
            trigger_ = c;
            break;
        }
    if (!trigger_) engine::Log::Warning("{} has no trigger area; it never reacts to characters", gameObject()->name);
    blend = 0;
    SetBlend(0);
}

void FurnitureCrossFade::SetBlend(float a) {
    if (auto* first = FirstPicture()) first->color = {1, 1, 1, 1 - a};
    if (auto* second = SecondPicture()) second->color = {1, 1, 1, a};
}

void FurnitureCrossFade::OnTriggerEnter2D(engine::Collider2D* other) {
    BlendTo(1);
    ++inside;
    if (other) CharacterEntered(*other);
}

void FurnitureCrossFade::OnTriggerExit2D(engine::Collider2D* other) {
    --inside;
    // With two characters inside, the first to leave brings the count to 1 and the second picture
    // stays. The reset to 0 keeps an unmatched exit from leaving a negative count that would spoil
    // later ones.
    if (inside <= 0) {
        BlendTo(0);
        inside = 0;
    }
    CharacterLeft(other);
}

void FurnitureCrossFade::BlendTo(float target) {
    // Two routines running together would both write blend, so the old one stops first. The new
    // one starts from the current value: interrupted at 0.4, the picture goes on from 0.4 without
    // a jump and still takes the full kBlendSeconds.
    StopRoutine(blendRoutine_);
    blendRoutine_ = StartRoutine(Blend(blend, target));
}

engine::Routine FurnitureCrossFade::Blend(float from, float to) {
    float elapsed = 0;
    while (elapsed <= kBlendSeconds) {
        blend = engine::Mathf::Lerp(from, to, elapsed / kBlendSeconds);
        SetBlend(blend);
        elapsed += engine::Time::deltaTime;
        co_await engine::Wait::NextFrame();
    }
    // The last frame inside the duration can fall short of the end; finish on it.
    blend = to;
    SetBlend(blend);
}

void FurnitureCrossFade::LateUpdate() {
    std::vector<engine::Collider2D*> now;
    // A missing or disabled trigger leaves the list empty, so every contact held from the last
    // frame counts as an exit.
    if (auto* t = trigger_.Get(); t && t->isActiveAndEnabled())
        for (auto* c : engine::Physics2D::OverlapColliderAll(*t))
            if (c->GetComponent<OverlapHandler>()) now.push_back(c);
    std::vector<engine::Ref<engine::Collider2D>> still;
    for (auto& contact : touching_) {
        auto* c = contact.Get();
        if (c && std::find(now.begin(), now.end(), c) != now.end())
            still.push_back(contact);
        else
            OnTriggerExit2D(c);
    }
    for (auto* c : now) {
        const bool known =
            std::any_of(still.begin(), still.end(), [c](const engine::Ref<engine::Collider2D>& k) { return k.Get() == c; });
        if (!known) {
            still.emplace_back(c);
            OnTriggerEnter2D(c);
        }
    }
    touching_ = std::move(still);
}

namespace {
CharacterShadeController* ShadeOf(engine::Collider2D* character) {
    return character ? character->GetComponentInParent<CharacterShadeController>() : nullptr;
}
// A fade asked for while the other one runs would be dropped, and a character who stepped out of the
// bed at once would stay hidden: the newer fade replaces the running one.
void Fade(engine::Collider2D* character, bool in) {
    if (auto* shade = ShadeOf(character)) {
        shade->StopFade();
        shade->FadeCharacter(in, FurnitureCrossFade::kBlendSeconds);
    }
}
}  // namespace

void FurnitureBedBehaviour::CharacterEntered(engine::Collider2D& character) { Fade(&character, false); }

// A character that has gone arrives as null; ShadeOf then finds no shade and no fade starts.
void FurnitureBedBehaviour::CharacterLeft(engine::Collider2D* character) { Fade(character, true); }

}  // namespace Tansy
