// Dialogues as the player sees them: lines that wait for a tap, speakers taking focus, the skip that
// fast-forwards and stops at a question, answers that run their branch, announced tasks and portraits
// coming and going.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/records/TaskProgressSave.h"
#include "story/actions/dialogue/ActionIntroduceCharacterInDialogue.h"
#include "story/actions/dialogue/ActionRemoveCharacterFromDialogue.h"
#include "story/actions/dialogue/Choice.h"
#include "story/actions/dialogue/DialogueEnd.h"
#include "story/actions/dialogue/DialogueSentence.h"
#include "story/actions/dialogue/DialogueStart.h"
#include "story/actions/dialogue/TimelineUserChoice.h"
#include "story/popups/PopupDialogue.h"
#include "tests/story/StoryScreenFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy;
using namespace Tansy::TaskActions;

std::shared_ptr<DialogueStart> Start(std::vector<CharacterInAction> left, std::vector<CharacterInAction> right) {
    auto start = std::make_shared<DialogueStart>();
    start->leftCharacters = std::move(left);
    start->rightCharacters = std::move(right);
    return start;
}

std::shared_ptr<DialogueSentence> Line(CharacterExpression face, const std::string& key,
                                       std::optional<std::vector<int>> unlocks = std::nullopt) {
    auto line = std::make_shared<DialogueSentence>();
    line->expression = static_cast<int>(face);
    line->text = key;
    line->addNewTask = std::move(unlocks);
    return line;
}

std::shared_ptr<Choice> Answer(const std::string& key, std::vector<TaskActionPtr> branch) {
    auto choice = std::make_shared<Choice>();
    choice->choiceText = key;
    choice->actionList = std::move(branch);
    return choice;
}

class DialogueTest : public StoryScreenFixture {
protected:
    PopupDialogue* Popup() const { return PopupDialogue::popupInstance.Get(); }
    std::string Shown() const {
        auto* p = Popup();
        return p && p->dialogueTextBox ? p->dialogueTextBox->text : "";
    }
    // The player taps to go on and the line's action sees it on the next frame.
    void Tap() {
        ASSERT_TRUE(Popup());
        Popup()->Next();
        RunFrames(2);
    }
    std::vector<TaskActionPtr> ZadoAndSarah(std::vector<TaskActionPtr> middle) {
        std::vector<TaskActionPtr> all{Start({{CharacterType::Zado, false}}, {{CharacterType::Sarah, false}})};
        all.insert(all.end(), middle.begin(), middle.end());
        all.push_back(std::make_shared<DialogueEnd>());
        return all;
    }
};

TEST_F(DialogueTest, LinesWaitForTheTapAndTheSpeakerTakesTheFocus) {
    Play(ZadoAndSarah({Line(CharacterExpression::Zado_Idea, "task_sweep"),
                       Line(CharacterExpression::Zado_Panic, "task_paint"),
                       Line(CharacterExpression::Sarah_Grin, "task_fence")}));
    RunFrames(30);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Shown(), "Sweep");
    DialogueCharacter* zado = Popup()->Portrait(CharacterType::Zado);
    DialogueCharacter* sarah = Popup()->Portrait(CharacterType::Sarah);
    ASSERT_TRUE(zado && sarah);
    EXPECT_FALSE(zado->right());
    EXPECT_TRUE(sarah->right());
    EXPECT_LT(sarah->characterImage->transform()->localScale.x, 0);  // the right side is mirrored
    EXPECT_EQ(sarah->characterName->text, "Sarah");
    EXPECT_TRUE(zado->isInFocus);
    RunFrames(120);  // a line never ends by itself
    EXPECT_EQ(Shown(), "Sweep");

    Tap();
    EXPECT_EQ(Shown(), "Paint");  // the same speaker again: only the face changes
    EXPECT_EQ(zado->currentExpression, CharacterExpression::Zado_Panic);
    EXPECT_TRUE(zado->isInFocus);
    EXPECT_FALSE(sarah->isInFocus);

    Tap();
    EXPECT_EQ(Shown(), "Fence");  // another speaker: the last one goes back to its default face
    EXPECT_TRUE(sarah->isInFocus);
    EXPECT_FALSE(zado->isInFocus);
    EXPECT_EQ(zado->currentExpression, CharacterExpression::Zado_Neutral2);
    EXPECT_EQ(sarah->currentExpression, CharacterExpression::Sarah_Grin);

    Tap();
    ASSERT_TRUE(RunUntilFinished());  // the end waits for the popup to have gone
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(popups->GetPopup(Popups::PopupType::PopupDialogue));
}

TEST_F(DialogueTest, SkipFastForwardsButStillUnlocksAndStopsAtTheEnd) {
    Play(ZadoAndSarah({Line(CharacterExpression::Zado_Idea, "task_sweep"),
                       Line(CharacterExpression::Sarah_Grin, "task_paint"),
                       Line(CharacterExpression::Zado_Neutral, "task_fence", std::vector<int>{1}),
                       Line(CharacterExpression::Sarah_Happy, "task_lights")}));
    RunFrames(30);
    Tap();
    ASSERT_EQ(Shown(), "Paint");
    Popup()->SkipDialogue();
    RunFrames(3);
    // The line with tasks is shown and unlocks them; the others pass unseen.
    EXPECT_EQ(Shown(), "Fence");
    EXPECT_TRUE(TaskProgressSave::Instance().GetActiveTaskWithID(1) ||
                std::count(tasks->tasksToBeActivated.begin(), tasks->tasksToBeActivated.end(), 1));
    EXPECT_EQ(Popup()->newTaskList.size(), 1u);
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_NE(Shown(), "Lights");
    EXPECT_FALSE(PopupDialogue::Skip);  // the next dialogue starts without it

    // A dialogue skipped at its start skips the next dialogue's lines no more.
    Play(ZadoAndSarah({Line(CharacterExpression::Zado_Idea, "task_morning")}));
    RunFrames(30);
    EXPECT_EQ(Shown(), "Morning");
}

// Reading a day's files builds every dialogue of it; that must not end a skip in progress.
TEST_F(DialogueTest, ASkipIsClearedWhenADialogueStartsNotWhenOneIsRead) {
    PopupDialogue::Skip = true;
    auto start = Start({{CharacterType::Zado, false}}, {});
    EXPECT_TRUE(PopupDialogue::Skip);
    Play({start});
    EXPECT_FALSE(PopupDialogue::Skip);
}

TEST_F(DialogueTest, AnAnswerRunsItsBranchAsBubblesAndTheNextLineLeavesTheQuestion) {
    auto question = std::make_shared<TimelineUserChoice>();
    question->choiceQuestion = "task_bench";
    question->askerOfTheQuestion = CharacterType::Sarah;
    question->choices = {Answer("task_sweep", {Line(CharacterExpression::Zado_Confident, "task_paint"),
                                               Line(CharacterExpression::Sarah_Happy, "task_fence")}),
                         Answer("task_lights", {Line(CharacterExpression::Zado_Shame, "task_welcome")})};
    Play(ZadoAndSarah({Line(CharacterExpression::Zado_Idea, "task_sweep"), question,
                       Line(CharacterExpression::Sarah_Neutral, "task_morning")}));
    RunFrames(30);
    Popup()->SkipDialogue();  // a skip before a question ends at the question
    RunFrames(5);
    ASSERT_TRUE(Popup()->isInChoiceMode);
    EXPECT_FALSE(PopupDialogue::Skip);
    EXPECT_EQ(Shown(), "Bench");
    ASSERT_EQ(Popup()->instantiatedChoiceButtons.size(), 2u);
    EXPECT_EQ(Popup()->instantiatedChoiceButtons[0]->choiceText->text, "SWEEP");
    RunFrames(240);  // no answer yet: the question waits
    EXPECT_EQ(question->choiceNumber, -1);

    auto first = Popup()->instantiatedChoiceButtons[0];
    auto second = Popup()->instantiatedChoiceButtons[1];
    first->button->onClick.Invoke();
    second->button->onClick.Invoke();  // only the first press counts
    EXPECT_EQ(question->choiceNumber, -1);  // the answer flies to the bubbles first
    RunFrames(60);
    EXPECT_EQ(question->choiceNumber, 0);
    auto* bubbles = Popup()->bubblesRoot.Get();
    ASSERT_TRUE(bubbles);
    auto bubbleTexts = [&] {
        std::vector<std::string> out;
        for (auto* child : bubbles->children())
            if (auto* b = child->gameObject()->GetComponent<DialogueBubbleItem>(); b && child->gameObject()->activeSelf())
                out.push_back(b->bubbleText->text);
        return out;
    };
    EXPECT_EQ(bubbleTexts(), std::vector<std::string>{"Paint"});
    Popup()->Next();
    RunFrames(3);
    EXPECT_EQ(bubbleTexts(), (std::vector<std::string>{"Paint", "Fence"}));

    // A skip inside the branch ends the branch only; the next line is back in the text box.
    Popup()->SkipDialogue();
    RunFrames(5);
    EXPECT_TRUE(question->IsFinished());
    EXPECT_FALSE(Popup()->isInChoiceMode);
    EXPECT_EQ(Shown(), "Morning");
    EXPECT_FALSE(PopupDialogue::Skip);
}

TEST_F(DialogueTest, PortraitsComeAndGoAndUnknownSpeakersKeepTheirOwnPicture) {
    auto in = std::make_shared<ActionIntroduceCharacterInDialogue>();
    in->Data.characterInAction = {CharacterType::Phillipe, true};
    auto out = std::make_shared<ActionRemoveCharacterFromDialogue>();
    out->Data.characterToRemoveFromDialogue = CharacterType::Phillipe;
    auto outAgain = std::make_shared<ActionRemoveCharacterFromDialogue>();
    outAgain->Data.characterToRemoveFromDialogue = CharacterType::Xavier;  // never there: nothing happens
    auto mystery = Line(CharacterExpression::Phillipe_Unknown, "task_sweep");
    mystery->isUnknownCharacter = true;
    Play(ZadoAndSarah({in, mystery, out, outAgain, in, Line(CharacterExpression::Zado_Idea, "task_paint")}));
    RunFrames(30);
    DialogueCharacter* phillipe = Popup()->Portrait(CharacterType::Phillipe);
    ASSERT_TRUE(phillipe);
    EXPECT_TRUE(phillipe->right());
    EXPECT_EQ(phillipe->characterName->text, "???");
    EXPECT_EQ(phillipe->currentExpression, CharacterExpression::Phillipe_Unknown);
    EXPECT_TRUE(phillipe->characterImage->sprite);
    Tap();
    RunFrames(2);
    // Removed, then introduced again at once: a new portrait.
    DialogueCharacter* again = Popup()->Portrait(CharacterType::Phillipe);
    ASSERT_TRUE(again);
    EXPECT_NE(again, phillipe);
    EXPECT_FALSE(Popup()->Portrait(CharacterType::Xavier));
}

TEST_F(DialogueTest, TheEndWaitsWhileAnotherPopupStandsAboveTheDialogue) {
    Play(ZadoAndSarah({Line(CharacterExpression::Zado_Idea, "task_sweep")}));
    RunFrames(30);
    ASSERT_TRUE(Popup());
    ASSERT_TRUE(popups->ShowPopupOver(Popups::PopupType::PopupTaskTablet, {}));
    RunFrames(30);
    Tap();
    RunFrames(60);
    EXPECT_TRUE(Popup());
    EXPECT_FALSE(playing->IsFinished());
}

}  // namespace
}  // namespace tansy::test
