#pragma once
// Walks a character to a point of the map.

#include <memory>

#include "story/actions/TaskAction.h"
#include "story/actions/character/ActionRotateCharacter.h"
#include "story/actions/character/StoryCharacters.h"
#include "story/actions/character/CharacterActionData.h"

namespace Tansy::TaskActions {

class MoveCharacter : public TaskAction {
public:
    MoveCharacterData Data;

    std::shared_ptr<ActionRotateCharacter> rotateCharacterAction;
    bool finishedMoving = false;
    bool startedRotating = false;

    MoveCharacter() = default;
    // A walk built at run time (the map's idle walks): no starting place.
    MoveCharacter(CharacterType character, float x, float y);

    void Initialize() override;
    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    void Cancel() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("Data", Data);
    }

private:
    CharacterHandle characterMovementController;
};

}  // namespace Tansy::TaskActions
