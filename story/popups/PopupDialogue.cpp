/*
 * Runs the dialogue popup: portraits on two sides, a text box for spoken lines, and a choice mode
 * in which the lines of the picked branch appear as bubbles. SetDialogueText shows each line and
 * SetChoices opens a question; a pressed answer goes through Pick, which calls back with its
 * number. The first line after currentChoiceAction finishes returns to the text box. Animation
 * events do part of the work, and where a clip is missing the same handlers are called directly.
 * Next and SkipDialogue only raise flags that the dialogue's steps read.
 */
#include "story/popups/PopupDialogue.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/widgets/WItemLerper.h"
#include "home/HomeApi.h"
#include "story/actions/dialogue/Choice.h"
#include "story/popups/PopupNewTask.h"
#include "story/tasks/Day.h"

namespace Tansy {

using Localization::LocalizationManager;
using TaskActions::CharacterInAction;

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Plays a clip when the player has it; false when there is no such clip (the caller then does at once
// what the clip's events would have done).
bool PlayClip(engine::Animation* animation, const std::string& clip) {
    return animation && animation->GetClip(clip) && animation->Play(clip);
}

// The part of an expression's name after its last "_" ("Zado_AngryYell" gives "AngryYell").
std::string ExpressionWord(CharacterExpression e) {
    const std::string name = engine::EnumToString(e);
    const auto cut = name.rfind('_');
    // Only the last underscore counts, so "A_B_C" gives "C"; a name without one is used whole.
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace

// ---- DialogueCharacter ----------------------------------------------------------------------------------

void DialogueCharacter::SetCharacter(CharacterType type, bool isHidden, bool right) {
    // The cache is keyed by expression alone while the sprites come from the character's own
    // folder, so a new character must start with an empty one. The fields are set before the calls
    // below because those read characterType, character, hidden and right_ from the object.
    characterExpressionImages.clear();
    right_ = right;
    characterType = type;
    character = Home::CharacterDescriptor(type);
    hidden = isHidden;
    FlipCharacterImage();
    SetIsHidden(hidden);
    DetermineExpression(hidden);
    SetBannerColor();
}

void DialogueCharacter::SetIsHidden(bool isHidden) {
    if (characterName) characterName->text = isHidden ? unkownCharacterName : engine::EnumToString(characterType);
    if (characterMaskImage) characterMaskImage->SetEnabled(!isHidden);
}

void DialogueCharacter::DetermineExpression(bool) {
    // Without a descriptor there is no expression to ask for, so the error expression stands in.
    if (!character) SetExpression(CharacterExpression::Infos_Error);
    else SetExpression(hidden ? character->UnkownExpression() : character->DefaultExpression());
}

void DialogueCharacter::SetExpression(CharacterExpression expression) {
    if (characterImage) {
        characterImage->sprite = GetExpressionImage(expression);
        characterImage->color = engine::Color(1, 1, 1, 1);
    }
    currentExpression = expression;
}

engine::Sprite DialogueCharacter::GetExpressionImage(CharacterExpression expression) {
    if (auto it = characterExpressionImages.find(expression); it != characterExpressionImages.end()) return it->second;
    // The folder is always the portrait's own character, whatever character the expression names.
    const std::string path =
        characterImagePath + "/" + engine::EnumToString(characterType) + "/" + ExpressionWord(expression);
    engine::Sprite sprite = engine::Sprite::Load(path);
    // Whatever the load gave is kept, so each expression is loaded once until SetCharacter clears
    // the cache. For a type named Zado, the expression Zado_AngryYell is read from Zado/AngryYell
    // under characterImagePath.
    characterExpressionImages[expression] = sprite;
    return sprite;
}

void DialogueCharacter::PlayFocusAnimation(bool toFocus) {
    PlayClip(animation.Get(), toFocus ? "CharacterFocus" : "CharacterDeFocus");
    isInFocus = toFocus;
}

void DialogueCharacter::ToggleBanner(bool setActive) {
    if (banner) banner->gameObject()->SetActive(setActive);
    if (auto* image = characterImage.Get()) {
        if (auto* rect = engine::RectTransform::Of(image->gameObject()))
            rect->SetAnchoredPosition(setActive ? engine::Vector2(0, -120) : engine::Vector2(0, 0));
        // With the banner shown the portrait is smaller and sits 120 lower; without it, it is back
        // at the origin at scale 2.
        const float s = setActive ? 1.5f : 2.f;
        image->transform()->localScale = {s, s, s};
    }
    // The assignment above made the horizontal scale positive again, so a portrait on the right
    // has to be mirrored anew: 1.5 becomes -1.5.
    FlipCharacterImage();
}

void DialogueCharacter::FlipCharacterImage() {
    if (!right_ || !characterImage) return;
    auto& scale = characterImage->transform()->localScale;
    // A mirror image on the right: the horizontal scale is negative there.
    if (scale.x > 0) scale.x = -scale.x;
}

void DialogueCharacter::SetBannerColor() {
    if (!banner) return;
    if (!character) {
        banner->sprite = {};
        return;
    }
    // The map's cast knows each character's tag; elsewhere the art kit's tag of the same name.
    auto* cast = Home::StoryCast::Get();
    banner->sprite = cast ? cast->NameTag(character->Type())
                          : engine::Sprite::Load("Sprites/Characters/NameTags/" + engine::EnumToString(character->Type()));
}

CharacterExpression DialogueCharacter::GetDefaultExpression() const {
    return character ? character->DefaultExpression() : CharacterExpression::Infos_Error;
}

CharacterExpression DialogueCharacter::GetUnkownExpression() const {
    return character ? character->UnkownExpression() : CharacterExpression::Infos_Error;
}

// ---- DialogueBubbleItem ---------------------------------------------------------------------------------

void DialogueBubbleItem::SetBubble(const DialogueCharacter& dCharacter) {
    const bool right = dCharacter.right();
    if (auto* rect = textRectTRansform.Get()) {
        // Both anchors and the pivot share one top corner, (1, 1) for a speaker on the right and
        // (0, 1) on the left, so the text grows away from the speaker's side and downwards.
        const engine::Vector2 corner = right ? engine::Vector2(1, 1) : engine::Vector2(0, 1);
        rect->anchorMin = corner;
        rect->anchorMax = corner;
        rect->pivot = corner;
        rect->SetAnchoredPosition({0, 0});
    }
    if (auto* image = right ? leftSpeakerImage.Get() : rightSpeakerImage.Get()) image->SetEnabled(false);
    if (bubbleImage) bubbleImage->sprite = right ? rightSpeakerSprite : leftSpeakerSprite;
    if (txtBox) txtBox->color = right ? rightSpeakerTextColor : leftSpeakerTextColor;
    if (bubbleText) bubbleText->alignment = engine::TextAnchor::MiddleLeft;
    FitSize();
}

void DialogueBubbleItem::FitSize() {
    auto* own = engine::RectTransform::Of(gameObject());
    auto* textRect = textRectTRansform.Get();
    if (!own || !textRect) return;
    // The current height is the lower limit, so fitting never makes the text box shorter. A box 40
    // high whose text prefers 96 becomes 96, and the bubble itself 588 by 96.
    float height = textRect->size().y;
    if (bubbleText) height = std::max(height, bubbleText->preferredHeight());
    textRect->sizeDelta.y = height;
    own->sizeDelta = {588, height};
}

void DialogueBubbleItem::LateUpdate() {
    // The text's height is known once it has been laid out; the bubble follows it every frame.
    if (drawn_) FitSize();
    // The first LateUpdate only sets this flag; fitting starts with the second.
    drawn_ = true;
}

// ---- DialogueChoiceButton -------------------------------------------------------------------------------

void DialogueChoiceButton::SetButton(int number, const std::string& text, std::function<void(int)> callback) {
    choiceNumber = number;
    if (choiceText) choiceText->text = LocalizationManager::GetWithCaps(text);
    callback_ = std::move(callback);
    if (button) {
        // The listener holds a Ref and tests it at the press instead of relying on a bare this.
        engine::Ref<DialogueChoiceButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->Pick();
        });
    }
}

void DialogueChoiceButton::Pick() {
    PopupDialogue* popup = PopupDialogue::popupInstance.Get();
    if (!popup || !callback_) return;
    // Copied to locals because the loop below clears callback_ on every listed answer, this one
    // included, and the number is needed after the flight.
    auto callback = callback_;
    const int number = choiceNumber;
    // Only the first press counts: every answer loses its listeners.
    for (auto& b : popup->instantiatedChoiceButtons)
        if (b) {
            if (b->button) b->button->onClick.RemoveAllListeners();
            b->callback_ = nullptr;
        }
    popup->instantiatedChoiceButtons.clear();

    // A copy of the picked answer flies into the bubble column; the branch starts when it has arrived.
    engine::Ref<PopupDialogue> owner(popup);
    // Runs at once or at the end of the flight. The callback stands outside the popup test, so the
    // branch is started even if the popup has gone by then.
    auto arrive = [owner, callback, number] {
        if (auto* p = owner.Get()) {
            if (auto* fake = p->fakeChoiceButtonPrefab.Get(); fake && p->bubblesRoot) {
                fake->transform()->SetParent(p->bubblesRoot.Get(), true);
                fake->transform()->SetAsLastSibling();
                if (auto* rect = engine::RectTransform::Of(p->bubblesRoot->gameObject()))
                    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
            }
        }
        callback(number);
    };
    DialogueChoiceButton* prefab = popup->choiceButtonPefab.Get();
    // The copy goes beside the answers' root, not into it, so ClearChoiceRoot doesn't destroy it.
    engine::Transform* parent = popup->choiceButtonsRoot ? popup->choiceButtonsRoot->parent() : nullptr;
    engine::GameObject* copy = prefab ? engine::Instantiate(prefab->gameObject(), parent) : nullptr;
    DialogueChoiceButton* fake = copy ? copy->GetComponent<DialogueChoiceButton>() : nullptr;
    PlayClip(popup->animationComponent.Get(), "ExecuteChoice");
    if (!fake) {
        arrive();
        return;
    }
    copy->SetActive(true);
    if (fake->choiceText && choiceText) fake->choiceText->text = choiceText->text;
    copy->transform()->SetPosition(transform()->position());
    if (fake->button) fake->button->SetInteractable(false);
    // Set before either call of arrive, which finds the copy through this field to move it into
    // the bubble column. SetDialogueText destroys it when choice mode ends.
    popup->fakeChoiceButtonPrefab = fake;
    WItemLerper* lerper = fake->lerper.Get();
    if (!lerper || !popup->bubblesRoot) {
        arrive();
        return;
    }
    lerper->endPosition = popup->bubblesRoot.Get();
    // The target and the listener are in place before the movement starts, so its end can't be
    // missed.
    lerper->OnLerpEnd.AddListener(arrive);
    lerper->ItemLerp();
}

// ---- PopupDialogue --------------------------------------------------------------------------------------

void PopupDialogue::Awake() {
    // The choice mode clips call these two by name; SetChoices and SetDialogueText call them
    // directly when the clip can't play.
    engine::AnimationEvents::Register(this, "OnChoiceModeEnter", [this] { OnChoiceModeEnter(); });
    engine::AnimationEvents::Register(this, "OnChoiceModeExit", [this] { OnChoiceModeExit(); });
}

void PopupDialogue::OnDestroy() {
    // A newer dialogue may have registered itself already, and its entry must survive the end of
    // this one.
    if (popupInstance.Get() == this) popupInstance.Reset();
}

void PopupDialogue::OnInitialized(const Popups::PopupParams& param) {
    popupInstance = this;
    dialogueCharacters.clear();
    charactersBeingRemoved.clear();
    if (dialogueTextBox) {
        dialogueTextBox->text.clear();
        textBoxAnimation = dialogueTextBox->gameObject()->GetComponent<engine::Animation>();
        // The reveal clip of a line writes the text and turns the pointer.
        if (textBoxAnimation) {
            engine::Ref<PopupDialogue> self(this);
            engine::AnimationEvents::Register(textBoxAnimation.Get(), "SetAnimText", [self] {
                if (self) self->SetAnimText();
            });
            engine::AnimationEvents::Register(textBoxAnimation.Get(), "HandleSpeechPoints", [self] {
                if (self) self->HandleSpeechPoints();
            });
        }
    }
    for (auto* tmpl : {static_cast<engine::Component*>(characterPrefab.Get()),
                       static_cast<engine::Component*>(choiceButtonPefab.Get()),
                       static_cast<engine::Component*>(speechBubble.Get()),
                       static_cast<engine::Component*>(itemPrefab.Get())})
        if (tmpl) tmpl->gameObject()->SetActive(false);

    // Parameter 0 holds the left side's characters and parameter 1 the right side's. A side whose
    // list is missing has its root switched off below, and IntroduceCharacter switches it on
    // again; an empty list leaves the root on.
    const auto* left = Popups::ParamAt<std::vector<CharacterInAction>>(param, 0);
    const auto* right = Popups::ParamAt<std::vector<CharacterInAction>>(param, 1);
    if (left)
        for (auto& c : *left) CreatePortrait(c, false);
    if (right)
        for (auto& c : *right) CreatePortrait(c, true);
    if (leftSideRoot) leftSideRoot->gameObject()->SetActive(left != nullptr);
    if (rightSideRoot) rightSideRoot->gameObject()->SetActive(right != nullptr);
    // There is nothing to skip yet; the first line brings the button up.
    SetActive(skipButton.Get(), false);
}

DialogueCharacter* PopupDialogue::CreatePortrait(const CharacterInAction& c, bool right) {
    engine::Transform* root = right ? rightSideRoot.Get() : leftSideRoot.Get();
    if (!characterPrefab || !root) return nullptr;
    engine::GameObject* go = engine::Instantiate(characterPrefab->gameObject(), root);
    auto* portrait = go ? go->GetComponent<DialogueCharacter>() : nullptr;
    if (!portrait) return nullptr;
    go->name = "CharacterPrefab";
    go->SetActive(true);
    portrait->SetCharacter(c.character, c.isHidden, right);
    dialogueCharacters[c.character] = portrait;
    return portrait;
}

// Null covers both a character with no entry and one whose portrait object is gone, so callers
// must test the result.
DialogueCharacter* PopupDialogue::Portrait(CharacterType character) const {
    auto it = dialogueCharacters.find(character);
    return it == dialogueCharacters.end() ? nullptr : it->second.Get();
}

// Prepares the line, moves the focus to its speaker, then shows it in one of two places: the text
// box, or a bubble while a chosen branch is running. The speaker is recorded before the display
// step because HandleSpeechPoints looks it up.
void PopupDialogue::SetDialogueText(const CharacterInAction& speaker, const std::string& textKey,
                                    CharacterExpression expression) {
    text = LocalizationManager::Get(textKey);
    SetActive(skipButton.Get(), true);
    // After SkipDialogue has set Skip, each new line starts with the wish to move on already
    // raised, until a question or the return from one clears Skip.
    userWantsToSkip = Skip;

    DialogueCharacter* portrait = Portrait(speaker.character);
    if (!portrait) {
        // The story introduces every speaker first; a line without a portrait still shows its text.
        engine::Log::Error("PopupDialogue: {} speaks without a portrait in the dialogue",
                           engine::EnumToString(speaker.character));
    } else {
        portrait->SetIsHidden(speaker.isHidden);
        portrait->SetExpression(expression);
    }

    if (!firstCharacterSpoken) {
        if (portrait) portrait->PlayFocusAnimation(true);
        firstCharacterSpoken = true;
    } else if (speaker.character != currentCharacterSpeaking) {
        DialogueCharacter* previous = Portrait(currentCharacterSpeaking);
        // A removed speaker normally has no portrait left to find. The set covers one introduced
        // again within the same frame: its new portrait never had the focus, so it gets no defocus
        // clip.
        if (previous && !charactersBeingRemoved.count(currentCharacterSpeaking)) {
            previous->PlayFocusAnimation(false);
            if (!previous->hidden) previous->SetExpression(previous->GetDefaultExpression());
        }
        if (portrait) portrait->PlayFocusAnimation(true);
    }
    currentCharacterSpeaking = speaker.character;

    if (isInChoiceMode) {
        if (auto* rect = bubblesRoot ? engine::RectTransform::Of(bubblesRoot->gameObject()) : nullptr)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        // While the chosen branch is unfinished, its lines become bubbles; the first line after it
        // takes the exit path.
        if (currentChoiceAction && currentChoiceAction->IsFinished()) {
            // The first line after the chosen branch: back to the text box.
            if (!PlayClip(animationComponent.Get(), "ExitChoiceMode")) OnChoiceModeExit();
            isInChoiceMode = false;
            Skip = false;
            // Written directly, since this path returns before the reveal clip whose event would
            // have set the text.
            if (dialogueTextBox) dialogueTextBox->text = text;
            HandleSpeechPoints();
            if (auto* fake = fakeChoiceButtonPrefab.Get()) engine::Destroy(fake->gameObject());
            fakeChoiceButtonPrefab.Reset();
        } else if (portrait) {
            AddBubble(*portrait);
        }
        return;
    }
    if (auto* anim = textBoxAnimation.Get(); anim && anim->clip) {
        // Stopped first so that a reveal still running for the previous line starts over; the
        // clip's events then call SetAnimText and HandleSpeechPoints.
        anim->Stop();
        anim->Play();
    } else {
        SetAnimText();
        HandleSpeechPoints();
    }
}

void PopupDialogue::AddBubble(const DialogueCharacter& speaker) {
    if (!speechBubble || !bubblesRoot) return;
    engine::GameObject* go = engine::Instantiate(speechBubble->gameObject(), bubblesRoot.Get());
    auto* bubble = go ? go->GetComponent<DialogueBubbleItem>() : nullptr;
    if (!bubble) return;
    go->SetActive(true);
    // The text must be in place before SetBubble, which ends by measuring its preferred height.
    if (bubble->bubbleText) bubble->bubbleText->text = text;
    bubble->SetBubble(speaker);
    go->transform()->SetAsLastSibling();
    if (auto* rect = engine::RectTransform::Of(bubblesRoot->gameObject())) {
        rect->SetAnchoredPosition({0, 0});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    PlayClip(bubblesRoot->gameObject()->GetComponent<engine::Animation>(), "BubblesViewSpacing");
}

void PopupDialogue::SetAnimText() {
    // A reveal event can still arrive after a question has opened; the box then holds the question
    // and must not go back to the last line.
    if (!isInChoiceMode && dialogueTextBox) dialogueTextBox->text = text;
}

void PopupDialogue::HandleSpeechPoints() {
    DialogueCharacter* speaker = Portrait(currentCharacterSpeaking);
    // A speaker without a portrait counts as being on the left, so one pointer is always chosen.
    const bool right = speaker && speaker->right();
    SetActive(rightSpeechPoint.Get(), right);
    SetActive(leftSpeechPoint.Get(), !right);
}

void PopupDialogue::SetChoices(const std::vector<TaskActionPtr>& choices, const std::string& choiceQuestion,
                               std::function<void(int)> choiceCallback, CharacterType asker) {
    SetActive(skipButton.Get(), false);
    instantiatedChoiceButtons.clear();
    for (size_t i = 0; i < choices.size(); ++i) {
        auto* choice = dynamic_cast<TaskActions::Choice*>(choices[i].get());
        if (!choice) {
            engine::Log::Error("PopupDialogue: answer {} of a question is no Choice", i);
            continue;
        }
        if (!choiceButtonPefab || !choiceButtonsRoot) break;
        engine::GameObject* go = engine::Instantiate(choiceButtonPefab->gameObject(), choiceButtonsRoot.Get());
        auto* button = go ? go->GetComponent<DialogueChoiceButton>() : nullptr;
        if (!button) continue;
        go->SetActive(true);
        // The number is the position in choices, not among the buttons made. If entry 1 of three
        // is no Choice, the two buttons report 0 and 2, which still match the caller's list.
        button->SetButton(static_cast<int>(i), choice->choiceText, choiceCallback);
        instantiatedChoiceButtons.emplace_back(button);
    }
    if (dialogueTextBox) dialogueTextBox->text = LocalizationManager::Get(choiceQuestion);
    if (!PlayClip(animationComponent.Get(), "EnterChoiceMode")) OnChoiceModeEnter();
    if (questioTextBox && dialogueTextBox) questioTextBox->text = dialogueTextBox->text;

    DialogueCharacter* askerPortrait = Portrait(asker);
    const bool right = askerPortrait && askerPortrait->right();
    SetActive(rightSpeechPoint.Get(), right);
    SetActive(leftSpeechPoint.Get(), !right);
    for (auto& [type, portrait] : dialogueCharacters)
        if (portrait) portrait->PlayFocusAnimation(false);
    // Lines of the chosen branch are to be read, so an earlier skip ends at the question.
    Skip = false;
    isInChoiceMode = true;
}

void PopupDialogue::ClearChoiceRoot() {
    engine::Transform* root = choiceButtonsRoot.Get();
    if (!root) return;
    // Counting down keeps the remaining indexes valid should a destroyed child leave the list at
    // once.
    for (int i = root->childCount(); i-- > 0;) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (choiceButtonPefab && child == choiceButtonPefab->gameObject()) continue;  // the template stays
        engine::Destroy(child);
    }
}

void PopupDialogue::OnChoiceModeEnter() {
    for (auto& [type, portrait] : dialogueCharacters)
        if (portrait) portrait->ToggleBanner(false);
}

void PopupDialogue::OnChoiceModeExit() {
    for (auto& [type, portrait] : dialogueCharacters)
        if (portrait) portrait->ToggleBanner(true);
}

void PopupDialogue::ShowNextTask(const std::vector<std::shared_ptr<DayTask>>& tasksToBeActivated) {
    // Stops the entrance of an earlier announcement, so two of them never run together.
    StopRoutine(showTaskAnimation_);
    newTaskList.clear();
    if (!itemPrefab || !newTasksRoot) return;
    for (auto& task : tasksToBeActivated) {
        if (!task || task->subTasks.empty()) continue;
        engine::GameObject* go = engine::Instantiate(itemPrefab->gameObject(), newTasksRoot.Get());
        auto* item = go ? go->GetComponent<PopupNewTaskItem>() : nullptr;
        if (!item) continue;
        go->SetActive(true);
        // A task is announced by its first subtask alone, which is why tasks without any were
        // passed over above.
        const SubTask& first = *task->subTasks.front();
        item->SetImage(LocalizationManager::Get(first.title), first.icon);
        newTaskList.emplace_back(item);
    }
    showTaskAnimation_ = StartRoutine(ShowTasks());
}

engine::Routine PopupDialogue::ShowTasks() {
    // Works on a copy because newTaskList can be cleared or refilled during the waits. The
    // entrances are staggered: three items start after about 0.15, 0.30 and 0.45 seconds.
    std::vector<engine::Ref<PopupNewTaskItem>> items = newTaskList;
    for (auto& item : items) {
        co_await engine::Wait::Seconds(0.15f);
        if (item && item->animationComponent) item->animationComponent->Play("NewTaskDialogueIn");
    }
}

engine::Routine PopupDialogue::HideTasksThenContinue() {
    std::vector<engine::Ref<PopupNewTaskItem>> items = newTaskList;
    for (auto& item : items) {
        co_await engine::Wait::Seconds(0.15f);
        if (item && item->animationComponent) item->animationComponent->Play("NewTaskDialogueOut");
    }
    // Leaves time for the last exit clip. With three items the final one starts at about 0.45
    // seconds and all are destroyed at about 1.95.
    co_await engine::Wait::Seconds(1.5f);
    for (auto& item : items)
        if (item) engine::Destroy(item->gameObject());
    newTaskList.clear();
    // The tap that began the hiding takes effect only here, once the list is empty.
    userWantsToSkip = true;
}

void PopupDialogue::Next() {
    // A tap while the announced tasks are leaving waits for them: restarting the hiding at every tap
    // would keep a quick tapper's line from ever ending.
    if (HidingTasks()) return;
    if (!newTaskList.empty()) {
        // An entrance still in progress would otherwise play its clip on items that are already
        // leaving.
        StopRoutine(showTaskAnimation_);
        hideTaskAnimation_ = StartRoutine(HideTasksThenContinue());
        return;
    }
    userWantsToSkip = true;
}

void PopupDialogue::SkipDialogue() {
    if (isInChoiceMode) {
        // A skip inside a question ends the chosen branch, not the dialogue.
        if (currentChoiceAction) currentChoiceAction->Cancel();
    } else {
        // Stays set across lines, unlike userWantsToSkip, which each line sets afresh.
        Skip = true;
    }
    Next();
}

void PopupDialogue::IntroduceCharacter(const CharacterInAction& characterInAction, bool isOnRightSide) {
    // A character already present keeps its portrait and its side, even when the other side is
    // asked for.
    if (Portrait(characterInAction.character)) return;
    if (auto* root = isOnRightSide ? rightSideRoot.Get() : leftSideRoot.Get()) root->gameObject()->SetActive(true);
    CreatePortrait(characterInAction, isOnRightSide);
}

void PopupDialogue::RemoveCharacter(CharacterType characterToRemove) {
    DialogueCharacter* portrait = Portrait(characterToRemove);
    if (!portrait) return;
    // Noted before the entry is erased; ForgetRemoved takes the note back on the next frame.
    charactersBeingRemoved.insert(characterToRemove);
    if (!PlayClip(portrait->animation.Get(), "RemoveFromDialogue")) portrait->gameObject()->SetActive(false);
    // From here on lines find no portrait for this character, and IntroduceCharacter can make a
    // new one while the old one is still animating out.
    dialogueCharacters.erase(characterToRemove);
    StartRoutine(ForgetRemoved(characterToRemove));
}

engine::Routine PopupDialogue::ForgetRemoved(CharacterType character) {
    co_await engine::Wait::NextFrame();
    charactersBeingRemoved.erase(character);
}

}  // namespace Tansy
