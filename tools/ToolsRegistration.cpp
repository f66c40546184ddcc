/*
 * Ties the component types of the development tools to string names in the engine's
 * ComponentRegistry. One function does it all, in groups for the level editor, the debug overlay,
 * the physics test scene and the navigation demo. It keeps no state of its own and returns
 * nothing; the registry holds the result. The names are plain strings, so renaming a C++ type
 * leaves its registered name as it was.
 */
#include "tools/ToolsRegistration.h"

#include "engine/Engine.h"
#include "tools/debug_menu/DebugController.h"
#include "tools/debug_menu/FPSdata.h"
#include "tools/debug_menu/SplitSprite.h"
#include "tools/dev_scenes/navigation/AgentPathVisualiser.h"
#include "tools/dev_scenes/navigation/ClickToMoveXYPlane.h"
#include "tools/dev_scenes/navigation/CustomAgent.h"
#include "tools/dev_scenes/navigation/MoveBackAndForth.h"
#include "tools/dev_scenes/navigation/TutorialManager.h"
#include "tools/dev_scenes/physics/Bullet.h"
#include "tools/dev_scenes/physics/CollisionPoligonDraw.h"
#include "tools/dev_scenes/physics/PhysicsTestWorld.h"
#include "tools/dev_scenes/physics/Shooter.h"
#include "tools/level_editor/BackupEditor.h"
#include "tools/level_editor/BoundsChecker.h"
#include "tools/level_editor/EnumFieldGenerator.h"
#include "tools/level_editor/LevelEditor.h"
#include "tools/level_editor/MyDataEditor.h"
#include "tools/level_editor/PowerupGenerator.h"
#include "tools/level_editor/TOBGenerator.h"

namespace Tansy {

void RegisterToolsComponents() {
    using engine::ComponentRegistry;
    using namespace DevelopmentHelpers;
    // Level editor.
    ComponentRegistry::Register<LevelEditor>("LevelEditor");
    // Apart from the navigation demo's TutorialManager, a type is registered under its bare name,
    // without its namespace, so types that share a name across namespaces need different strings.
    ComponentRegistry::Register<BoundsChecker>("BoundsChecker");
    ComponentRegistry::Register<BackupEditor>("BackupEditor");
    ComponentRegistry::Register<BackupContainer>("BackupContainer");
    ComponentRegistry::Register<BackupOption>("BackupOption");
    ComponentRegistry::Register<TOBGenerator>("TOBGenerator");
    ComponentRegistry::Register<PowerupGenerator>("PowerupGenerator");
    ComponentRegistry::Register<EnumFieldGenerator>("EnumFieldGenerator");
    ComponentRegistry::Register<IntField>("IntField");
    ComponentRegistry::Register<MyDataEditor>("MyDataEditor");
    // Debug overlay.
    ComponentRegistry::Register<Debugs::DebugController>("DebugController");
    // The leading :: starts the lookup in the global namespace. Inside Tansy, an unqualified name
    // would find a Tansy type of the same name first.
    ComponentRegistry::Register<::FPSdata>("FPSdata");
    ComponentRegistry::Register<SplitSprite>("SplitSprite");
    // Physics test scene.
    ComponentRegistry::Register<::PhysicsTestWorld>("PhysicsTestWorld");
    ComponentRegistry::Register<::PhysicsBody2D>("PhysicsBody2D");
    ComponentRegistry::Register<::Shooter>("Shooter");
    ComponentRegistry::Register<::Bullet>("Bullet");
    ComponentRegistry::Register<::CollisionPoligonDraw>("CollisionPoligonDraw");
    // Navigation demo scene. Its controller is a global TutorialManager, not the game's tutorial service,
    // which holds the plain name.
    ComponentRegistry::Register<::TutorialManager>("NavigationDemo.TutorialManager");
    ComponentRegistry::Register<::CustomAgent>("CustomAgent");
    ComponentRegistry::Register<::ClickToMoveXYPlane>("ClickToMoveXYPlane");
    ComponentRegistry::Register<::AgentPathVisualiser>("AgentPathVisualiser");
    ComponentRegistry::Register<::MoveBackAndForth>("MoveBackAndForth");
    ComponentRegistry::Register<::UIAgentType>("UIAgentType");
}

}  // namespace Tansy
