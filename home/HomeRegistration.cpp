#include "home/HomeRegistration.h"

#include "engine/Engine.h"
#include "home/MapExecutionOrder.h"
#include "home/characters/CharacterController.h"
#include "home/characters/CharacterLooks.h"
#include "home/characters/CharacterShadowTransform.h"
#include "home/characters/CharacterSwitcher.h"
#include "home/characters/CharactersManager.h"
#include "home/characters/DepthArea.h"
#include "home/characters/OverlapHandler.h"
#include "home/navigation/GenerateNavMesh2D.h"
#include "home/navigation/MapNavMeshController.h"
#include "home/navigation/MapNavigationLayout.h"
#include "home/navigation/NavMeshStaticFeature.h"
#include "home/navigation/NavMeshWalkableArea.h"

namespace Tansy {

void RegisterHomeComponents() {
    using engine::ComponentRegistry;

    // map start-up
    ComponentRegistry::Register<MapExecutionOrder>("MapExecutionOrder");
    // characters
    ComponentRegistry::Register<CharactersManager>("CharactersManager");
    ComponentRegistry::Register<CharacterController>("CharacterController");
    ComponentRegistry::Register<CharacterMovementController>("CharacterMovementController");
    ComponentRegistry::Register<CharacterShadeController>("CharacterShadeController");
    ComponentRegistry::Register<CharacterAudioController>("CharacterAudioController");
    ComponentRegistry::Register<CharacterLooks>("CharacterLooks");
    ComponentRegistry::Register<CharacterShadowTransform>("CharacterShadowTransform");
    ComponentRegistry::Register<CharacterSwitcher>("CharacterSwitcher");
    ComponentRegistry::Register<OverlapHandler>("OverlapHandler");
    ComponentRegistry::Register<DepthArea>("DepthArea");
    // navigation
    ComponentRegistry::Register<GenerateNavMesh2D>("GenerateNavMesh2D");
    ComponentRegistry::Register<MapNavMeshController>("MapNavMeshController");
    ComponentRegistry::Register<NavMeshStaticFeature>("NavMeshStaticFeature");
    ComponentRegistry::Register<NavMeshWalkableArea>("NavMeshWalkableArea");
    ComponentRegistry::Register<Home::MapNavigationLayout>("MapNavigationLayout");
}

}  // namespace Tansy
