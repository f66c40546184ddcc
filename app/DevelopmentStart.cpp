/*
 * Recreates what the start-up scene leaves behind without loading that scene: it reads the scene's
 * JSON and instantiates just the listed objects. The save system is initialised first and the
 * language last, and main calls this before it loads the chosen scene.
 */
#include "app/DevelopmentStart.h"

#include <set>
#include <string>

#include "engine/Engine.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/save/SaveSystem.h"

namespace Tansy::App {

void StartPersistentServices() {
    Pellwick::Save::SaveSystem::Init();
    // Matched exactly against the names of the scene's top-level nodes. A name without a node is
    // passed over with no message, so a rename in the scene must be repeated here.
    static const std::set<std::string> persistent{"SceneController", "PopupController", "AudioManager",
                                                  "AnalyticsController", "Queuer", "TaskSystemController",
                                                  "AdsController", "CookbookController", "DebugController"};
    auto scene = engine::Resources::LoadJson("Scenes/SceneLoadGame");
    if (!scene || !scene->contains("objects")) {
        engine::Log::Error("development start: the start-up scene cannot be read; no popups or scene changes");
        // The language is still initialised on this path, because the run goes on to its scene.
        Localization::LocalizationManager::InitLanguage();
        return;
    }
    for (const auto& node : (*scene)["objects"])
        if (node.contains("name") && persistent.count(node["name"].get<std::string>()))
            engine::Templates::InstantiateJson(node, "Scenes/SceneLoadGame", nullptr, nullptr, false);
    // After the debug overlay has woken, so that its language override applies.
    Localization::LocalizationManager::InitLanguage();
}

}  // namespace Tansy::App
