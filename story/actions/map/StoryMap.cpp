/*
 * Looks up the map's interfaces for the story actions and warns when they are missing; callers
 * must handle null.
 */
#include "story/actions/map/StoryMap.h"

#include <set>

#include "engine/core/Log.h"

namespace Tansy::TaskActions {

namespace {
void WarnOutsideMap(const std::string& action) {
    // Shared by both lookups and kept for the program's life, so three MoveCamera runs outside the
    // map log one warning.
    static std::set<std::string> warned;
    if (warned.insert(action).second) engine::Log::Warning("Story: {} runs outside the map and is passed over", action);
}
}  // namespace

Home::IHomeApi* MapHome(const std::string& action) {
    auto* home = Home::HomeApi::Get();
    if (!home) WarnOutsideMap(action);
    return home;
}

Home::IStoryFurniture* StoryMapFurniture(const std::string& action) {
    auto* furniture = Home::StoryFurniture::Get();
    if (!furniture) WarnOutsideMap(action);
    return furniture;
}

}  // namespace Tansy::TaskActions
