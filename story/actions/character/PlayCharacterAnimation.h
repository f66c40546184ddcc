#pragma once
// Plays one of a character's story clips. Read from the story files here; played by the story presentation.

#include <string>

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class PlayCharacterAnimation : public TaskAction {
public:
    CharacterType character = CharacterType::Zado;
    int orientationAfterAction = 0;
    std::string animation;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("character", character);
        v("orientationAfterAction", orientationAfterAction);
        v("animation", animation);
    }
};

}  // namespace Tansy::TaskActions
