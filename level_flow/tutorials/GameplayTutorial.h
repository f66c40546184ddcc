#pragma once
// The gameplay tutorials: each teaches one mechanic inside its own level. The game pauses, the guide's
// text box speaks, a spotlight, an arrow and a dark fade point at a ball, the shooter or a booster button,
// and a tap moves the tutorial on. A tutorial runs only in its level and only until it is watched; it
// counts as watched when that level is won, and booster tutorials then give three of their booster.
//
// The steps come from the tutorial's step file (foundation/tutorials/TutorialSteps.h); the level scene's
// GameplayTutorials object makes one component of the file's kind for each tutorial of the current level.

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/player/Booster.h"
#include "foundation/records/TutorialName.h"
#include "foundation/tutorials/TutorialData.h"
#include "foundation/tutorials/TutorialSteps.h"
#include "level_flow/WEndLevel.h"

class WBall;
class WShooterReplaceArea;

namespace engine {
class Button;
}

namespace Tansy::Tutorials {

class Pointer;
class TutorialTextBox;

// One step of a gameplay tutorial.
struct GameplayTutorialData {
    float delayBeforeExecution = 0;
    bool disableShooterOnSceneLoad = false;
    bool isFinalStep = false;
    bool unpauseOnClick = true;
    HighlightData highlightData;
    TTBData ttbData;
    PointerData pointerData;
    FadeData fadeData;
    std::string fadePopOut;  // path of the lifted object, found when the step shows
    // Operations of the component run on the tap, by name ("ToggleShooterInput:true").
    std::vector<std::string> onClickOverride;

    static GameplayTutorialData FromStep(const TutorialStep& step, bool isLast);
};

class GameplayTutorial : public engine::Component {
public:
    TutorialName tutorialName = TutorialName::Inactive;
    int showsInLevel = 0;
    std::vector<GameplayTutorialData> data;
    engine::Ref<Pointer> arrow;
    bool wantsToShow = false;
    int currentStep = 0;
    int eventCounter = 0;

    // The kinds by the names step files use; nullptr for an unknown kind.
    static GameplayTutorial* AddKind(engine::GameObject& go, const std::string& kind);
    static bool IsKnownKind(const std::string& kind);
    // What a gameplay file must hold beyond the common rules: a known kind, a level, operations the kind
    // has, and on every step a way for the player to go on (a spotlight, a fade with its button, or the
    // booster tutorial's lifted booster button on its first step).
    static void CheckFile(const TutorialFile& file, std::vector<std::string>& errors);
    // The booster a tutorial gives three of when its level is won (booster and pre-level booster tutorials).
    static std::optional<GameLogic::Booster> RewardOf(TutorialName name);
    static constexpr int boosterAmountToAddAfterTutorial = 3;

    // The tutorial whose step is on screen waiting for the player's tap, if any.
    static GameplayTutorial* Waiting();
    // The button the player is asked to tap now (the lifted booster button, the spotlight's or the fade's
    // button); nullptr while no step waits.
    engine::Button* TapTarget() const;
    bool IsWaitingForTap() const { return waiting_; }

    // Reads the name, level, steps and the kind's own settings from its file.
    virtual void Configure(const TutorialFile& file);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void MoveToNextStep();
    virtual void OnTutorialFinished();
    virtual void Begin() {}
    virtual void OnClick();

    bool InItsLevel() const;
    bool Watched() const;
    bool CanBegin() const;
    void StartTutorial();
    void TryBegin();
    void EndTutorial(WEndLevel::EndGameCause cause);
    // Shows the current step at a world point (following target when one is given).
    void Execute(engine::Vector3 location, engine::GameObject* target = nullptr);
    void SetPause(bool pause);
    void ToggleShooterInput(bool disabled);
    // Runs one named operation of a step's onClick list; false for a name the kind does not have.
    virtual bool RunOperation(const std::string& name, bool flag);

protected:
    engine::Routine ExecuteCo(float delay, engine::Vector3 location, engine::Ref<engine::GameObject> target);
    void ZadoSays(const GameplayTutorialData& step);
    void ShowSpotlight(const GameplayTutorialData& step, engine::Vector3 location, engine::GameObject* target);
    void ShowArrow(const GameplayTutorialData& step, engine::Vector3 location, engine::GameObject* target);
    void ShowFade(const GameplayTutorialData& step);
    void SetOnClickActions();
    void InvokeOnClick(const GameplayTutorialData& step);
    void ZadoShutsUp(const GameplayTutorialData& step);
    void DestroyArrow();
    void HideSpotlight(const GameplayTutorialData& step);
    void HideFade(const GameplayTutorialData& step);
    void DropOverlayListeners();

    bool waiting_ = false;
    engine::Ref<engine::Button> extraTarget_;  // a screen button the step waits on (the booster button)

private:
    engine::RoutineHandle step_;
    engine::Connection setup_, uiShown_, finished_;
    engine::Ref<engine::Button> spotlightButton_, fadeButton_;
    int spotlightListener_ = 0, fadeListener_ = 0;
    engine::Ref<TutorialTextBox> box_;
    static inline engine::Ref<GameplayTutorial> waitingNow_;
};

// Says its steps at the screen's centre.
class GameplayGeneralTutorial : public GameplayTutorial {
public:
    void Begin() override;
};

// Points at a booster button of the level's HUD; the player's press of that button goes on.
class GameplayBoosterTutorial : public GameplayTutorial {
public:
    std::string boosterButton;  // path of the HUD's booster button
    void Configure(const TutorialFile& file) override;
    void Begin() override;
    void OnClick() override;
    void OnDisable() override;

private:
    int pressListener_ = 0;
    engine::Ref<engine::Button> listened_;
};

// Begins when the chakra stone is full.
class GameplayChakraTutorial : public GameplayTutorial {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override {}
    void BeginTutorial();
    void SetGameFlow();
    bool RunOperation(const std::string& name, bool flag) override;

private:
    engine::Connection full_;
};

// Points at the first free shooter spot; ReplaceShooter moves the shooter there.
class GameplayJumpTutorial : public GameplayTutorial {
public:
    engine::Ref<WShooterReplaceArea> replaceArea;
    void Begin() override;
    void ReplaceShooter();
    bool RunOperation(const std::string& name, bool flag) override;
};

// Points at the shooter; SwapBallsInShooter swaps its two balls.
class GameplaySwapTutorial : public GameplayTutorial {
public:
    void Begin() override;
    void SwapBallsInShooter();
    bool RunOperation(const std::string& name, bool flag) override;
};

// Points halfway between two balls of the first chain; ShootBallFromShooter shoots there.
class GameplayShooterTutorial : public GameplayTutorial {
public:
    int firstBallIndex = 0;
    int secondBallIndex = 1;
    void Configure(const TutorialFile& file) override;
    void Begin() override;
    virtual void ShootBallFromShooter();
    bool RunOperation(const std::string& name, bool flag) override;

protected:
    engine::Vector3 target_{0, 0, 0};
};

// The shooter tutorial that also makes a "stop" power-up.
class GameplayPowerUpTutorial : public GameplayShooterTutorial {
public:
    void Begin() override;
};

// The shooter tutorial that also turns the (specialBallIndex + 1)-th entering ball into its special ball.
class GameplaySpecialBallTutorial : public GameplayShooterTutorial {
public:
    int specialBallIndex = 0;
    void Configure(const TutorialFile& file) override;
    void OnEnable() override;
    void OnDisable() override;
    void BallAdded(WBall* ball);
    virtual void ConvertBall(WBall&) {}

private:
    engine::Connection added_;
    int countdown_ = 0;
};

class GameplayCandyWrapTutorial : public GameplaySpecialBallTutorial {
public:
    void ConvertBall(WBall& ball) override;
};

class GameplayGummyTutorial : public GameplaySpecialBallTutorial {
public:
    void ConvertBall(WBall& ball) override;
};

// Points at a ball of a booster type (making one when none is on the paths); ShootBallFromShooter shoots it.
class GameplayPreLevelBoosterTutorial : public GameplayTutorial {
public:
    std::string ballType;  // the WBallType member
    engine::Ref<WBall> ball;
    void Configure(const TutorialFile& file) override;
    void Begin() override;
    void ShootBallFromShooter();
    bool RunOperation(const std::string& name, bool flag) override;

protected:
    // A ball of ballType on the paths; one is made when none is there (a booster ball from the stock).
    WBall* FindOrMakeBall();
};

// The pre-level booster tutorial that also wraps the balls around its target.
class GameplayColorMistTutorial : public GameplayPreLevelBoosterTutorial {
public:
    void Begin() override;
};

}  // namespace Tansy::Tutorials
