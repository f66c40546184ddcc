/*
 * Runs the step-by-step tutorials inside a level. Configure turns a tutorial file into step data,
 * and two level signals, the booster setup and the shown HUD, must both arrive before Begin runs.
 * Begin picks a place or target and calls Execute, whose coroutine waits, pauses the level and
 * puts up the text, spotlight, arrow and fade. A tap then reaches OnClick, which takes the step
 * down, runs its named operations and moves on until a final step. The derived kinds change where
 * a step points, which operations exist and which balls are prepared; winning the level records
 * the tutorial and pays its reward.
 */
#include "level_flow/tutorials/GameplayTutorial.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WChain.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "engine/ui/Button.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/scenes/LevelPause.h"
#include "foundation/tutorials/Pointer.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialSpace.h"
#include "foundation/tutorials/TutorialTextBox.h"
#include "level_flow/GameSceneHUD.h"
#include "shooter/BoosterManager.h"
#include "shooter/CandyWrap.h"
#include "shooter/ChakraStone.h"
#include "shooter/WPathHole.h"
#include "shooter/WShooter.h"
#include "shooter/WShooterReplaceArea.h"

namespace Tansy::Tutorials {

using Data::GameData;
using GameLogic::Booster;
using GameLogic::BoosterManager;

namespace {

using Maker = std::function<GameplayTutorial*(engine::GameObject&)>;

// Wraps AddComponent for one concrete kind, so that the table of kinds can create a component from
// a name read from a file.
template <class T>
Maker Make() {
    return [](engine::GameObject& go) -> GameplayTutorial* { return go.AddComponent<T>(); };
}

// The operations a step's onClick may name, by kind.
const std::map<std::string, std::vector<std::string>>& KindOperations() {
    // Allocated once and deliberately not freed, so the table outlives other static objects at
    // exit. Its keys must match those of Kinds(): CheckFile looks a known kind up here with at(),
    // which throws on a missing key. A new operation needs an entry here as well as a branch in
    // its kind's RunOperation.
    static const auto* ops = new std::map<std::string, std::vector<std::string>>{
        {"GameplayGeneralTutorial", {"ToggleShooterInput"}},
        {"GameplayBoosterTutorial", {"ToggleShooterInput"}},
        {"GameplayChakraTutorial", {"ToggleShooterInput", "SetGameFlow"}},
        {"GameplayJumpTutorial", {"ToggleShooterInput", "ReplaceShooter"}},
        {"GameplaySwapTutorial", {"ToggleShooterInput", "SwapBallsInShooter"}},
        {"GameplayShooterTutorial", {"ToggleShooterInput", "ShootBallFromShooter"}},
        {"GameplayPowerUpTutorial", {"ToggleShooterInput", "ShootBallFromShooter"}},
        {"GameplaySpecialBallTutorial", {"ToggleShooterInput", "ShootBallFromShooter"}},
        {"GameplayCandyWrapTutorial", {"ToggleShooterInput", "ShootBallFromShooter"}},
        {"GameplayGummyTutorial", {"ToggleShooterInput", "ShootBallFromShooter"}},
        {"GameplayPreLevelBoosterTutorial", {"ToggleShooterInput", "ShootBallFromShooter"}},
        {"GameplayColorMistTutorial", {"ToggleShooterInput", "ShootBallFromShooter"}},
    };
    return *ops;
}

const std::map<std::string, Maker>& Kinds() {
    static const auto* kinds = new std::map<std::string, Maker>{
        {"GameplayGeneralTutorial", Make<GameplayGeneralTutorial>()},
        {"GameplayBoosterTutorial", Make<GameplayBoosterTutorial>()},
        {"GameplayChakraTutorial", Make<GameplayChakraTutorial>()},
        {"GameplayJumpTutorial", Make<GameplayJumpTutorial>()},
        {"GameplaySwapTutorial", Make<GameplaySwapTutorial>()},
        {"GameplayShooterTutorial", Make<GameplayShooterTutorial>()},
        {"GameplayPowerUpTutorial", Make<GameplayPowerUpTutorial>()},
        {"GameplaySpecialBallTutorial", Make<GameplaySpecialBallTutorial>()},
        {"GameplayCandyWrapTutorial", Make<GameplayCandyWrapTutorial>()},
        {"GameplayGummyTutorial", Make<GameplayGummyTutorial>()},
        {"GameplayPreLevelBoosterTutorial", Make<GameplayPreLevelBoosterTutorial>()},
        {"GameplayColorMistTutorial", Make<GameplayColorMistTutorial>()},
    };
    return *kinds;
}

// "Name" or "Name:true" / "Name:false".
std::pair<std::string, bool> SplitOperation(const std::string& op) {
    auto colon = op.find(':');
    // Without a colon, or with text other than "true" after it, the flag is false. A bare
    // "ToggleShooterInput" therefore switches the input back on, while "ToggleShooterInput:true"
    // switches it off.
    if (colon == std::string::npos) return {op, false};
    return {op.substr(0, colon), op.substr(colon + 1) == "true"};
}

engine::Vector3 Origin() { return {0, 0, 0}; }

WShooter* Shooter() { return WShooter::Instance(); }

}  // namespace

// ---- step data ----

GameplayTutorialData GameplayTutorialData::FromStep(const TutorialStep& step, bool isLast) {
    GameplayTutorialData d;
    d.delayBeforeExecution = step.delay;
    d.disableShooterOnSceneLoad = step.disableShooterOnSceneLoad;
    // The last step is final even when the file does not say so. A step marked final earlier ends
    // the sequence there: with three steps and the second marked, the third is not reached.
    d.isFinalStep = step.final || isLast;
    d.unpauseOnClick = step.unpauseOnClick;
    d.highlightData = step.Highlight();
    d.ttbData = step.Text();
    d.pointerData = step.Pointer();
    d.fadeData = step.Fade();
    if (step.fade) d.fadePopOut = step.fade->popOut;
    d.onClickOverride = step.onClick;
    return d;
}

// ---- kinds and their files ----

GameplayTutorial* GameplayTutorial::AddKind(engine::GameObject& go, const std::string& kind) {
    auto it = Kinds().find(kind);
    return it == Kinds().end() ? nullptr : it->second(go);
}

bool GameplayTutorial::IsKnownKind(const std::string& kind) { return Kinds().count(kind) != 0; }

// The booster a tutorial teaches is also its reward. Names outside this list give nullopt, and
// OnTutorialFinished then pays nothing.
std::optional<Booster> GameplayTutorial::RewardOf(TutorialName name) {
    switch (name) {
        case TutorialName::Smasher: return Booster::Smasher;
        case TutorialName::Thunderbolt: return Booster::Thunderbolt;
        case TutorialName::Superstorm: return Booster::Superstorm;
        case TutorialName::Bombs: return Booster::Bomb;
        case TutorialName::ColorBomb: return Booster::ColorBomb;
        case TutorialName::ColorMist: return Booster::ColorMist;
        default: return std::nullopt;
    }
}

// Collects problems into the list instead of stopping at the first, so one pass reports several.
// An unknown kind does end the check, because the remaining tests depend on the kind.
void GameplayTutorial::CheckFile(const TutorialFile& file, std::vector<std::string>& errors) {
    const std::string where = "Tutorials/" + file.tutorial;
    if (file.scene != "SceneGame") errors.push_back(where + ": a gameplay tutorial runs in \"SceneGame\"");
    if (file.level < 1) errors.push_back(where + ": \"level\" must name the level it shows in");
    if (!IsKnownKind(file.kind)) {
        errors.push_back(where + ": \"kind\" \"" + file.kind + "\" is no gameplay tutorial kind");
        return;
    }
    const bool booster = file.kind == "GameplayBoosterTutorial";
    if (booster && file.boosterButton.empty()) errors.push_back(where + ": a booster tutorial names its \"boosterButton\"");
    if (file.kind == "GameplayPreLevelBoosterTutorial" || file.kind == "GameplayColorMistTutorial")
        if (!engine::EnumFromString<WBallType>(file.ballType))
            errors.push_back(where + ": \"ballType\" \"" + file.ballType + "\" is no ball type");
    // Reached with a known kind only, thanks to the return above, so at() finds its entry as long
    // as both tables list the same kinds.
    const auto& ops = KindOperations().at(file.kind);
    for (size_t i = 0; i < file.steps.size(); ++i) {
        const TutorialStep& s = file.steps[i];
        const std::string at = where + ": steps[" + std::to_string(i) + "]";
        for (const auto& op : s.onClick)
            if (std::find(ops.begin(), ops.end(), SplitOperation(op).first) == ops.end())
                errors.push_back(at + ": \"" + op + "\" is no operation of " + file.kind);
        // A step pauses the level and waits for a tap, so one with nothing to tap would leave the
        // player stuck. The booster tutorial's first step passes without a highlight if its fade
        // lifts the very button the player has to press.
        const bool tappable = s.highlight || (s.fade && s.fade->buttonEnabled) || (booster && i == 0 && s.fade &&
                                                                                    s.fade->popOut == file.boosterButton);
        if (!tappable)
            errors.push_back(at + ": nothing to tap (a highlight, a fade with its button enabled, or the "
                                  "booster tutorial's booster button lifted above its fade)");
    }
}

void GameplayTutorial::Configure(const TutorialFile& file) {
    // An unrecognised name becomes Inactive. The steps are cleared before refilling, so
    // configuring again replaces them instead of appending.
    tutorialName = engine::EnumFromString<TutorialName>(file.tutorial).value_or(TutorialName::Inactive);
    showsInLevel = file.level;
    data.clear();
    for (size_t i = 0; i < file.steps.size(); ++i)
        data.push_back(GameplayTutorialData::FromStep(file.steps[i], i + 1 == file.steps.size()));
}

// ---- life ----

bool GameplayTutorial::InItsLevel() const {
    return GameData::CurrentLevel && GameData::CurrentLevel->levelIndex == showsInLevel;
}

bool GameplayTutorial::Watched() const { return TutorialSave::Instance().GetIfTutorialWatched(tutorialName); }

// wantsToShow comes from StartTutorial and ballsEntered from the chain, so a Begin that runs for
// another level or for a watched tutorial does nothing.
bool GameplayTutorial::CanBegin() const { return wantsToShow && WChain::ballsEntered; }

void GameplayTutorial::Start() {
    if (!InItsLevel() || Watched() || data.empty()) return;
    // Lets the first step keep the shooter off from scene load until it appears; ExecuteCo clears
    // the flag once the step is up. Configure must have run by now, since an empty step list
    // returns early.
    if (WShooter* shooter = Shooter()) shooter->disabledOnTutorialInit = data.front().disableShooterOnSceneLoad;
}

void GameplayTutorial::OnEnable() {
    // StartTutorial must run before TryBegin: if this is the second of the two signals, TryBegin
    // calls Begin at once, and Begin needs wantsToShow to be set.
    setup_ = BoosterManager::OnPreLevelBoostersSetup.Connect([this] {
        StartTutorial();
        TryBegin();
    });
    uiShown_ = GameSceneHUD::OnGameUIShown.Connect([this] { TryBegin(); });
    finished_ = WEndLevel::OnLevelFinished.Connect([this](WEndLevel::EndGameCause c) { EndTutorial(c); });
}

void GameplayTutorial::OnDisable() {
    setup_.Disconnect();
    uiShown_.Disconnect();
    finished_.Disconnect();
    // Stopping the routine keeps a step that is still in its delay from pausing the level after
    // the component was disabled.
    StopRoutine(step_);
    DropOverlayListeners();
    waiting_ = false;
    // Cleared only when it points at this tutorial, so that another one that is waiting keeps its
    // entry.
    if (waitingNow_.Get() == this) waitingNow_ = nullptr;
    // A tutorial never leaves the level paused behind it.
    if (LevelPause::IsHeldBy(this)) LevelPause::Release(this);
}

void GameplayTutorial::OnDestroy() {
    if (LevelPause::IsHeldBy(this)) LevelPause::Release(this);
}

void GameplayTutorial::StartTutorial() {
    if (wantsToShow || !InItsLevel() || Watched()) return;
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    manager->StartTutorial(tutorialName);
    // Set last, after the manager was found and told. Without a manager it stays false, and
    // CanBegin then keeps the steps from running.
    wantsToShow = true;
}

void GameplayTutorial::TryBegin() {
    // The booster setup and the HUD signal may come in either order; the second one begins the
    // tutorial. Later signals raise the counter to 3 and beyond, which no longer equals 2, so the
    // steps do not start over.
    if (++eventCounter == 2) Begin();
}

void GameplayTutorial::EndTutorial(WEndLevel::EndGameCause cause) {
    // A loss or a quit returns here without recording anything, so the tutorial can show again on
    // the next try. The Watched() test keeps a replay of the level from paying the reward a second
    // time.
    if (cause != WEndLevel::EndGameCause::WIN || !InItsLevel() || Watched()) return;
    if (auto* manager = TutorialManager::Instance()) manager->EndTutorial(tutorialName);
    OnTutorialFinished();
}

void GameplayTutorial::OnTutorialFinished() {
    if (auto booster = RewardOf(tutorialName))
        PlayerStatsData::Instance().UpdateBoosterAmount(*booster, boosterAmountToAddAfterTutorial);
}

// ---- steps ----

GameplayTutorial* GameplayTutorial::Waiting() { return waitingNow_.Get(); }

// Tells which button moves the current step on, or null while no step waits. An extra target such
// as the booster button goes first, then the spotlight, then a fade that accepts taps.
engine::Button* GameplayTutorial::TapTarget() const {
    if (!waiting_) return nullptr;
    if (extraTarget_) return extraTarget_.Get();
    auto* manager = TutorialManager::InstanceIfPresent();
    if (!manager || currentStep >= static_cast<int>(data.size())) return nullptr;
    const GameplayTutorialData& step = data[static_cast<size_t>(currentStep)];
    if (step.highlightData.ShowsHighlight) {
        engine::Button* b = manager->SpotlightButton();
        // The spotlight's button comes once the spotlight has faded in.
        return b && b->gameObject()->activeInHierarchy() ? b : nullptr;
    }
    if (step.fadeData.ShowsFade && step.fadeData.fadeButtonEnabled) return manager->FadeButton();
    return nullptr;
}

void GameplayTutorial::Execute(engine::Vector3 location, engine::GameObject* target) {
    if (currentStep >= static_cast<int>(data.size())) return;
    // At most one step routine runs at a time: a step still waiting out its delay is dropped for
    // the new one.
    StopRoutine(step_);
    step_ = StartRoutine(ExecuteCo(data[static_cast<size_t>(currentStep)].delayBeforeExecution, location,
                                   engine::Ref<engine::GameObject>(target)));
}

// The target travels as a reference because it may be destroyed during the delay. Get() then hands
// null to the spotlight and the arrow, and they fall back to the location.
engine::Routine GameplayTutorial::ExecuteCo(float delay, engine::Vector3 location, engine::Ref<engine::GameObject> target) {
    if (delay > 0) co_await engine::Wait::Seconds(delay);
    // Looked up after the delay. currentStep cannot have moved meanwhile, because OnClick ignores
    // taps until waiting_ is set below.
    const GameplayTutorialData& step = data[static_cast<size_t>(currentStep)];
    SetPause(true);
    ZadoSays(step);
    ShowSpotlight(step, location, target.Get());
    ShowArrow(step, location, target.Get());
    ShowFade(step);
    SetOnClickActions();
    if (WShooter* shooter = Shooter()) shooter->disabledOnTutorialInit = false;
    // Set last, when the overlay is up and its listeners are in place, so a tap cannot finish a
    // half-built step.
    waiting_ = true;
    waitingNow_ = this;
}

void GameplayTutorial::SetPause(bool pause) {
    if (pause)
        LevelPause::Hold(this);
    else
        LevelPause::Release(this);
}

void GameplayTutorial::ZadoSays(const GameplayTutorialData& step) {
    if (!step.ttbData.ShowsTTB) return;
    // The box is remembered so that ZadoShutsUp can hide this one and not another text box.
    if (auto* manager = TutorialManager::Instance()) box_ = manager->ShowTTB(step.ttbData, nullptr, true);
}

void GameplayTutorial::ShowSpotlight(const GameplayTutorialData& step, engine::Vector3 location, engine::GameObject* target) {
    if (!step.highlightData.ShowsHighlight) return;
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    // A request made while the last step's spotlight still fades out is shown once it has gone.
    if (target)
        manager->ShowSpotlight(target, step.highlightData.Radius);
    else
        manager->ShowSpotlight(engine::Vector2{location.x, location.y}, step.highlightData.Radius);
}

void GameplayTutorial::ShowArrow(const GameplayTutorialData& step, engine::Vector3 location, engine::GameObject* target) {
    if (!step.pointerData.ShowsArrow) return;
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    // Removes an arrow still standing from before, since the field holds just one and overwriting
    // it would leave the old arrow on screen.
    DestroyArrow();
    arrow = manager->SpawnPointer(nullptr, 1);
    if (!arrow) return;
    if (target)
        arrow->Follow(target, step.pointerData.Direction, step.pointerData.Offset);
    else
        arrow->PointAt({location.x, location.y}, step.pointerData.Direction, step.pointerData.Offset);
}

void GameplayTutorial::ShowFade(const GameplayTutorialData& step) {
    if (!step.fadeData.ShowsFade) return;
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    engine::GameObject* lifted = nullptr;
    if (!step.fadePopOut.empty()) {
        // The object to lift is named by a path in the step data. If the path finds nothing, the
        // error is logged and the fade still comes up, with nothing raised above it.
        lifted = ResolveTutorialPath(step.fadePopOut);
        if (!lifted)
            engine::Log::Error("Gameplay tutorial {}: the fade's object \"{}\" is not on screen",
                               engine::EnumToString(tutorialName), step.fadePopOut);
    }
    manager->ShowFade(lifted, step.fadeData.fadeButtonEnabled);
}

void GameplayTutorial::SetOnClickActions() {
    auto* manager = TutorialManager::Instance();
    if (!manager) return;
    // Must come before the button fields are overwritten below: they and the listener handles
    // belong together, and the old listeners could not be removed afterwards.
    DropOverlayListeners();
    if (engine::Button* spot = manager->SpotlightButton()) {
        // The overlay buttons belong to the manager and are reused between steps and tutorials, so
        // leftovers are cleared before this step adds its own listener. Both buttons are wired
        // whatever the step shows.
        spot->onClick.RemoveAllListeners();
        spotlightButton_ = spot;
        spotlightListener_ = spot->onClick.AddListener([this, ref = engine::Ref<engine::Button>(spot)] {
            // The button hides itself first, so it takes no further taps while its spotlight goes
            // away.
            if (ref) ref->gameObject()->SetActive(false);
            OnClick();
        });
    }
    if (engine::Button* fadeButton = manager->FadeButton()) {
        fadeButton->onClick.RemoveAllListeners();
        fadeButton_ = fadeButton;
        fadeListener_ = fadeButton->onClick.AddListener([this] { OnClick(); });
    }
}

void GameplayTutorial::DropOverlayListeners() {
    // Each button is tested first, since it may be gone or may not have been wired. Clearing the
    // fields makes a second call harmless, which matters because both OnClick and OnDisable call
    // this.
    if (spotlightButton_) spotlightButton_->onClick.RemoveListener(spotlightListener_);
    if (fadeButton_) fadeButton_->onClick.RemoveListener(fadeListener_);
    spotlightButton_ = nullptr;
    fadeButton_ = nullptr;
}

void GameplayTutorial::OnClick() {
    // A tap that reaches a step no longer on screen (a second tap in one frame) does nothing.
    if (!waiting_ || currentStep >= static_cast<int>(data.size())) return;
    // Cleared before anything else runs, so a tap triggered from within the operations below is
    // ignored instead of finishing the step twice.
    waiting_ = false;
    if (waitingNow_.Get() == this) waitingNow_ = nullptr;
    extraTarget_ = nullptr;
    DropOverlayListeners();
    // Taken as a copy, so the rest of the method keeps working on the tapped step even if an
    // operation changes the step list.
    const GameplayTutorialData step = data[static_cast<size_t>(currentStep)];
    // The pause goes before the operations run, so a shot or a jump acts on a level this tutorial
    // no longer holds. A step without the flag carries the pause over to the next one.
    if (step.unpauseOnClick) SetPause(false);
    InvokeOnClick(step);
    ZadoShutsUp(step);
    DestroyArrow();
    HideSpotlight(step);
    HideFade(step);
    // Comes last because it may start the next step at once, which puts up its own text, arrow and
    // overlay after the old ones were taken down.
    MoveToNextStep();
}

void GameplayTutorial::InvokeOnClick(const GameplayTutorialData& step) {
    for (const auto& op : step.onClickOverride) {
        auto [name, flag] = SplitOperation(op);
        // The name is offered to the most derived kind first, and each override passes what it
        // does not know to its base. False means that no class in that chain handled it; the error
        // is logged and the remaining operations still run.
        if (!RunOperation(name, flag))
            engine::Log::Error("Gameplay tutorial {}: no operation \"{}\"", engine::EnumToString(tutorialName), name);
    }
}

void GameplayTutorial::ZadoShutsUp(const GameplayTutorialData& step) {
    if (!step.ttbData.ShowsTTB) return;
    if (auto* manager = TutorialManager::InstanceIfPresent()) manager->HideTTB(box_.Get());
    box_ = nullptr;
}

void GameplayTutorial::DestroyArrow() {
    if (arrow) engine::Destroy(arrow->gameObject());
    arrow = nullptr;
}

void GameplayTutorial::HideSpotlight(const GameplayTutorialData& step) {
    if (!step.highlightData.ShowsHighlight) return;
    if (auto* manager = TutorialManager::InstanceIfPresent()) manager->HideSpotlight();
}

void GameplayTutorial::HideFade(const GameplayTutorialData& step) {
    if (!step.fadeData.ShowsFade) return;
    if (auto* manager = TutorialManager::InstanceIfPresent()) manager->HideFade();
}

void GameplayTutorial::MoveToNextStep() {
    if (currentStep >= static_cast<int>(data.size()) || data[static_cast<size_t>(currentStep)].isFinalStep) return;
    ++currentStep;
    // Later steps get neither a target nor the place Begin found. Their spotlight and arrow are
    // given the world origin, so a step meant for a certain spot has to be the first one.
    Execute(Origin());
}

bool GameplayTutorial::RunOperation(const std::string& name, bool flag) {
    if (name == "ToggleShooterInput") {
        ToggleShooterInput(flag);
        return true;
    }
    return false;
}

void GameplayTutorial::ToggleShooterInput(bool disabled) {
    // Sets the state rather than flipping it: true turns the player's input off, false turns it on
    // again, however often it is called.
    if (WShooter* shooter = Shooter()) shooter->onDemandDisabled = disabled;
}

// ---- general ----

void GameplayGeneralTutorial::Begin() {
    if (CanBegin()) Execute(Origin());
}

// ---- booster ----

void GameplayBoosterTutorial::Configure(const TutorialFile& file) {
    GameplayTutorial::Configure(file);
    boosterButton = file.boosterButton;
}

void GameplayBoosterTutorial::Begin() {
    if (!CanBegin()) return;
    engine::GameObject* go = ResolveTutorialPath(boosterButton);
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Error("Gameplay tutorial {}: the booster button \"{}\" is not on screen",
                           engine::EnumToString(tutorialName), boosterButton);
        return;
    }
    // A booster the player cannot use here (a level started out of turn, below the booster's unlock)
    // is not taught: the level is not paused for a button that cannot be pressed.
    if (!button->gameObject()->activeInHierarchy() || !button->interactable()) {
        engine::Log::Warning("Gameplay tutorial {}: its booster button is not usable on this level",
                             engine::EnumToString(tutorialName));
        return;
    }
    // Adds a listener beside the button's existing ones, unlike the overlay buttons, whose
    // listeners are cleared. One press therefore keeps its usual effect and also finishes the
    // step. extraTarget_ makes TapTarget report this button.
    listened_ = button;
    extraTarget_ = button;
    pressListener_ = button->onClick.AddListener([this] { OnClick(); });
    Execute(TutorialSpace::WorldPointOf(go), go);
}

void GameplayBoosterTutorial::OnClick() {
    if (listened_ && currentStep == 0) {
        listened_->onClick.RemoveListener(pressListener_);
        listened_ = nullptr;
    }
    GameplayTutorial::OnClick();
}

void GameplayBoosterTutorial::OnDisable() {
    // The booster button belongs to the HUD and can outlive this component, so a listener left
    // behind would call into a dead object.
    if (listened_) listened_->onClick.RemoveListener(pressListener_);
    listened_ = nullptr;
    GameplayTutorial::OnDisable();
}

// ---- chakra ----

void GameplayChakraTutorial::OnEnable() {
    GameplayTutorial::OnEnable();
    full_ = ChakraStone::OnChakraFull.Connect([this] { BeginTutorial(); });
}

void GameplayChakraTutorial::OnDisable() {
    full_.Disconnect();
    GameplayTutorial::OnDisable();
}

void GameplayChakraTutorial::BeginTutorial() {
    // Returning before the disconnect keeps the subscription, so a full chakra that comes too
    // early is skipped and the next one can still start the tutorial. Once it has started, further
    // full chakras do not restart it.
    if (!CanBegin()) return;
    full_.Disconnect();
    Execute(Origin());
}

void GameplayChakraTutorial::SetGameFlow() { GameLogic::GameFlowManager::GF(GameLogic::GameFlowManager::GameFlow::STANDING); }

bool GameplayChakraTutorial::RunOperation(const std::string& name, bool flag) {
    if (name == "SetGameFlow") {
        SetGameFlow();
        return true;
    }
    return GameplayTutorial::RunOperation(name, flag);
}

// ---- jump ----

void GameplayJumpTutorial::Begin() {
    if (!CanBegin()) return;
    WShooter* shooter = Shooter();
    if (!shooter) return;
    auto areas = shooter->GetUnoccupiedReplaceAreas();
    if (areas.empty()) {
        // A level with one shooter spot has nowhere to jump: the tutorial points at the shooter instead.
        engine::Log::Warning("Gameplay tutorial {}: no free shooter spot", engine::EnumToString(tutorialName));
        Execute(shooter->Position());
        return;
    }
    // Kept for the ReplaceShooter operation, so the shooter jumps to the very spot the first step
    // pointed at. With no free spot it stays empty and the operation does nothing.
    replaceArea = areas.front();
    Execute(replaceArea->transform()->position());
}

void GameplayJumpTutorial::ReplaceShooter() {
    if (WShooter* shooter = Shooter(); shooter && replaceArea) shooter->ReplaceShooter(replaceArea.Get());
}

bool GameplayJumpTutorial::RunOperation(const std::string& name, bool flag) {
    if (name == "ReplaceShooter") {
        ReplaceShooter();
        return true;
    }
    return GameplayTutorial::RunOperation(name, flag);
}

// ---- swap ----

void GameplaySwapTutorial::Begin() {
    if (!CanBegin()) return;
    // Points at the shooter itself, because the swap is done there. Without a shooter no step is
    // shown and the level is not paused.
    if (WShooter* shooter = Shooter()) Execute(shooter->Position());
}

void GameplaySwapTutorial::SwapBallsInShooter() {
    if (WShooter* shooter = Shooter()) shooter->ReplaceBallForShootAndCurrentBall();
}

bool GameplaySwapTutorial::RunOperation(const std::string& name, bool flag) {
    if (name == "SwapBallsInShooter") {
        SwapBallsInShooter();
        return true;
    }
    return GameplayTutorial::RunOperation(name, flag);
}

// ---- shooter ----

void GameplayShooterTutorial::Configure(const TutorialFile& file) {
    GameplayTutorial::Configure(file);
    firstBallIndex = file.firstBallIndex;
    secondBallIndex = file.secondBallIndex;
}

void GameplayShooterTutorial::Begin() {
    if (!CanBegin()) return;
    WMain* main = WMain::Instance();
    const auto& paths = WMain::LevelPaths();
    // Both points start at the origin, so a level without a main object or a path still shows its
    // step, pointing at (0, 0).
    engine::Vector2 a{0, 0}, b{0, 0};
    if (main && !paths.empty() && paths.front()) {
        a = main->GetCoordsOfIthBallFromBeginning(firstBallIndex, 0, *paths.front());
        b = main->GetCoordsOfIthBallFromBeginning(secondBallIndex, 0, *paths.front());
    }
    // The midpoint of the two balls: (2, 4) and (6, 8) give (4, 6). It is stored because the shot
    // comes with a later tap and must go where the step pointed.
    target_ = {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    Execute(target_);
}

void GameplayShooterTutorial::ShootBallFromShooter() {
    WShooter* shooter = Shooter();
    if (!shooter) return;
    // The order matters: aim, shoot the loaded ball, then load a new one so that the player can go
    // on shooting.
    shooter->SetRotationTowardsWorld({target_.x, target_.y});
    shooter->ShotCurentBall();
    shooter->CreateBallForShooter();
}

bool GameplayShooterTutorial::RunOperation(const std::string& name, bool flag) {
    if (name == "ShootBallFromShooter") {
        ShootBallFromShooter();
        return true;
    }
    return GameplayTutorial::RunOperation(name, flag);
}

// ---- power-up ----

void GameplayPowerUpTutorial::Begin() {
    GameplayShooterTutorial::Begin();
    // The base Begin does not report whether it went ahead, so the condition is tested again;
    // otherwise a power-up would appear in levels where no step is shown.
    if (CanBegin()) GameLogic::PowerUpManager::CreatePowerUp(0, 0, "stop");
}

// ---- special ball ----

void GameplaySpecialBallTutorial::Configure(const TutorialFile& file) {
    GameplayShooterTutorial::Configure(file);
    specialBallIndex = file.specialBallIndex;
}

void GameplaySpecialBallTutorial::OnEnable() {
    GameplayShooterTutorial::OnEnable();
    // Each enabling restarts the count, which BallAdded uses up ball by ball.
    countdown_ = specialBallIndex;
    added_ = WLevelPath::OnBallAdded.Connect([this](WBall* ball) { BallAdded(ball); });
}

void GameplaySpecialBallTutorial::OnDisable() {
    added_.Disconnect();
    GameplayShooterTutorial::OnDisable();
}

void GameplaySpecialBallTutorial::BallAdded(WBall* ball) {
    // Disconnects at the first ball when there is nothing to teach, so the rest of the level is
    // spared the callback.
    if (!InItsLevel() || Watched()) {
        added_.Disconnect();
        return;
    }
    // Counts from zero: with an index of 2 the first two balls lower the counter from 2 to 0, and
    // the third is converted. The connection is then dropped, so just one ball changes.
    if (countdown_-- > 0 || !ball) return;
    ConvertBall(*ball);
    added_.Disconnect();
}

void GameplayCandyWrapTutorial::ConvertBall(WBall& ball) { CandyWrap::AddCandyWrap(ball); }

void GameplayGummyTutorial::ConvertBall(WBall& ball) { WGummy::ForceAddSprite(ball); }

// ---- pre-level booster ----

void GameplayPreLevelBoosterTutorial::Configure(const TutorialFile& file) {
    GameplayTutorial::Configure(file);
    ballType = file.ballType;
}

// Finds the ball the tutorial is about, or creates it. A ball of the type already in the chains is
// used first; otherwise a booster type takes one booster from the count and converts a random
// ball, and another type repaints a random plain ball. The result is also kept in the ball field,
// and may be null.
WBall* GameplayPreLevelBoosterTutorial::FindOrMakeBall() {
    WMain* main = WMain::Instance();
    const WBallType type = engine::EnumFromString<WBallType>(ballType).value_or(WBallType::any);
    WBall* found = main ? main->GetBallOfType(type) : nullptr;
    if (!found) {
        std::optional<Booster> booster;
        if (type == WBallType::ball_bomb) booster = Booster::Bomb;
        if (type == WBallType::ball_color_mist) booster = Booster::ColorMist;
        if (type == WBallType::ball_rainbow) booster = Booster::ColorBomb;
        if (booster) {
            BoosterManager::UpdateBoosterAmount(*booster, -1);
            if (auto* boosters = BoosterManager::Instance()) found = boosters->ConvertRandomBallToBooster(type, false, nullptr);
        } else if (!WMain::LevelPaths().empty() && WMain::LevelPaths().front()->chainOfAllBalls) {
            found = WMain::LevelPaths().front()->chainOfAllBalls->GetRandomNonspecialBall();
            if (found) {
                // The type changes first, because the texture is then set for the ball's new type.
                found->type = type;
                found->SetBallTexture();
            }
        }
    }
    ball = found;
    return found;
}

void GameplayPreLevelBoosterTutorial::Begin() {
    if (!CanBegin()) return;
    WBall* found = FindOrMakeBall();
    if (!found) {
        engine::Log::Error("Gameplay tutorial {}: no {} ball to point at", engine::EnumToString(tutorialName), ballType);
        Execute(Origin());
        return;
    }
    Execute(found->Position());
}

void GameplayPreLevelBoosterTutorial::ShootBallFromShooter() {
    WShooter* shooter = Shooter();
    if (!shooter) return;
    // The ball from Begin may have gone by the time of the tap, in which case another is found or
    // made. The shot aims at the ball's present position and not at the place the step was shown.
    if (!ball && !FindOrMakeBall()) return;
    const engine::Vector3 at = ball->Position();
    shooter->SetRotationTowardsWorld({at.x, at.y});
    shooter->ShotCurentBall();
    shooter->CreateBallForShooter();
}

bool GameplayPreLevelBoosterTutorial::RunOperation(const std::string& name, bool flag) {
    if (name == "ShootBallFromShooter") {
        ShootBallFromShooter();
        return true;
    }
    return GameplayTutorial::RunOperation(name, flag);
}

void GameplayColorMistTutorial::Begin() {
    GameplayPreLevelBoosterTutorial::Begin();
    // The base Begin fills in the ball, so this has to follow it. Without a ball there are no
    // neighbours to mark, and special balls among them keep their own look.
    if (!CanBegin() || !ball) return;
    if (WMain* main = WMain::Instance())
        for (WBall* b : main->GetSurroundingBalls(*ball, 2))
            if (b && WBall::IsRegular(*b)) b->SetCandyWrapSprite();
}

}  // namespace Tansy::Tutorials
