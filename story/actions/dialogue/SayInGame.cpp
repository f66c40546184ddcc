/*
 * Has a character say a line in a bubble on the map while it turns, and finishes when the speech
 * and the turn are over and the delay has passed. Initialize builds the turn and the delay as
 * helper actions, which this action starts and updates by hand, so it must run before
 * DoSpecificAction.
 */
#include "story/actions/dialogue/SayInGame.h"

#include "story/StoryCatalog.h"
#include "story/speech/CharacterSpeechController.h"

namespace Tansy::TaskActions {

// Looks the character up afresh at each use; null means there is nobody to speak, and playing or
// updating then ends the action.
CharacterSpeechController* SayInGame::Speech() const {
    auto* c = character_.Get();
    return c ? CharacterSpeechController::Of(*c) : nullptr;
}

void SayInGame::Initialize() {
    character_ = CharacterOnMap(character);
    rotateCharacterAction = std::make_shared<ActionRotateCharacter>();
    rotateCharacterAction->SetData(character, static_cast<CharacterOrientation>(orientationBeforeAction), 0.25f);
    actionDelay = std::make_shared<ActionDelay>();
    // The delay action counts its own duration down, so the delay field keeps its value for
    // another Initialize.
    actionDelay->duration = delay;
    started = false;
}

void SayInGame::DoSpecificAction() {
    auto* speech = Speech();
    if (!speech) {
        _finished = true;
        return;
    }
    speech->SayInGame(toSay, actionTime);
    if (auto* c = character_.Get()) c->PlaySay();
    rotateCharacterAction->DoAction();
    actionDelay->DoAction();
}

void SayInGame::UpdateAction() {
    if (_finished) return;
    auto* speech = Speech();
    if (!speech) {
        _finished = true;
        return;
    }
    // The started flag is set further down, so even with a delay of 0 the action ends on its
    // second update at the earliest.
    if (speech->Finished() && rotateCharacterAction->IsFinished() && started) {
        Skip();
        return;
    }
    actionDelay->UpdateAction();
    rotateCharacterAction->UpdateAction();
    if (actionDelay->IsFinished() && !started) {
        started = true;
        // No effect while the first bubble still shows.
        speech->SayInGame(toSay, actionTime);
    }
}

void SayInGame::Skip() {
    if (auto* speech = Speech()) speech->EndSayEarly();
    _finished = true;
}

// Ends the speech but, unlike Skip, does not mark the action as finished.
void SayInGame::Cancel() {
    if (auto* speech = Speech()) speech->EndSayEarly();
}

std::string SayInGame::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(character); !why.empty()) return why;
    return catalog.CheckTextKey(toSay);
}

}  // namespace Tansy::TaskActions
