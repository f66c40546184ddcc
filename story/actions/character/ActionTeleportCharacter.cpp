/*
 * Moves a character in three stages: an optional fade out, a jump to the point the derived class
 * gives, and a closing turn with an optional fade in. UpdateAction drives the stages, and
 * executeOnlyOnce stays true until the jump is made.
 */
#include "story/actions/character/ActionTeleportCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionTeleportCharacter::Initialize() {
    characterMovementController = CharacterOnMap(character);
    rotateCharacterAction = std::make_shared<ActionRotateCharacter>();
    rotateCharacterAction->SetData(character, static_cast<CharacterOrientation>(rotationAfter), 0.25f);
}

void ActionTeleportCharacter::DoSpecificAction() {
    auto* c = characterMovementController.Get();
    if (!c) {
        _finished = true;
        return;
    }
    if (fadeOut) c->FadeCharacter(false, fadeTime);
}

void ActionTeleportCharacter::UpdateAction() {
    if (_finished) return;
    auto* c = characterMovementController.Get();
    if (!c) {
        _finished = true;
        return;
    }
    // Holds the jump back until the fade out has hidden the character; with fadeOut false the jump
    // comes on the first update.
    if (!c->Hidden() && fadeOut && executeOnlyOnce) return;
    if (executeOnlyOnce) {
        rotateCharacterAction->DoAction();
        c->SetPosition(GetDesination());
        executeOnlyOnce = false;
        if (fadeIn) c->FadeCharacter(true, fadeTime);
    }
    rotateCharacterAction->UpdateAction();
    // The turn must have ended too; with fadeIn false a character that is still hidden does not
    // hold up the end.
    if (rotateCharacterAction->IsFinished() && (!c->Hidden() || !fadeIn)) _finished = true;
}

void ActionTeleportCharacter::Skip() {
    // Lets a skip work on an action that was never started.
    if (!characterMovementController) Initialize();
    if (auto* c = characterMovementController.Get()) {
        c->FadeCharacter(true, 0);
        c->SetPosition(GetDesination());
    }
    executeOnlyOnce = false;
    _finished = true;
}

std::string ActionTeleportCharacter::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(character);
}

}  // namespace Tansy::TaskActions
