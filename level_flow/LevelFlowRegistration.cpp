/*
 * Ties string names to the component types of the level scene, so that a template or scene file
 * can ask for a component by text. It runs straight through one list with no conditions, and the
 * entries do not refer to one another.
 */
#include "level_flow/LevelFlowRegistration.h"

#include "engine/Engine.h"
#include "level_flow/GameSceneHUD.h"
#include "level_flow/LevelResults.h"
#include "level_flow/WHUD.h"
#include "level_flow/WLevelTimer.h"
#include "level_flow/popups/PopupBuyBooster.h"
#include "level_flow/popups/PopupLevelComplete.h"
#include "level_flow/popups/PopupPlay.h"
#include "level_flow/popups/PopupQuitLevel.h"
#include "level_flow/popups/PopupRewind.h"
#include "level_flow/tutorials/GameplayTutorials.h"

namespace Tansy {

void RegisterLevelFlowComponents() {
    using engine::ComponentRegistry;

    // The string is what data files spell out, so it has to stay the same even if the C++ class is
    // renamed or moved.
    ComponentRegistry::Register<WLevelTimer>("WLevelTimer");
    ComponentRegistry::Register<LevelFlow::LevelResults>("LevelResults");

    // ---- the level's HUD ----
    ComponentRegistry::Register<GameSceneHUD>("GameSceneHUD");
    ComponentRegistry::Register<HudRequirementItem>("HudRequirementItem");
    ComponentRegistry::Register<MarblesProgressBar>("MarblesProgressBar");
    ComponentRegistry::Register<HourGlassProgressBar>("HourGlassProgressBar");
    ComponentRegistry::Register<WHUD>("WHUD");

    // ---- popups ----
    ComponentRegistry::Register<Popups::PopupPlay>("PopupPlay");
    ComponentRegistry::Register<Popups::PopupPlayNoStars>("PopupPlayNoStars");
    ComponentRegistry::Register<PopupRewind>("PopupRewind");
    ComponentRegistry::Register<Popups::PopupQuitLevel>("PopupQuitLevel");
    ComponentRegistry::Register<Popups::PopupBuyBooster>("PopupBuyBooster");
    ComponentRegistry::Register<PopupLevelComplete>("PopupLevelComplete");
    ComponentRegistry::Register<LevelCompleteCollectionIcon>("LevelCompleteCollectionIcon");

    // ---- the gameplay tutorials (their kinds are made from the step files, not named by templates) ----
    ComponentRegistry::Register<Tutorials::GameplayTutorials>("GameplayTutorials");
}

}  // namespace Tansy
