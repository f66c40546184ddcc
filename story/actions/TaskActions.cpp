/*
 * Fills the table that decides which action classes a story file can name.
 * JsonCodec<TaskActionPtr>::Read looks up the trimmed "ThisClassType" here and uses the entry to
 * create the object and read its fields; Write goes the other way, from an object to its entry's
 * name. RegisterStoryComponents calls this as its last step, and story files have to be read after
 * it, since a name not yet in the table yields a SkippedAction instead of the real step.
 */
#include "story/actions/TaskActions.h"

#include "engine/core/Json.h"
#include "story/actions/character/ActionDarkenCharacters.h"
#include "story/actions/character/ActionDepart.h"
#include "story/actions/character/ActionFadeCharacters.h"
#include "story/actions/character/ActionRotateCharacter.h"
#include "story/actions/character/ActionTeleportCharacterToCoords.h"
#include "story/actions/character/ActionTeleportCharacterToFurniture.h"
#include "story/actions/character/ActionToggleHideCharacters.h"
#include "story/actions/character/LookAtCharacter.h"
#include "story/actions/character/LookAtFurniture.h"
#include "story/actions/character/MoveCharacter.h"
#include "story/actions/character/MoveCharacterToFurniture.h"
#include "story/actions/character/PlayCharacterAnimation.h"
#include "story/actions/dialogue/ActionIntroduceCharacterInDialogue.h"
#include "story/actions/dialogue/ActionRemoveCharacterFromDialogue.h"
#include "story/actions/dialogue/Choice.h"
#include "story/actions/dialogue/DialogueEnd.h"
#include "story/actions/dialogue/DialogueSentence.h"
#include "story/actions/dialogue/DialogueStart.h"
#include "story/actions/dialogue/SayInGame.h"
#include "story/actions/dialogue/SayLaterInGame.h"
#include "story/actions/dialogue/TimelineUserChoice.h"
#include "story/actions/flow/ActionDelay.h"
#include "story/actions/flow/ActionListSequential.h"
#include "story/actions/flow/ActionListSimultaneous.h"
#include "story/actions/flow/ActionLoadScene.h"
#include "story/actions/flow/ActionQueueTutorial.h"
#include "story/actions/flow/ActionShowTutorial.h"
#include "story/actions/flow/ActionStartTask.h"
#include "story/actions/flow/ActionStartTaskConditional.h"
#include "story/actions/flow/ActionTodo.h"
#include "story/actions/flow/ActionWaitForSceneLoadAnim.h"
#include "story/actions/flow/ActionWaitForSceneToLoad.h"
#include "story/actions/flow/AddTask.h"
#include "story/actions/map/ActionChangeTimeOfDay.h"
#include "story/actions/map/ActionPlayStoryTtransition.h"
#include "story/actions/map/ActionShowHideHUD.h"
#include "story/actions/map/ActionUnlockArea.h"
#include "story/actions/map/ActionUnlockRecipe.h"
#include "story/actions/map/MoveCamera.h"
#include "story/actions/map/UpgradeFurniture.h"
#include "story/actions/popup/ActionHideVisual.h"
#include "story/actions/popup/ActionPlayVideo.h"
#include "story/actions/popup/ActionShowVisual.h"
#include "story/actions/popup/ShowPopup.h"
#include "story/actions/popup/ShowStringPopup.h"

namespace Tansy {

// A new action class needs its header included above and a line here; without the line it
// compiles, but a file naming it gets "unknown action class". SkippedAction is absent from the
// list because the reader creates it directly, not by name.
void RegisterTaskActions() {
    using namespace TaskActions;
    // This is the same instance the JSON codec asks for, so what is registered here is at once
    // visible to Read and Write.
    auto& actions = engine::TypeRegistry<TaskAction>::Instance();
    // The codec in TaskAction.cpp spells this key out itself when it reads and writes, so the two
    // texts have to stay equal.
    actions.typeKey = "ThisClassType";
    // flow
    actions.Register<ActionListSequential>("Tansy.TaskActions.ActionListSequential");
    actions.Register<ActionListSimultaneous>("Tansy.TaskActions.ActionListSimultaneous");
    // A file's "Tansy.TaskActions.ActionDelay, Assembly" is cut at the comma and then matches this
    // key. The "Tansy.TaskActions." prefix is not stripped, so a bare "ActionDelay" would not be
    // found.
    actions.Register<ActionDelay>("Tansy.TaskActions.ActionDelay");
    actions.Register<ActionTodo>("Tansy.TaskActions.ActionTodo");
    actions.Register<ActionStartTask>("Tansy.TaskActions.ActionStartTask");
    actions.Register<ActionStartTaskConditional>("Tansy.TaskActions.ActionStartTaskConditional");
    actions.Register<AddTask>("Tansy.TaskActions.AddTask");
    actions.Register<ActionQueueTutorial>("Tansy.TaskActions.ActionQueueTutorial");
    actions.Register<ActionShowTutorial>("Tansy.TaskActions.ActionShowTutorial");
    actions.Register<ActionLoadScene>("Tansy.TaskActions.ActionLoadScene");
    actions.Register<ActionWaitForSceneLoadAnim>("Tansy.TaskActions.ActionWaitForSceneLoadAnim");
    actions.Register<ActionWaitForSceneToLoad>("Tansy.TaskActions.ActionWaitForSceneToLoad");
    // popup
    actions.Register<ShowPopup>("Tansy.TaskActions.ShowPopup");
    actions.Register<ShowStringPopup>("Tansy.TaskActions.ShowStringPopup");
    actions.Register<ActionShowVisual>("Tansy.TaskActions.ActionShowVisual");
    actions.Register<ActionHideVisual>("Tansy.TaskActions.ActionHideVisual");
    actions.Register<ActionPlayVideo>("Tansy.TaskActions.ActionPlayVideo");
    // dialogue
    actions.Register<DialogueStart>("Tansy.TaskActions.DialogueStart");
    actions.Register<DialogueSentence>("Tansy.TaskActions.DialogueSentence");
    actions.Register<DialogueEnd>("Tansy.TaskActions.DialogueEnd");
    actions.Register<TimelineUserChoice>("Tansy.TaskActions.TimelineUserChoice");
    // Registered in its own right, so it can be read wherever a file holds an action.
    actions.Register<Choice>("Tansy.TaskActions.Choice");
    actions.Register<ActionIntroduceCharacterInDialogue>("Tansy.TaskActions.ActionIntroduceCharacterInDialogue");
    actions.Register<ActionRemoveCharacterFromDialogue>("Tansy.TaskActions.ActionRemoveCharacterFromDialogue");
    actions.Register<SayInGame>("Tansy.TaskActions.SayInGame");
    actions.Register<SayLaterInGame>("Tansy.TaskActions.SayLaterInGame");
    // character
    actions.Register<MoveCharacter>("Tansy.TaskActions.MoveCharacter");
    actions.Register<MoveCharacterToFurniture>("Tansy.TaskActions.MoveCharacterToFurniture");
    actions.Register<ActionTeleportCharacterToCoords>("Tansy.TaskActions.ActionTeleportCharacterToCoords");
    actions.Register<ActionTeleportCharacterToFurniture>("Tansy.TaskActions.ActionTeleportCharacterToFurniture");
    actions.Register<ActionRotateCharacter>("Tansy.TaskActions.ActionRotateCharacter");
    actions.Register<LookAtCharacter>("Tansy.TaskActions.LookAtCharacter");
    actions.Register<LookAtFurniture>("Tansy.TaskActions.LookAtFurniture");
    actions.Register<PlayCharacterAnimation>("Tansy.TaskActions.PlayCharacterAnimation");
    // One class serves both directions: its inOut field chooses between darkening and lightening,
    // so there is no second entry for the reverse.
    actions.Register<ActionDarkenCharacters>("Tansy.TaskActions.ActionDarkenCharacters");
    actions.Register<ActionFadeCharacters>("Tansy.TaskActions.ActionFadeCharacters");
    actions.Register<ActionToggleHideCharacters>("Tansy.TaskActions.ActionToggleHideCharacters");
    // ActionDepart builds its inner MoveCharacter with make_shared, so that walk does not depend
    // on the MoveCharacter entry above; a file that names MoveCharacter itself does.
    actions.Register<ActionDepart>("Tansy.TaskActions.ActionDepart");
    // map
    actions.Register<UpgradeFurniture>("Tansy.TaskActions.UpgradeFurniture");
    actions.Register<MoveCamera>("Tansy.TaskActions.MoveCamera");
    actions.Register<ActionChangeTimeOfDay>("Tansy.TaskActions.ActionChangeTimeOfDay");
    actions.Register<ActionUnlockArea>("Tansy.TaskActions.ActionUnlockArea");
    actions.Register<ActionUnlockRecipe>("Tansy.TaskActions.ActionUnlockRecipe");
    actions.Register<ActionShowHideHUD>("Tansy.TaskActions.ActionShowHideHUD");
    // The doubled "t" in "Ttransition" belongs to the key. Names are matched as text, so
    // correcting it here alone would turn steps in files that use this spelling into skipped ones.
    actions.Register<ActionPlayStoryTtransition>("Tansy.TaskActions.ActionPlayStoryTtransition");
    // A static call, not a registration: it runs each time this function does, once the table is
    // filled.
    ActionShowTutorial::ListenToTutorials();
}

}  // namespace Tansy
