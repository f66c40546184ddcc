#pragma once
// What the map actions share: the map's home operations and furniture as the story sees them.

#include <string>

#include "home/HomeApi.h"

namespace Tansy::TaskActions {

// The map's operations, or null outside the map; the action's name is logged once when they are missing.
Home::IHomeApi* MapHome(const std::string& action);
Home::IStoryFurniture* StoryMapFurniture(const std::string& action);

}  // namespace Tansy::TaskActions
