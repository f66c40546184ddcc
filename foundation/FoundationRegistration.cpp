/*
 * Binds the names that scene files, templates and saved queues use as plain strings to C++ types
 * and member functions. One function fills three registries in turn: component types by short
 * name, kinds of queued item by dotted name, and methods that UI events call by name. Data finds
 * its classes through these strings, so registration has to come before the first scene, template
 * or saved queue that names one of them. The strings are a contract with that data and have to
 * stay as they are even when a class is renamed.
 */
#include "foundation/FoundationRegistration.h"

#include "engine/Engine.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioUiHooks.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/localization/LocalizationElement.h"
#include "foundation/networking/WebService.h"
#include "foundation/popups/Faders.h"
#include "foundation/popups/Popup.h"
#include "foundation/popups/PopupController.h"
#include "foundation/popups/SettingsPopups.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/QueuedTask.h"
#include "foundation/queue/QueuedTutorial.h"
#include "foundation/queue/Queuer.h"
#include "foundation/scenes/PopupSync.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/scenes/SceneLoadGame.h"
#include "foundation/scenes/ServiceButton.h"
#include "foundation/scenes/WSceneController.h"
#include "foundation/scenes/WSceneLoading.h"
#include "foundation/session/SessionController.h"
#include "foundation/tutorials/ClickTutorialComponent.h"
#include "foundation/tutorials/HUDEventHandler.h"
#include "foundation/tutorials/Pointer.h"
#include "foundation/tutorials/Spotlight.h"
#include "foundation/tutorials/TutorialFade.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialTextBox.h"
#include "foundation/widgets/AnimationBridges.h"
#include "foundation/widgets/CustomImageFill.h"
#include "foundation/widgets/CustomParticlePlayer.h"
#include "foundation/widgets/ItemLerper2.h"
#include "foundation/widgets/LayoutFitters.h"
#include "foundation/widgets/LoadingDots.h"
#include "foundation/widgets/ProgressBar.h"
#include "foundation/widgets/RenderBridges.h"
#include "foundation/widgets/TabController.h"
#include "foundation/widgets/TextCurveShape.h"
#include "foundation/widgets/Tooltip.h"
#include "foundation/widgets/WItemLerper.h"

namespace Tansy {

// Each entry pairs a string with a type or a member pointer. A renamed or removed class stops the
// build here, while a changed string still compiles and simply no longer matches data that uses
// the old one. A new component needs its definition included above and an entry in its group.
void RegisterFoundationComponents() {
    using engine::ComponentRegistry;
    using engine::UiMethods;

    // analytics
    ComponentRegistry::Register<Analytics::AnalyticsController>("AnalyticsController");
    // audio
    ComponentRegistry::Register<Audio::AudioManager>("AudioManager");
    // The audio components for UI sit directly in Tansy, while AudioManager is in Audio. The
    // registered name leaves the namespace out in both cases, so classes from different namespaces
    // need different short names.
    ComponentRegistry::Register<AudioButton>("AudioButton");
    ComponentRegistry::Register<AudioToggle>("AudioToggle");
    ComponentRegistry::Register<AudioEvent>("AudioEvent");
    // input
    ComponentRegistry::Register<HUDInputController>("HUDInputController");
    // localization
    ComponentRegistry::Register<Localization::LocalizationElement>("LocalizationElement");
    // popups
    ComponentRegistry::Register<Popups::ClosingFader>("ClosingFader");
    // Belongs to Tansy itself, not to Popups like its neighbours; the string does not show the
    // difference.
    ComponentRegistry::Register<NextActionFader>("NextActionFader");
    ComponentRegistry::Register<Popups::Popup>("Popup");
    ComponentRegistry::Register<Popups::PopupController>("PopupController");
    // The entry for Popup does not stand in for the particular popups: a name is tied to exactly
    // the type in the angle brackets, so each popup that data can name has its own entry.
    ComponentRegistry::Register<Popups::PopupSettings>("PopupSettings");
    ComponentRegistry::Register<Popups::PopupProfileName>("PopupProfileName");
    ComponentRegistry::Register<Popups::PopupLanguageSettings>("PopupLanguageSettings");
    ComponentRegistry::Register<Popups::PopupHelpAndSupport>("PopupHelpAndSupport");
    ComponentRegistry::Register<Popups::PopupInformation>("PopupInformation");
    ComponentRegistry::Register<Popups::PopupRateUs>("PopupRateUs");
    ComponentRegistry::Register<Popups::PopupComingSoon>("PopupComingSoon");
    ComponentRegistry::Register<PopupHowToPlay>("PopupHowToPlay");
    // deferred queue: the queue, and the item kinds its save can bring back
    ComponentRegistry::Register<QueuerSystem::Queuer>("Queuer");
    // Queued items have a registry of their own, keyed by their base type Queued. A name entered
    // here is not a component name, and a component name is not found here.
    auto& queueKinds = engine::TypeRegistry<QueuerSystem::Queued>::Instance();
    // Unlike the component names, these include the namespace, written with dots. Saved queues
    // refer to items by this text, so changing it would cut off items saved under the old name.
    queueKinds.Register<QueuerSystem::QueuedPopup>("Tansy.QueuerSystem.QueuedPopup");
    queueKinds.Register<QueuerSystem::QueuedTutorial>("Tansy.QueuerSystem.QueuedTutorial");
    // A further kind of queued item needs an entry here too if it is to come back from a save.
    queueKinds.Register<QueuerSystem::QueuedTask>("Tansy.QueuerSystem.QueuedTask");
    // scenes
    ComponentRegistry::Register<Popups::PopupSync>("PopupSync");
    ComponentRegistry::Register<SceneController>("SceneController");
    // The type alone is not enough for its buttons: LoadMap, ConnectToFacebook and
    // LogoutFromFacebook are registered separately below.
    ComponentRegistry::Register<Scenes::SceneLoadGame>("SceneLoadGame");
    ComponentRegistry::Register<ServiceButton>("ServiceButton");
    // A separate type from SceneController, under a separate name; data that names one does not
    // get the other.
    ComponentRegistry::Register<WSceneController>("WSceneController");
    ComponentRegistry::Register<WSceneLoading>("WSceneLoading");
    // networking
    ComponentRegistry::Register<Networking::WebService>("WebService");
    // session
    ComponentRegistry::Register<Session::SessionController>("SessionController");
    // tutorials
    ComponentRegistry::Register<Tutorials::TutorialManager>("TutorialManager");
    ComponentRegistry::Register<Tutorials::ClickTutorialComponent>("ClickTutorialComponent");
    ComponentRegistry::Register<HUDEventHandler>("HUDEventHandler");
    ComponentRegistry::Register<TutorialFade>("TutorialFade");
    ComponentRegistry::Register<Spotlight>("Spotlight");
    ComponentRegistry::Register<SpotlightShade>("SpotlightShade");
    // Pointer and TutorialTextBox are in the Tutorials namespace, unlike the fade and spotlight
    // entries before them, which are in Tansy.
    ComponentRegistry::Register<Tutorials::Pointer>("Pointer");
    ComponentRegistry::Register<Tutorials::TutorialTextBox>("TutorialTextBox");
    // widgets
    ComponentRegistry::Register<AnimationExecutioner>("AnimationExecutioner");
    ComponentRegistry::Register<AnimationExecutionerList>("AnimationExecutionerList");
    ComponentRegistry::Register<AnimationWithinAnimation>("AnimationWithinAnimation");
    ComponentRegistry::Register<ButtonVisibility>("ButtonVisibility");
    ComponentRegistry::Register<CustomImageFill>("CustomImageFill");
    ComponentRegistry::Register<CustomParticlePlayer>("CustomParticlePlayer");
    ComponentRegistry::Register<ItemLerper2>("ItemLerper2");
    // No include above is named after this class or the three that follow, so they come in through
    // a header with another name. Search for the class, not for a file, when looking for its
    // definition.
    ComponentRegistry::Register<WFreeTextResizer>("WFreeTextResizer");
    ComponentRegistry::Register<SafeAreaRect>("SafeAreaRect");
    ComponentRegistry::Register<NotchFix>("NotchFix");
    ComponentRegistry::Register<AspectRatioScaler>("AspectRatioScaler");
    ComponentRegistry::Register<LoadingDots>("LoadingDots");
    ComponentRegistry::Register<ProgressBar>("ProgressBar");
    ComponentRegistry::Register<SpriteSheetAnimator>("SpriteSheetAnimator");
    ComponentRegistry::Register<UiImageSheetAnimator>("UiImageSheetAnimator");
    ComponentRegistry::Register<MeshRendererSortingLayer>("MeshRendererSortingLayer");
    ComponentRegistry::Register<MaterialAnimationDriver>("MaterialAnimationDriver");
    ComponentRegistry::Register<TabButton>("TabButton");
    ComponentRegistry::Register<TabController>("TabController");
    ComponentRegistry::Register<TextCurveShape>("TextCurveShape");
    // Both tooltip types are in Misc, but only Tooltip has methods that UI events can call.
    ComponentRegistry::Register<Misc::TooltipObject>("TooltipObject");
    ComponentRegistry::Register<Misc::Tooltip>("Tooltip");
    ComponentRegistry::Register<WItemLerper>("WItemLerper");

    // Methods that buttons and other UI events call by name
    UiMethods::Register("PlaySound2", &AudioEvent::PlaySound2);
    // The string repeats the method's name, but nothing ties the two together: renaming the method
    // leaves the string as it was, and it should stay so for existing buttons. The pointer is to a
    // member of Popup, so it can be called only on a Popup or a class derived from it.
    UiMethods::Register("Close", &Popups::Popup::Close);
    // From here to MoreGamesSecond the methods all belong to PopupSettings. Giving that popup a
    // new button means adding its method here as well as to the class.
    UiMethods::Register("ResumeGame", &Popups::PopupSettings::ResumeGame);
    UiMethods::Register("QuitGame", &Popups::PopupSettings::QuitGame);
    UiMethods::Register("CopyUserID", &Popups::PopupSettings::CopyUserID);
    UiMethods::Register("ShowPlayerProfile", &Popups::PopupSettings::ShowPlayerProfile);
    UiMethods::Register("HelpAndSupport", &Popups::PopupSettings::HelpAndSupport);
    UiMethods::Register("RateUs", &Popups::PopupSettings::RateUs);
    UiMethods::Register("ShowInformation", &Popups::PopupSettings::ShowInformation);
    UiMethods::Register("ShowLanguageSettings", &Popups::PopupSettings::ShowLanguageSettings);
    UiMethods::Register("ToggleSFX", &Popups::PopupSettings::ToggleSFX);
    UiMethods::Register("ToggleMusic", &Popups::PopupSettings::ToggleMusic);
    // Easily mixed up with ConnectToFacebook below, which is a method of SceneLoadGame.
    UiMethods::Register("ConnectFacebook", &Popups::PopupSettings::ConnectFacebook);
    UiMethods::Register("ToggleNotifications", &Popups::PopupSettings::ToggleNotifications);
    UiMethods::Register("CommunityFacebook", &Popups::PopupSettings::CommunityFacebook);
    UiMethods::Register("CommunityInstagram", &Popups::PopupSettings::CommunityInstagram);
    UiMethods::Register("CommunityTwitter", &Popups::PopupSettings::CommunityTwitter);
    UiMethods::Register("CommunityYoutube", &Popups::PopupSettings::CommunityYoutube);
    UiMethods::Register("MoreGamesFirst", &Popups::PopupSettings::MoreGamesFirst);
    UiMethods::Register("MoreGamesSecond", &Popups::PopupSettings::MoreGamesSecond);
    UiMethods::Register("ConfirmName", &Popups::PopupProfileName::ConfirmName);
    // A general name for a method of one particular popup, the language settings.
    UiMethods::Register("OnToggleChanged", &Popups::PopupLanguageSettings::OnToggleChanged);
    UiMethods::Register("Submit", &Popups::PopupHelpAndSupport::Submit);
    UiMethods::Register("ShowPrivacyPolicy", &Popups::PopupInformation::ShowPrivacyPolicy);
    UiMethods::Register("ShowToS", &Popups::PopupInformation::ShowToS);
    UiMethods::Register("OnRateClicked", &Popups::PopupRateUs::OnRateClicked);
    // The two answers of PopupSync are separate names without an argument to tell them apart, so
    // both have to be registered.
    UiMethods::Register("ChooseToLoadFromServer", &Popups::PopupSync::ChooseToLoadFromServer);
    UiMethods::Register("ChooseToKeepLocal", &Popups::PopupSync::ChooseToKeepLocal);
    UiMethods::Register("LoadMap", &Scenes::SceneLoadGame::LoadMap);
    UiMethods::Register("ConnectToFacebook", &Scenes::SceneLoadGame::ConnectToFacebook);
    UiMethods::Register("LogoutFromFacebook", &Scenes::SceneLoadGame::LogoutFromFacebook);
    // Show is registered for ButtonVisibility alone, whereas Hide appears a second time at the end
    // of the list for TutorialTextBox.
    UiMethods::Register("Show", &ButtonVisibility::Show);
    UiMethods::Register("Hide", &ButtonVisibility::Hide);
    // The same string is registered again below for WItemLerper, so the name alone does not say
    // which class is meant.
    UiMethods::Register("ItemLerp", &ItemLerper2::ItemLerp);
    UiMethods::Register("SwitchTab", &TabController::SwitchTab);
    UiMethods::Register("ShowTooltip", &Misc::Tooltip::ShowTooltip);
    UiMethods::Register("ShowBoosterTooltip", &Misc::Tooltip::ShowBoosterTooltip);
    UiMethods::Register("ItemLerp", &WItemLerper::ItemLerp);
    // Second entry named Hide, with a different class from the first. Look at both when changing
    // either.
    UiMethods::Register("Hide", &Tutorials::TutorialTextBox::Hide);
}

}  // namespace Tansy
