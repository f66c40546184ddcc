#pragma once
// The level's booster manager. Its kinds are the foundation's booster kinds, which the player record
// and the game settings table also key their booster rows by. Its static side, the stock change with its
// event, serves the pre-level popup, the booster bar and the purchase popups in any scene. In a level it
// sets up the ticked pre-level boosters once the opening roll-in has slowed, turns chain balls into
// booster balls, runs what a booster ball does when a shot reaches it and the three in-level effects
// (Smasher, Thunderbolt, Superstorm), and locks the booster bar while any effect runs.
//
// What the booster bar needs: UpdateBoosterAmount and OnBoosterAmountChanged for the stock,
// ActivateBooster to use one (it says whether the booster was used), IsBoosterBarUsable and
// OnBoosterBarToggled for the lock.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chain/WBallType.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "foundation/debug/ExtensionMethods.h"
#include "foundation/player/Booster.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

class WBall;

namespace Tansy::GameLogic {

// A ball for the length of one life: reads as null once the ball went back to its pool, even when the
// same object has been taken again for another place since.
class BallOfLife {
public:
    BallOfLife() = default;
    explicit BallOfLife(WBall* ball);
    WBall* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<WBall> ball_;
    int life_ = 0;
};

class BoosterManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<BoosterManager> {
public:
    using Booster = GameLogic::Booster;
    enum class BoosterType : int32_t { PreLevel = 0, InGame = 1 };

    // Raised once the ticked pre-level boosters are in the chains (the gameplay tutorials may start then).
    using BoosterSetupHandler = engine::Event<>;
    static inline BoosterSetupHandler OnPreLevelBoostersSetup;
    // (booster, its new stock), raised after every stock change.
    using BoosterAmountChangeHandler = engine::Event<Booster, int>;
    static inline BoosterAmountChangeHandler OnBoosterAmountChanged;
    // The booster bar turns usable (true) or locked (false) as effects start and end.
    static inline engine::Event<bool> OnBoosterBarToggled;

    // The test a chain ball must pass to become a booster ball.
    using ConditionDelegate = std::function<bool(const WBall&)>;

    // ---- looks and effect templates (scene data) ----
    std::string bombBallSprite = "Sprites/Marks/mark_bomb";
    std::string bombFragmentSprite = "Sprites/Marks/mark_bomb_fragment";
    std::string rainbowBallSprite = "Sprites/Marks/mark_rainbow";
    std::string bombFragmentFX = "Prefabs/Boosters/BombFragmentFX";
    std::string bombFragmentTrail = "Prefabs/Boosters/BombFragmentTrail";
    std::string ranbowBallFxPrefab = "Prefabs/Boosters/RainbowBurst";
    std::string rainbowParticle = "Prefabs/Boosters/RainbowParticle";
    std::string colorMistBallPrefab = "Prefabs/Boosters/ColorMistCloud";
    std::string colorMistChangeHiglight = "Prefabs/Boosters/ColorMistHighlight";
    std::string smasherFX = "Prefabs/Boosters/SmasherFX";
    std::string vacuumFX = "Prefabs/Boosters/VacuumFX";
    std::string vacuumArrow = "Prefabs/Boosters/VacuumArrow";
    std::string mixerFX = "Prefabs/Boosters/MixerFX";

    // ---- running effects ----
    engine::Ref<engine::GameObject> currentVacuum;
    engine::Ref<engine::GameObject> currentMixer;
    engine::Ref<engine::GameObject> currentArrow;
    engine::Ref<engine::GameObject> thunderBoltGO;
    WBallType previousBallToShoot = WBallType::any;

    // Which in-level effects run; any true entry locks the booster bar.
    std::map<Booster, bool> boosterStates{
        {Booster::Smasher, false}, {Booster::Thunderbolt, false}, {Booster::Superstorm, false}, {Booster::Chakra, false}};
    // Balls already turned into booster balls or fragments in this level.
    std::vector<engine::Ref<WBall>> ballsToExclude;

    template <class V>
    void Fields(V& v) {
        v("bombBallSprite", bombBallSprite);
        v("bombFragmentSprite", bombFragmentSprite);
        v("rainbowBallSprite", rainbowBallSprite);
        v("bombFragmentFX", bombFragmentFX);
        v("bombFragmentTrail", bombFragmentTrail);
        v("ranbowBallFxPrefab", ranbowBallFxPrefab);
        v("rainbowParticle", rainbowParticle);
        v("colorMistBallPrefab", colorMistBallPrefab);
        v("colorMistChangeHiglight", colorMistChangeHiglight);
        v("smasherFX", smasherFX);
        v("vacuumFX", vacuumFX);
        v("vacuumArrow", vacuumArrow);
        v("mixerFX", mixerFX);
    }

    bool WantsUpdates() const override { return false; }
    void Start() override;
    void OnDisable() override;

    static BoosterType GetBoosterType(Booster booster) {
        return static_cast<int>(booster) >= 50 ? BoosterType::InGame : BoosterType::PreLevel;
    }

    // Adds amount (negative to take) to the player's stock, counts one used booster in the level for any
    // negative change, saves the record with its online copy and raises OnBoosterAmountChanged. Returns
    // the new stock.
    static int UpdateBoosterAmount(Booster booster, int amount);

    // Uses a booster: a pre-level kind turns a chain ball into its booster ball, an in-level kind starts
    // its effect. The stock pays one unless isTutorialLevel. Returns false, and takes nothing, when none
    // is in stock, there is nothing to act on (no ball qualifies) or the kind has no effect.
    bool ActivateBooster(Booster booster, bool isTutorialLevel);
    // The ticked pre-level boosters, once the opening roll-in has slowed.
    void SetupPreLevelBoosters();
    void SetBoosterState(Booster booster, bool state);
    bool IsBoosterBarUsable() const;
    bool IsRunning(Booster booster) const;

    // None on an ordinary level; on a booster's tutorial level, balls the shooter reaches with a straight shot.
    ConditionDelegate GetCondition(bool isTutorialLevel);
    // Turns a random qualifying ball of any path into boosterType; nullptr when none qualifies.
    WBall* ConvertRandomBallToBooster(WBallType boosterType, bool skipFX, const ConditionDelegate& condition);
    // A random ball of allBalls that is not excluded and passes condition (regular kinds when none).
    WBall* GetRandomValidBallExcluding(const std::vector<WBall*>& allBalls, const ConditionDelegate& condition);
    bool IsExcluded(const WBall& ball) const;
    void AddBoosterTypeFX(WBall& ball);
    // A new ball of ballType, with its booster look, right in front of nextTo (towards the hole) on path
    // pathIndex; nextTo's chain opens to take it. nullptr, and no ball taken, when nextTo is not in a
    // chain of that path. Nothing in the game calls it.
    WBall* InsertBallRandomly(WBallType ballType, int pathIndex, WBall& nextTo);

    // Draws the first numOfElForShuffle places uniformly (the whole list when it is longer).
    template <class T>
    static void KnuthShuffle(std::vector<T>& list, int numOfElForShuffle, WRandom& random) {
        for (int index = 0; index < static_cast<int>(list.size()) && index < numOfElForShuffle; ++index) {
            const int j = index + random.Next(static_cast<int>(list.size()) - index);
            std::swap(list[static_cast<size_t>(index)], list[static_cast<size_t>(j)]);
        }
    }

    void DeactivateBooster(Booster booster);
    // Cancels a loaded Thunderbolt (the chakra ball takes the shooter).
    void DeactivateAllBoosters();

    // ---- booster balls in the chains ----
    // A shot reached a booster ball: directHit when it touched it in flight, false when it landed next to it.
    void OnBoosterBallHit(WBallType boosterType, WBall& shooterBall, WBall& boosterBall, bool directHit);
    // The same effects, each started directly. Nothing in the game calls them.
    void OnBombBoosterHit(WBall& shooterBall, WBall& boosterBall, bool directHit) {
        OnBoosterBallHit(WBallType::ball_bomb, shooterBall, boosterBall, directHit);
    }
    void OnColorMistHit(WBall& shooterBall, WBall& boosterBall, bool directHit) {
        OnBoosterBallHit(WBallType::ball_color_mist, shooterBall, boosterBall, directHit);
    }
    void OnRainbowBombHit(WBall& shooterBall, WBall& boosterBall, bool directHit) {
        OnBoosterBallHit(WBallType::ball_rainbow, shooterBall, boosterBall, directHit);
    }

    // ---- in-level effects ----
    engine::Routine CreateSmasher();
    // The balls the Smasher crushes now: up to smasherBoosterBallDestroyCount nearest the hole of the last
    // path that has balls, without the ones no sweep may take.
    static std::vector<WBall*> SmasherTargets();
    void CreateVacuum();
    // The loaded Thunderbolt was fired.
    void StartVacuum();
    // The fire ball left the screen at position, flying at rotation degrees.
    void ContinueVacuum(engine::Vector3 position, float rotation);
    void DestroyVacuum();
    engine::Routine CreateMixer();
    // The balls the Superstorm takes from these (all balls of all paths in path order).
    static std::vector<WBall*> SuperstormPicks(std::vector<WBall*> balls, WRandom& random);
    void DestroyMixer();

    // The ticked kinds of the pre-level popup, by value.
    static Booster PreLevelKind(int index) { return static_cast<Booster>(index); }
    static WBallType BallKindOf(Booster booster);

private:
    engine::Routine BombHit(BallOfLife boosterBall);
    engine::Routine ColorMistHit(WBallType typeToChangeTo, BallOfLife boosterBall);
    engine::Routine RainbowHit(BallOfLife boosterBall, std::vector<BallOfLife> targets);
    engine::Routine FragmentTrail(BallOfLife fragment, engine::Vector3 from);
    engine::Routine RainbowParticleFlight(BallOfLife target, engine::Vector3 from, float time);
    // A shot that touched a booster ball in flight goes back to its pool.
    static void ReturnShot(WBall& shot);
    // Booster balls whose effect runs; a second shot at one does nothing.
    std::vector<BallOfLife> actingBoosterBalls_;
    bool IsActing(const WBall& ball) const;
    void DoneActing(const WBall* ball);
    engine::Routine VacuumAfterScreenEnd();
    // Development: the booster named by the setting "dev.booster" is used "dev.boosterDelay" seconds
    // after the roll-in, free; a booster ball kind is hit at once by the shooter's ball, a loaded
    // Thunderbolt is fired at the middle of the chains 1.2 s later.
    engine::Routine DevelopmentBooster(Booster booster, float delay);
    engine::Routine FakeBallToMixer(engine::Ref<engine::GameObject> fake, engine::Vector3 target, float speed);
    engine::GameObject* Spawn(const std::string& path, engine::Vector3 position, engine::Transform* parent = nullptr);

    engine::Connection ballsEntered_;
    ConditionDelegate tutorialCondition_;
    WRandom random_;
};

ENGINE_ENUM_NAMES(BoosterManager::BoosterType, PreLevel, InGame)

}  // namespace Tansy::GameLogic
