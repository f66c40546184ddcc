/*
 * Turns a level number into live tutorial components: it walks a range of tutorial names, keeps
 * the files whose level matches, checks each one, and only then attaches and configures a
 * component.
 */
#include "level_flow/tutorials/GameplayTutorials.h"

#include "chain/GameData.h"
#include "chain/WLevel.h"
#include "foundation/records/TutorialName.h"
#include "foundation/tutorials/TutorialSteps.h"
#include "level_flow/tutorials/GameplayTutorial.h"

namespace Tansy::Tutorials {

void GameplayTutorials::Awake() {
    const auto& level = Data::GameData::CurrentLevel;
    // With no current level, nothing is added.
    if (level) AddTutorialsOfLevel(level->levelIndex);
}

std::vector<GameplayTutorial*> GameplayTutorials::AddTutorialsOfLevel(int levelIndex) {
    std::vector<GameplayTutorial*> added;
    // The bounds rest on the enum's order: a name valued below Shooter or above Pearl is never
    // looked up here, so a new gameplay tutorial must fall between them.
    for (int v = static_cast<int>(TutorialName::Shooter); v <= static_cast<int>(TutorialName::Pearl); ++v) {
        const auto name = static_cast<TutorialName>(v);
        const TutorialFile* file = TutorialCatalog::Get(name);
        if (!file || file->level != levelIndex) continue;
        std::vector<std::string> errors;
        GameplayTutorial::CheckFile(*file, errors);
        if (!errors.empty()) {
            for (const auto& e : errors) engine::Log::Error("Gameplay tutorials: {}", e);
            continue;
        }
        GameplayTutorial* tutorial = GameplayTutorial::AddKind(*gameObject(), file->kind);
        if (!tutorial) continue;
        tutorial->Configure(*file);
        added.push_back(tutorial);
    }
    return added;
}

}  // namespace Tansy::Tutorials
