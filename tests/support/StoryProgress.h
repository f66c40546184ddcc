#pragma once
// Tests that are not about the story play a player who has finished it: the map then runs with an empty
// tablet and no story moment (the intro's cutscene, narrator and first level) stands in their way.

#include "foundation/records/TaskProgressSave.h"

namespace tansy::test {

// Far beyond any day the story ships.
inline constexpr int kDayPastTheStory = 1000;

inline void PlayPastTheStory() { Tansy::TaskProgressSave::Instance().currentDay = kDayPastTheStory; }

}  // namespace tansy::test
