#pragma once
// Walks a character to a furniture piece. Read from the story files here; played by the story presentation.

#include "foundation/records/CharactersSave.h"
#include "foundation/records/FurnitureType.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class MoveCharacterToFurniture : public TaskAction {
public:
    CharacterType character = CharacterType::Zado;
    int orientationAfterAction = 0;
    FurnitureType furnitureID = FurnitureType::none;
    bool MoveCamera = false;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("character", character);
        v("orientationAfterAction", orientationAfterAction);
        v("furnitureID", furnitureID);
        v("MoveCamera", MoveCamera);
    }
};

}  // namespace Tansy::TaskActions
