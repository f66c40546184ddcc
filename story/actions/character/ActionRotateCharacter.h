#pragma once
// Turns a character towards one of eight directions.

#include "story/actions/TaskAction.h"
#include "story/actions/character/StoryCharacters.h"
#include "story/actions/character/CharacterActionData.h"

namespace Tansy::TaskActions {

class ActionRotateCharacter : public TaskAction {
public:
    RotateCharacterData Data;

    engine::Vector2 RawDesiredLookDirection;
    // Run time: the last direction set and the seconds elapsed.
    engine::Vector2 dir;
    float t = 0;

    // A turn for the other actions (walks, jumps, speech).
    void SetData(CharacterType character, CharacterOrientation orientation, float rotationDuration);
    CharacterOrientation Orientation() const { return static_cast<CharacterOrientation>(Data.DesiredRotation); }

    void Initialize() override;
    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("Data", Data);
    }

private:
    CharacterHandle mover_;
};

}  // namespace Tansy::TaskActions
