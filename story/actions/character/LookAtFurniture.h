#pragma once
// Turns a character towards a furniture piece. Read from the story files here; played by the story presentation.

#include "foundation/records/CharactersSave.h"
#include "foundation/records/FurnitureType.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class LookAtFurniture : public TaskAction {
public:
    CharacterType characterFrom = CharacterType::Zado;
    FurnitureType furnitureID = FurnitureType::none;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("characterFrom", characterFrom);
        v("furnitureID", furnitureID);
    }
};

}  // namespace Tansy::TaskActions
