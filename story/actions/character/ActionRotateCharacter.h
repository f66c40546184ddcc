#pragma once
// Turns a character towards one of eight directions. Read from the story files here; played by the story presentation.

#include "story/actions/TaskAction.h"
#include "story/actions/character/CharacterActionData.h"

namespace Tansy::TaskActions {

class ActionRotateCharacter : public TaskAction {
public:
    RotateCharacterData Data;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("Data", Data);
    }
};

}  // namespace Tansy::TaskActions
