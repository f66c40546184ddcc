/*
 * Declares a story action that wraps a nested walk: the record carries the walk's settings, and a
 * MoveCharacter, an object reference and a routine handle are held beside it as run-time state.
 */
#pragma once
// A character walks off and leaves the map.

#include <memory>

#include "engine/Engine.h"
#include "story/actions/TaskAction.h"
#include "story/actions/character/MoveCharacter.h"
#include "story/actions/character/StoryCharacters.h"
#include "story/actions/character/CharacterActionData.h"

namespace Tansy::TaskActions {

class ActionDepart : public TaskAction {
public:
    DepartData Data;

    std::shared_ptr<MoveCharacter> actionMoveCharacter;
    engine::Ref<engine::GameObject> characterToDestroy;
    engine::RoutineHandle destroyCoroutine;

    void Initialize() override;
    void DoSpecificAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        // The nested walk, the reference and the handle are not visited.
        v("Data", Data);
    }
};

}  // namespace Tansy::TaskActions
