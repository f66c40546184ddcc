#pragma once
// The conversation popup: portraits of the speakers on a left and a right side, a text box for the
// current line with a pointer towards its speaker, a skip button, a question mode in which the player
// picks an answer and the chosen branch's lines appear as chat bubbles, and a strip announcing the tasks a
// line has just unlocked.
//
// The popup never advances by itself: the dialogue actions feed it line by line through popupInstance
// and poll userWantsToSkip (the line may end) and Skip (the player fast-forwards the dialogue).
//
// Open parameters: [0] std::vector<CharacterInAction> the left speakers, [1] the right ones; an absent
// parameter switches its side off.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "foundation/popups/Popup.h"
#include "foundation/records/CharacterExpression.h"
#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"
#include "story/actions/dialogue/CharacterInAction.h"

namespace engine {
class Animation;
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class WItemLerper;

namespace Tansy {

class Character;
class DayTask;
class PopupNewTaskItem;

// One speaker's portrait.
class DialogueCharacter : public engine::Component {
public:
    std::string unkownCharacterName = "???";
    std::string characterImagePath = "Prefabs/Popups/DialoguePrefabs/CharacterExpressions";
    CharacterType characterType = CharacterType::Zado;
    CharacterExpression currentExpression = CharacterExpression::Infos_Error;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Image> characterMaskImage;
    engine::Ref<engine::Text> characterName;
    engine::Ref<engine::Image> banner;
    engine::Ref<engine::Animation> animation;
    std::map<CharacterExpression, engine::Sprite> characterExpressionImages;
    std::shared_ptr<Character> character;
    bool isInFocus = false;
    bool hidden = false;

    template <class V>
    void Fields(V& v) {
        v("unkownCharacterName", unkownCharacterName);
        v("characterImagePath", characterImagePath);
        v("characterImage", characterImage);
        v("characterMaskImage", characterMaskImage);
        v("characterName", characterName);
        v("banner", banner);
        v("animation", animation);
    }
    bool WantsUpdates() const override { return false; }

    bool right() const { return right_; }
    void SetCharacter(CharacterType type, bool isHidden, bool right);
    void SetIsHidden(bool isHidden);
    void SetExpression(CharacterExpression expression);
    void DetermineExpression(bool);
    engine::Sprite GetExpressionImage(CharacterExpression expression);
    void PlayFocusAnimation(bool toFocus);
    void ToggleBanner(bool setActive);
    void FlipCharacterImage();
    void SetBannerColor();
    CharacterExpression GetDefaultExpression() const;
    CharacterExpression GetUnkownExpression() const;

private:
    bool right_ = false;
};

// A line of a question's branch in the bubble column.
class DialogueBubbleItem : public engine::Component {
public:
    engine::Ref<engine::Text> bubbleText;
    engine::Sprite leftSpeakerSprite;
    engine::Color leftSpeakerTextColor = engine::Color::black();
    engine::Sprite rightSpeakerSprite;
    engine::Color rightSpeakerTextColor = engine::Color::black();
    engine::Ref<engine::RectTransform> textRectTRansform;
    engine::Ref<engine::Text> txtBox;
    engine::Ref<engine::Image> bubbleImage;
    engine::Ref<engine::Image> leftSpeakerImage;
    engine::Ref<engine::Image> rightSpeakerImage;

    template <class V>
    void Fields(V& v) {
        v("bubbleText", bubbleText);
        v("leftSpeakerSprite", leftSpeakerSprite);
        v("leftSpeakerTextColor", leftSpeakerTextColor);
        v("rightSpeakerSprite", rightSpeakerSprite);
        v("rightSpeakerTextColor", rightSpeakerTextColor);
        v("textRectTRansform", textRectTRansform);
        v("txtBox", txtBox);
        v("bubbleImage", bubbleImage);
        v("leftSpeakerImage", leftSpeakerImage);
        v("rightSpeakerImage", rightSpeakerImage);
    }
    void LateUpdate() override;

    void SetBubble(const DialogueCharacter& dCharacter);

private:
    void FitSize();
    bool drawn_ = false;
};

// One answer of a question.
class DialogueChoiceButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> choiceText;
    engine::Ref<engine::Text> choiceIndex;
    int choiceNumber = 0;
    engine::Ref<WItemLerper> lerper;

    template <class V>
    void Fields(V& v) {
        v("button", button);
        v("choiceText", choiceText);
        v("choiceIndex", choiceIndex);
        v("lerper", lerper);
    }
    bool WantsUpdates() const override { return false; }

    void SetButton(int number, const std::string& text, std::function<void(int)> callback);
    // The press: only the first press of any answer counts.
    void Pick();

private:
    std::function<void(int)> callback_;
};

class PopupDialogue : public Popups::Popup {
public:
    // The player asked to skip the running dialogue.
    static inline bool Skip = false;
    // The dialogue popup initialised last; reads as empty once it has been destroyed.
    static inline engine::Ref<PopupDialogue> popupInstance;

    bool userWantsToSkip = false;
    TaskActionPtr currentChoiceAction;
    engine::Ref<engine::Animation> animationComponent;
    engine::Ref<engine::Transform> choiceButtonsRoot;
    engine::Ref<DialogueChoiceButton> choiceButtonPefab;
    engine::Ref<DialogueChoiceButton> fakeChoiceButtonPrefab;
    engine::Ref<engine::Transform> bubblesRoot;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<DialogueCharacter> characterPrefab;
    engine::Ref<engine::GameObject> leftSpeechPoint;
    engine::Ref<engine::GameObject> rightSpeechPoint;
    engine::Ref<engine::Transform> leftSideRoot;
    engine::Ref<engine::Transform> rightSideRoot;
    engine::Ref<engine::Text> dialogueTextBox;
    engine::Ref<engine::Text> questioTextBox;
    engine::Ref<DialogueBubbleItem> speechBubble;
    engine::Ref<PopupNewTaskItem> itemPrefab;
    engine::Ref<engine::Transform> newTasksRoot;
    std::vector<engine::Ref<PopupNewTaskItem>> newTaskList;
    CharacterType currentCharacterSpeaking = CharacterType::Zado;
    std::set<CharacterType> charactersBeingRemoved;
    bool firstCharacterSpoken = false;
    bool isInChoiceMode = false;
    std::map<CharacterType, engine::Ref<DialogueCharacter>> dialogueCharacters;
    std::string text;
    engine::Ref<engine::Animation> textBoxAnimation;
    std::vector<engine::Ref<DialogueChoiceButton>> instantiatedChoiceButtons;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("animationComponent", animationComponent);
        v("choiceButtonsRoot", choiceButtonsRoot);
        v("choiceButtonPefab", choiceButtonPefab);
        v("bubblesRoot", bubblesRoot);
        v("skipButton", skipButton);
        v("characterPrefab", characterPrefab);
        v("leftSpeechPoint", leftSpeechPoint);
        v("rightSpeechPoint", rightSpeechPoint);
        v("leftSideRoot", leftSideRoot);
        v("rightSideRoot", rightSideRoot);
        v("dialogueTextBox", dialogueTextBox);
        v("questioTextBox", questioTextBox);
        v("speechBubble", speechBubble);
        v("itemPrefab", itemPrefab);
        v("newTasksRoot", newTasksRoot);
    }
    void Awake() override;
    void OnDestroy() override;

    void OnInitialized(const Popups::PopupParams& param) override;

    void SetDialogueText(const TaskActions::CharacterInAction& speaker, const std::string& textKey,
                         CharacterExpression expression);
    void SetChoices(const std::vector<TaskActionPtr>& choices, const std::string& choiceQuestion,
                    std::function<void(int)> choiceCallback, CharacterType asker);
    void ClearChoiceRoot();
    void ShowNextTask(const std::vector<std::shared_ptr<DayTask>>& tasksToBeActivated);
    void IntroduceCharacter(const TaskActions::CharacterInAction& characterInAction, bool isOnRightSide);
    void RemoveCharacter(CharacterType characterToRemove);
    // The skip button.
    void SkipDialogue();
    // The continue tap.
    void Next();

    // Called by events of the popup's and the text box's clips.
    void SetAnimText();
    void HandleSpeechPoints();
    void OnChoiceModeEnter();
    void OnChoiceModeExit();

    // The portrait of a character, or null.
    DialogueCharacter* Portrait(CharacterType character) const;
    // The announced tasks are being hidden (a continue tap waits for it).
    bool HidingTasks() const { return engine::Routines::IsRunning(hideTaskAnimation_); }

private:
    DialogueCharacter* CreatePortrait(const TaskActions::CharacterInAction& c, bool right);
    void AddBubble(const DialogueCharacter& speaker);
    engine::Routine ShowTasks();
    engine::Routine HideTasksThenContinue();
    engine::Routine ForgetRemoved(CharacterType character);

    engine::RoutineHandle showTaskAnimation_;
    engine::RoutineHandle hideTaskAnimation_;
};

}  // namespace Tansy
