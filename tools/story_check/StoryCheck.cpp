/*
 * Runs the story catalogue's own check against a chosen resources root, then puts the previous
 * root back.
 */
#include "tools/story_check/StoryCheck.h"

#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "story/StoryCatalog.h"
#include "story/actions/TaskActions.h"

namespace Tansy::Tools {

std::vector<std::string> CheckStory(const std::string& resourcesRoot) {
    const std::string previous = engine::Paths::ResourcesRoot();
    if (!resourcesRoot.empty()) {
        engine::Paths::SetResourcesRoot(resourcesRoot);
        // Cleared at both switches, so nothing cached under one root is used under the other.
        engine::Resources::ClearCache();
    }
    RegisterTaskActions();
    StoryCatalog catalog;
    catalog.UseShippedLanguages();
    catalog.LoadAll();
    auto problems = catalog.Check();
    // Mirrors the condition above: an empty argument leaves root and cache untouched.
    if (!resourcesRoot.empty()) {
        engine::Paths::SetResourcesRoot(previous);
        engine::Resources::ClearCache();
    }
    return problems;
}

}  // namespace Tansy::Tools
