/*
 * Turns a character by blending its look direction towards a target over a set time. Initialize
 * takes the character and resets the clock, DoSpecificAction works out the target, and
 * UpdateAction moves towards it frame by frame, so the three must run in that order.
 */
#include "story/actions/character/ActionRotateCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "story/actions/character/StoryCharacters.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionRotateCharacter::SetData(CharacterType character, CharacterOrientation orientation, float rotationDuration) {
    Data = RotateCharacterData{};
    Data.Character = character;
    Data.DesiredRotation = static_cast<int>(orientation);
    Data.RotationDuration = rotationDuration;
}

void ActionRotateCharacter::Initialize() {
    // An Unchanged orientation leaves the handle empty, so the character is not even looked up.
    mover_ = Orientation() == CharacterOrientation::Unchanged ? CharacterHandle() : CharacterHandle(CharacterOnMap(Data.Character));
    t = 0;
}

void ActionRotateCharacter::DoSpecificAction() {
    if (Orientation() == CharacterOrientation::Unchanged || !mover_) {
        _finished = true;
        return;
    }
    RawDesiredLookDirection = mover_->GetLookDirection(Orientation());
}

void ActionRotateCharacter::UpdateAction() {
    if (_finished || Orientation() == CharacterOrientation::Unchanged || !mover_) return;
    if (t < Data.RotationDuration) {
        t += engine::Time::deltaTime;
        const float k = std::clamp(Data.RotationDuration > 0 ? t / Data.RotationDuration : 1.f, 0.f, 1.f);
        const engine::Vector2 current = mover_->LookDirection();
        // The blend starts from the present direction, not the first one, so the turn is not
        // linear: with 0.25 s and 0.05 s frames k runs 0.2, 0.4, 0.6, leaving 0.8, 0.48, then
        // 0.192 of the angle vector's gap.
        dir = current + (RawDesiredLookDirection - current) * k;
        mover_->SetLookDirection(dir);
        return;
    }
    // Reached on the update after the time has run out, or on the first one when the duration is
    // 0.
    mover_->SetLookDirection(RawDesiredLookDirection);
    _finished = true;
}

void ActionRotateCharacter::Skip() {
    Initialize();
    if (Orientation() != CharacterOrientation::Unchanged && mover_)
        mover_->SetLookDirection(mover_->GetLookDirection(Orientation()));
    _finished = true;
}

std::string ActionRotateCharacter::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.Character);
}

}  // namespace Tansy::TaskActions
