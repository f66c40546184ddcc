/*
 * Pairs the home world's component classes with text names in ComponentRegistry, and the popup's
 * and HUD's button methods with names in UiMethods. It is one flat list of calls that creates no
 * component and keeps no state of its own. The list is kept by hand, so a class or button method
 * added to the home world is not picked up by this function until it gets a line.
 */
#include "home/HomeRegistration.h"

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"
#include "home/MapExecutionOrder.h"
#include "home/MapHomeApi.h"
#include "home/areas/Area.h"
#include "home/areas/AreaManager.h"
#include "home/camera/CameraController.h"
#include "home/camera/CameraOverrides.h"
#include "home/characters/CharacterController.h"
#include "home/characters/CharacterLooks.h"
#include "home/characters/CharacterShadowTransform.h"
#include "home/characters/CharacterSwitcher.h"
#include "home/characters/CharactersManager.h"
#include "home/characters/DepthArea.h"
#include "home/characters/OverlapHandler.h"
#include "home/furniture/FurnitureClicker.h"
#include "home/furniture/FurnitureCrossFade.h"
#include "home/furniture/FurnitureLayout.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/FurnitureTransition.h"
#include "home/furniture/MapFurniture.h"
#include "home/furniture/SortingDepthLine.h"
#include "home/hud/CheckForClicks.h"
#include "home/hud/FloatingMessage.h"
#include "home/hud/FurnitureOptionButton.h"
#include "home/hud/MapHUD.h"
#include "home/hud/PopupUpgradeFurniture.h"
#include "home/input/SingletonInputController.h"
#include "home/navigation/GenerateNavMesh2D.h"
#include "home/navigation/MapNavMeshController.h"
#include "home/navigation/MapNavigationLayout.h"
#include "home/navigation/NavMeshStaticFeature.h"
#include "home/navigation/NavMeshWalkableArea.h"
#include "home/time/LightSource.h"
#include "home/time/TimeOfDayManager.h"
#include "home/time/TimeOfDaySpriteFade.h"

namespace Tansy {

// The class is a template argument and the name is plain text, so the compiler checks that the
// class exists but not that the text matches it. Renaming a class leaves its registered name as it
// was, and a typo in the text still builds.
void RegisterHomeComponents() {
    using engine::ComponentRegistry;
    using engine::UiMethods;

    // map start-up
    ComponentRegistry::Register<MapExecutionOrder>("MapExecutionOrder");
    // The text leaves out the Home namespace. This component's Awake sets it in HomeApi and
    // StoryFurniture and its OnDestroy unsets it, so the story reaches the map through it only
    // while it stands.
    ComponentRegistry::Register<Home::MapHomeApi>("MapHomeApi");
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
    // input and camera
    ComponentRegistry::Register<SingletonInputController>("SingletonInputController");
    // MapHomeApi finds this one by searching for its type, whereas MapExecutionOrder reaches the
    // map camera through MapCameraLink.
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<OverrideCameraAnimation>("OverrideCameraAnimation");
    // The text repeats the class's own spelling, double l included.
    ComponentRegistry::Register<CameraSortingControll>("CameraSortingControll");
    // furniture
    ComponentRegistry::Register<FurnitureManager>("FurnitureManager");
    ComponentRegistry::Register<MapFurniture>("MapFurniture");
    ComponentRegistry::Register<FurnitureClicker>("FurnitureClicker");
    // MapHomeApi::EndFurnitureUpgrade looks for this component on each child of the piece's
    // region, so it belongs on the child itself and not on an object nested inside it.
    ComponentRegistry::Register<FurnitureTransition>("FurnitureTransition");
    ComponentRegistry::Register<FurnitureBedBehaviour>("FurnitureBedBehaviour");
    ComponentRegistry::Register<FurnitureDoorBehaviour>("FurnitureDoorBehaviour");
    ComponentRegistry::Register<MapGenericFurniture>("MapGenericFurniture");
    ComponentRegistry::Register<IPlaceFurniture>("IPlaceFurniture");
    ComponentRegistry::Register<SortingDepthLine>("SortingDepthLine");
    // areas
    ComponentRegistry::Register<AreaManagement::AreaManager>("AreaManager");
    // AreaManager::SpawnArea asks the spawned cover object for this component. A template without
    // it is logged and destroyed, and its area shows uncovered.
    ComponentRegistry::Register<AreaManagement::Area>("Area");
    // time of day
    ComponentRegistry::Register<TimeOfDayManager>("TimeOfDayManager");
    ComponentRegistry::Register<LightSource>("LightSource");
    ComponentRegistry::Register<TimeOfDaySpriteFade>("TimeOfDaySpriteFade");
    // HUD, long press and the upgrade popup
    ComponentRegistry::Register<MapHUD>("MapHUD");
    ComponentRegistry::Register<CheckForClicks>("CheckForClicks");
    ComponentRegistry::Register<FloatingMessage>("FloatingMessage");
    ComponentRegistry::Register<FurnitureOptionButton>("FurnitureOptionButton");
    ComponentRegistry::Register<PopupUpgradeFurniture>("PopupUpgradeFurniture");
    // The second argument is a pointer to a member function, and the text gives the method name
    // without its class. Keep these names distinct across the popup and the HUD, so that each one
    // points to a single method.
    UiMethods::Register("ConfirmUpgrade", &PopupUpgradeFurniture::ConfirmUpgrade);
    UiMethods::Register("CancelUpgrade", &PopupUpgradeFurniture::CancelUpgrade);
    UiMethods::Register("EnableNightOverlay", &MapHUD::EnableNightOverlay);
    UiMethods::Register("DisableNightOverlay", &MapHUD::DisableNightOverlay);
    UiMethods::Register("ShowZeroLivesPopup", &MapHUD::ShowZeroLivesPopup);
    UiMethods::Register("ShowMapSettingsPopup", &MapHUD::ShowMapSettingsPopup);
}

}  // namespace Tansy
