/*
 * Declares a walk whose goal is a furniture piece rather than a point; the point itself is worked
 * out at run time.
 */
#pragma once
// Walks a character to a furniture piece.

#include "foundation/records/CharactersSave.h"
#include "foundation/records/FurnitureType.h"
#include "story/actions/character/CharacterWalk.h"

namespace Tansy::TaskActions {

class MoveCharacterToFurniture : public CharacterWalk {
public:
    CharacterType character = CharacterType::Zado;
    // Used for the closing turn after arrival, and directly by Skip.
    int orientationAfterAction = 0;
    FurnitureType furnitureID = FurnitureType::none;
    bool MoveCamera = false;

    // Filled in by Initialize and not visited by Fields; meaningful while hasFurniture_ is true.
    engine::Vector2 destination;

    void Initialize() override;
    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    void Cancel() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("character", character);
        v("orientationAfterAction", orientationAfterAction);
        v("furnitureID", furnitureID);
        v("MoveCamera", MoveCamera);
    }

private:
    // Result of the lookup in Initialize.
    bool hasFurniture_ = false;
};

}  // namespace Tansy::TaskActions
