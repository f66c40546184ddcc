/*
 * Fills the component registry with the engine's component types and binds the button methods of
 * two platform windows. The names given here are the keys by which other code finds a type: an
 * animation track, for instance, names its component type as a string and is resolved through the
 * same registry. A new component type needs its header included above and a line in the list.
 */
#include "engine/EngineRegistration.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/platform/RewardedVideoAds.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

// Has no guard of its own, so a second call runs every registration again and relies on the
// registry accepting the repeat. Transform is not in the list; animation binding handles that
// name, and "GameObject", before it asks the registry.
void RegisterEngineComponents() {
    using R = ComponentRegistry;

    // Animation
    R::Register<Animator>("Animator");
    R::Register<Animation>("Animation");

    // Audio
    R::Register<AudioSource>("AudioSource");
    R::Register<VideoPlayer>("VideoPlayer");

    // Drawing
    R::Register<Camera>("Camera");
    R::Register<SpriteRenderer>("SpriteRenderer");
    R::Register<TextMesh>("TextMesh");
    R::Register<LineRenderer>("LineRenderer");
    R::Register<TrailRenderer>("TrailRenderer");
    R::Register<ParticleSystem>("ParticleSystem");

    // UI
    R::Register<RectTransform>("RectTransform");
    R::Register<Canvas>("Canvas");
    R::Register<CanvasScaler>("CanvasScaler");
    R::Register<CanvasGroup>("CanvasGroup");
    R::Register<GraphicRaycaster>("GraphicRaycaster");
    R::Register<EventSystem>("EventSystem");
    R::Register<Image>("Image");
    R::Register<RectMask2D>("RectMask2D");
    R::Register<Button>("Button");
    R::Register<Toggle>("Toggle");
    // Declared by one of the headers above without a header of its own name, like the two layout
    // groups below.
    R::Register<ToggleGroup>("ToggleGroup");
    R::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    R::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    R::Register<GridLayoutGroup>("GridLayoutGroup");
    R::Register<ContentSizeFitter>("ContentSizeFitter");
    R::Register<Text>("Text");
    R::Register<InputField>("InputField");
    R::Register<Dropdown>("Dropdown");
    R::Register<ScrollRect>("ScrollRect");

    // Navigation and 2D shapes
    R::Register<NavMeshSurface>("NavMeshSurface");
    R::Register<NavMeshAgent>("NavMeshAgent");
    R::Register<NavMeshObstacle>("NavMeshObstacle");
    R::Register<BoxCollider2D>("BoxCollider2D");
    R::Register<CircleCollider2D>("CircleCollider2D");
    R::Register<PolygonCollider2D>("PolygonCollider2D");

    // Platform stand-ins' windows
    R::Register<PlatformDialog>("PlatformDialog");
    R::Register<RewardedVideoPanel>("RewardedVideoPanel");
    // These names are plain strings with no class in front, so "Close" here means the rewarded
    // video panel's method, while PlatformDialog offers "Confirm" and "Cancel". Renaming one means
    // changing whatever refers to it by that string.
    UiMethods::Register("Confirm", &PlatformDialog::Confirm);
    UiMethods::Register("Cancel", &PlatformDialog::Cancel);
    UiMethods::Register("Close", &RewardedVideoPanel::Close);
}

}  // namespace engine
