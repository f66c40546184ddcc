#pragma once
// Walks a character to a point of the map. Read from the story files here; played by the story presentation.

#include "story/actions/TaskAction.h"
#include "story/actions/character/CharacterActionData.h"

namespace Tansy::TaskActions {

class MoveCharacter : public TaskAction {
public:
    MoveCharacterData Data;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("Data", Data);
    }
};

}  // namespace Tansy::TaskActions
