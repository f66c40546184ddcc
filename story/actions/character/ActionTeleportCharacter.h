#pragma once
// Base of the two teleports: a character vanishes and appears elsewhere. Read from the story files here;
// played by the story presentation.

#include "foundation/records/CharactersSave.h"
#include <memory>

#include "story/actions/TaskAction.h"
#include "story/actions/character/ActionRotateCharacter.h"
#include "story/actions/character/StoryCharacters.h"

namespace Tansy::TaskActions {

class ActionTeleportCharacter : public TaskAction {
public:
    CharacterType character = CharacterType::Zado;
    int rotationAfter = 0;
    bool fadeIn = true;
    bool fadeOut = true;
    bool executeOnlyOnce = true;

    static constexpr float fadeTime = 0.5f;
    std::shared_ptr<ActionRotateCharacter> rotateCharacterAction;

    void Initialize() override;
    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    // Where the jump lands.
    virtual engine::Vector2 GetDesination() const = 0;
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

protected:
    CharacterHandle characterMovementController;
};

}  // namespace Tansy::TaskActions
