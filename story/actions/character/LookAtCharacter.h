#pragma once
// Turns one character towards another. Read from the story files here; played by the story presentation.

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class LookAtCharacter : public TaskAction {
public:
    CharacterType characterFrom = CharacterType::Zado;
    CharacterType characterTo = CharacterType::Zado;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("characterFrom", characterFrom);
        v("characterTo", characterTo);
    }
};

}  // namespace Tansy::TaskActions
