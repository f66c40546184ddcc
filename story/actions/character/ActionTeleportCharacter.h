#pragma once
// Base of the two teleports: a character vanishes and appears elsewhere. Read from the story files here;
// played by the story presentation.

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionTeleportCharacter : public TaskAction {
public:
    CharacterType character = CharacterType::Zado;
    int rotationAfter = 0;
    bool fadeIn = true;
    bool fadeOut = true;
    bool executeOnlyOnce = true;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("character", character);
        v("rotationAfter", rotationAfter);
        v("fadeIn", fadeIn);
        v("fadeOut", fadeOut);
        v("executeOnlyOnce", executeOnlyOnce);
    }
};

}  // namespace Tansy::TaskActions
