/*
 * Schedules a line to be spoken on the map after a delay and finishes at once, so the story moves
 * on during the wait. The wait, the speech and the turn run in a coroutine started on the task
 * system controller. Without that controller nothing is scheduled, and the action finishes all the
 * same.
 */
#include "story/actions/dialogue/SayLaterInGame.h"

#include "engine/core/Log.h"
#include "foundation/scenes/SceneController.h"
#include "story/StoryCatalog.h"
#include "story/speech/CharacterSpeechController.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

void SayLaterInGame::DoSpecificAction() {
    auto* tasks = TaskSystemController::Instance();
    if (tasks) {
        rotateCharacterAction = std::make_shared<ActionRotateCharacter>();
        rotateCharacterAction->SetData(character, static_cast<CharacterOrientation>(orientationBeforeAction), 0.25f);
        // The line outlives the task that scheduled it: the routine holds all it needs.
        sayCoroutine = tasks->StartRoutine([](std::string line, float wait, float seconds, CharacterType who,
                                              std::shared_ptr<ActionRotateCharacter> turn) -> engine::Routine {
            // The values come in as parameters, which are copied into the coroutine's frame.
            // Lambda captures would be lost with the temporary closure, before the wait is over.
            co_await engine::Wait::Seconds(wait);
            // Tested after the wait, since the scene can change meanwhile; the character is looked
            // up only now for the same reason.
            if (!SceneController::isSceneMap()) {
                engine::Log::Warning("Trying to speak outside of scene map!");
                co_return;
            }
            auto* c = CharacterOnMap(who);
            auto* speech = c ? CharacterSpeechController::Of(*c) : nullptr;
            if (!speech) co_return;
            speech->SayLaterInGame(line, seconds);
            c->PlaySay();
            turn->DoAction();
            // No action list updates this turn, so the routine drives it frame by frame.
            while (!turn->IsFinished()) {
                co_await engine::Wait::NextFrame();
                turn->UpdateAction();
            }
        }(toSay, delay, actionTime, character, rotateCharacterAction));
    }
    _finished = true;
}

void SayLaterInGame::Skip() {
    // Drops a line whose wait is still running, or halts a turn under way.
    engine::Routines::Stop(sayCoroutine);
    _finished = true;
}

std::string SayLaterInGame::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(character); !why.empty()) return why;
    return catalog.CheckTextKey(toSay);
}

}  // namespace Tansy::TaskActions
