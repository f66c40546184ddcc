#pragma once
// What a play-test from the level editor sets before the level scene starts: the level number through
// the player record's override, an empty cookbook with the chosen recipe active, and the chosen
// pre-level boosters. Kept apart from the editor's form, which reads the level record's own cookbook
// types.

namespace Tansy::DevelopmentHelpers {

struct PlayTestSetup {
    static void Prepare(int levelNumber);
};

}  // namespace Tansy::DevelopmentHelpers
