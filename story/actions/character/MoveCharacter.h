#pragma once
// Walks a character to a point of the map.

#include "story/actions/character/CharacterActionData.h"
#include "story/actions/character/CharacterWalk.h"

namespace Tansy::TaskActions {

class MoveCharacter : public CharacterWalk {
public:
    MoveCharacterData Data;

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
};

}  // namespace Tansy::TaskActions
