/*
 * Ties the story's C++ classes to text names: component types go into ComponentRegistry, the
 * methods that buttons call go into UiMethods, and the action classes go into their own registry
 * through RegisterTaskActions. The link for idle comment walks is set first, to the one shared
 * IdleActionBuilder. Apart from that builder, the code only fills lookup tables, so it has to run
 * before a template or story file that relies on these names is read.
 */
#include "story/StoryRegistration.h"

#include "engine/Engine.h"
#include "story/actions/TaskActions.h"
#include "story/actions/character/IdleCommentWalk.h"
#include "story/popups/PopupDialogue.h"
#include "story/popups/PopupNewTask.h"
#include "story/popups/StoryPopups.h"
#include "story/speech/CharacterSpeechController.h"
#include "story/video/VideoPlayerHandler.h"
#include "story/tablet/TabletRewards.h"
#include "story/tablet/TaskTablet.h"
#include "story/tablet/TaskTabletItem.h"
#include "story/tasks/TaskController.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy {

void RegisterStoryComponents() {
    using engine::ComponentRegistry;
    using engine::UiMethods;

    // the map characters' idle comment walks
    CharacterIdleActionsLink::Set(&TaskActions::IdleActionBuilder::Instance());
    // tasks
    ComponentRegistry::Register<TaskSystemController>("TaskSystemController");
    ComponentRegistry::Register<TaskController>("TaskController");
    // tablet
    ComponentRegistry::Register<TaskTablet>("TaskTablet");
    ComponentRegistry::Register<TaskTabletItem>("TaskTabletItem");
    ComponentRegistry::Register<TabletRewards>("TabletRewards");
    // The member pointer supplies the class; the key holds only the method name.
    UiMethods::Register("BeginTask", &TaskTabletItem::BeginTask);
    // popups
    ComponentRegistry::Register<PopupNewTask>("PopupNewTask");
    ComponentRegistry::Register<PopupNewTaskItem>("PopupNewTaskItem");
    // The spelling is part of the key: changing it here alone would leave a template that asks for
    // "StartCorutine" without its method.
    UiMethods::Register("StartCorutine", &PopupNewTask::StartCorutine);
    // dialogue
    ComponentRegistry::Register<PopupDialogue>("PopupDialogue");
    ComponentRegistry::Register<DialogueCharacter>("DialogueCharacter");
    ComponentRegistry::Register<DialogueBubbleItem>("DialogueBubbleItem");
    ComponentRegistry::Register<DialogueChoiceButton>("DialogueChoiceButton");
    UiMethods::Register("SkipDialogue", &PopupDialogue::SkipDialogue);
    UiMethods::Register("Next", &PopupDialogue::Next);
    UiMethods::Register("Pick", &DialogueChoiceButton::Pick);
    // story moments
    ComponentRegistry::Register<Popups::PopupNarator>("PopupNarator");
    // The Popups namespace is left out of the key, so moving the class to another namespace need
    // not change the registered name.
    ComponentRegistry::Register<Popups::PopupNewArea>("PopupNewArea");
    ComponentRegistry::Register<Popups::PopupChapterTransition>("PopupChapterTransition");
    ComponentRegistry::Register<Popups::PopupVisual>("PopupVisual");
    UiMethods::Register("CloseNarator", &Popups::PopupNarator::CloseNarator);
    UiMethods::Register("CloseNewArea", &Popups::PopupNewArea::CloseNewArea);
    UiMethods::Register("CloseChapter", &Popups::PopupChapterTransition::CloseChapter);
    // speech on the map
    ComponentRegistry::Register<CharacterSpeechController>("CharacterSpeechController");
    ComponentRegistry::Register<SpeechBubble>("SpeechBubble");
    // cutscenes
    ComponentRegistry::Register<VideoPlayerHandler>("VideoPlayerHandler");
    UiMethods::Register("Skip", &VideoPlayerHandler::Skip);
    // actions
    RegisterTaskActions();
}

}  // namespace Tansy
