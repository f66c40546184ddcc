/*
 * Sends a character walking off and destroys its node when the walk ends, while the step itself
 * finishes at once.
 */
#include "story/actions/character/ActionDepart.h"

#include "foundation/scenes/SceneController.h"
#include "story/StoryCatalog.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

void ActionDepart::Initialize() {
    // The node is taken before RemoveCharacter runs, because the routine needs it after the
    // character has left the cast.
    auto* c = CharacterOnMap(Data.moveCharacterData.character);
    characterToDestroy = c ? c->Node() : nullptr;
    actionMoveCharacter = std::make_shared<MoveCharacter>();
    actionMoveCharacter->Data = Data.moveCharacterData;
}

void ActionDepart::DoSpecificAction() {
    actionMoveCharacter->DoAction();
    if (auto* cast = Home::StoryCast::Get()) cast->RemoveCharacter(Data.moveCharacterData.character);
    // The walk away outlives the action: it goes on, on the task system, until the character is out of
    // sight or the map is left.
    if (auto* tasks = TaskSystemController::Instance())
        destroyCoroutine = tasks->StartRoutine(
            [](std::shared_ptr<MoveCharacter> walk, engine::Ref<engine::GameObject> node) -> engine::Routine {
                // walk and node are parameters, not captures: parameters are copied into the
                // coroutine, while captures would die with the temporary lambda.
                while (true) {
                    if (walk->IsFinished()) {
                        if (!node) co_return;
                        co_await engine::Wait::EndOfFrame();
                        // Looked up again because the node may have gone during the wait.
                        if (auto* go = node.Get()) engine::Destroy(go);
                        co_return;
                    }
                    if (!SceneController::isSceneMap()) co_return;
                    walk->UpdateAction();
                    co_await engine::Wait::NextFrame();
                }
            }(actionMoveCharacter, characterToDestroy));
    _finished = true;
}

void ActionDepart::Skip() {
    // Skip can come without DoAction, and then there would be no move to skip.
    Initialize();
    actionMoveCharacter->Skip();
    if (auto* cast = Home::StoryCast::Get()) cast->RemoveCharacter(Data.moveCharacterData.character);
    // Stops the routine from stepping the earlier walk any further.
    engine::Routines::Stop(destroyCoroutine);
    if (auto* go = characterToDestroy.Get()) engine::Destroy(go);
    _finished = true;
}

std::string ActionDepart::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.moveCharacterData.character);
}

}  // namespace Tansy::TaskActions
