#pragma once
// The story content checker: loads every day and subtask file under a resources root and reports every
// fault that would make the story unplayable, one line each.

#include <string>
#include <vector>

namespace Tansy::Tools {

// The faults found in the story under resourcesRoot (empty: the root in use); empty when it is sound.
std::vector<std::string> CheckStory(const std::string& resourcesRoot = "");

}  // namespace Tansy::Tools
