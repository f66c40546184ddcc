#pragma once
// What the shot, match, re-chaining and end-of-level rules hand to the level's other pieces: the strike
// bonus, booster balls and special shots, mines, skulls, pearls and fireflies, the HUD's destruction
// reports and bonus coins, pop effects, sounds and the level-complete popup.
// Each owner registers its side when it starts; an absent service is skipped, so the rules work with
// nothing else in the level.

#include <functional>
#include <string>

#include "chain/WBallType.h"
#include "engine/core/Math.h"

class WBall;
class WChain;
class WChainOfChains;

class IChainEffects {
public:
    virtual ~IChainEffects() = default;
    // ---- strike bonus ----
    virtual void IncrementStrikeBonus(engine::Vector3 position) = 0;
    virtual void CheckShouldResetStrikeBonus() = 0;
    virtual void SetSomethingDestroyedSB() = 0;
    // ---- booster balls and special shots ----
    virtual void OnBoosterBallHit(int boosterType, WBall& shooterBall, WBall& boosterBall, bool directHit) = 0;
    // The visual part of a special shot's hit (colour bomb, fire ball, chakra ball, thunderbolt); hit is the
    // chain ball that was reached.
    virtual void PlayShotEffect(WBall& shot, WBall& hit) = 0;
    // ---- special pieces ----
    virtual void ExplodeMine(WBall& shot, WBall& mine) = 0;
    virtual void CheckSkullAndMine(WChainOfChains& chains, WChain& chain, bool addingAfter) = 0;
    // The effect of a mine or skull leaving its path.
    virtual void DestroyPiece(WBall& piece) = 0;
    virtual void FireflyDestroyingBall(WBall& ball) = 0;
    virtual void FixPearlTypes(WChainOfChains& chains) = 0;
    // ---- reports, statistics, effects ----
    // kind: 0 match of three, 1 special piece, 2 booster; position: the average of the balls' positions.
    virtual void ReportDestroyed(int kind, int count, engine::Vector3 position) = 0;
    virtual void PlayPopEffect(engine::Vector3 position, WBallType type) = 0;
    virtual void PlaySound(const std::string& name) = 0;
    // ---- pools ----
    // A ball goes back to its pool: what boosters and special shots put on it goes with it.
    virtual void StripBall(WBall& /*ball*/) {}
};

// The level HUD's side of the end-of-level bonus.
class IBonusHud {
public:
    virtual ~IBonusHud() = default;
    virtual void PlayHideGameUI(bool withDelay) = 0;
    // Shows or hides the skip button; onClick is called when the player presses it.
    virtual void ShowSkipButton(bool show, std::function<void()> onClick) = 0;
    virtual void ShowGoldCounter() = 0;
    virtual void CreateBonusText(engine::Vector3 screenPosition, int points) = 0;
    virtual void DestroyBonusLabels() = 0;
    virtual void SetGoldText(int gold) = 0;
    virtual int GoldAmount() const = 0;
};

// The popup framework as the level's end uses it.
class ILevelPopups {
public:
    virtual ~ILevelPopups() = default;
    virtual void ShowPopupOver(const std::string& popupType, engine::Vector3 shooterPosition, int levelBonus) = 0;
};

class WChainEffects {
public:
    static IChainEffects* Effects() { return effects_; }
    static IBonusHud* BonusHud() { return bonusHud_; }
    static ILevelPopups* Popups() { return popups_; }
    static void SetEffects(IChainEffects* s) { effects_ = s; }
    static void SetBonusHud(IBonusHud* s) { bonusHud_ = s; }
    static void SetPopups(ILevelPopups* s) { popups_ = s; }
    static void ClearAll() {
        effects_ = nullptr;
        bonusHud_ = nullptr;
        popups_ = nullptr;
    }

private:
    static inline IChainEffects* effects_ = nullptr;
    static inline IBonusHud* bonusHud_ = nullptr;
    static inline ILevelPopups* popups_ = nullptr;
};
