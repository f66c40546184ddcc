/*
 * Starts a clip and counts its length down, finishing once the time has fallen below zero.
 */
#include "story/actions/character/PlayCharacterAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void PlayCharacterAnimation::Initialize() { characterMovementController = CharacterOnMap(character); }

void PlayCharacterAnimation::DoSpecificAction() {
    animationTime = 0;
    waitForFrame = true;
    auto* c = characterMovementController.Get();
    // The time is already 0 here, so the action ends by the normal countdown.
    if (!c) return;
    // An unknown clip plays nothing; the action then ends after three steps.
    if (const float length = c->PlayAnimation(animation); length >= 0) animationTime = length;
}

void PlayCharacterAnimation::UpdateAction() {
    if (_finished) return;
    if (waitForFrame) {
        waitForFrame = false;
        return;
    }
    // The end takes one more update after the time drops below zero: 0.05 s at 0.02 s frames goes
    // 0.03, 0.01, -0.01, then finishes.
    if (animationTime >= 0) animationTime -= engine::Time::deltaTime;
    else _finished = true;
}

void PlayCharacterAnimation::Skip() {
    Initialize();
    if (auto* c = characterMovementController.Get()) c->RebindAnimator();
    _finished = true;
}

std::string PlayCharacterAnimation::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(character);
}

}  // namespace Tansy::TaskActions
