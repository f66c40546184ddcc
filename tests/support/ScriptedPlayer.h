#pragma once
// A level played headless by script: ScriptedLevel builds the level scene of a level file (main loop,
// rules, special pieces, paths, shooter) with a HUD whose clock follows the frames, and ScriptedPlayer
// plays it as a careful player would: each shot aims at a chain ball of the loaded colour that it can
// reach, best one that already has a neighbour of that colour, swapping first when only the next ball
// would make such a pair; a nut's shell, a candy wrap and a standing boss are shot at when the loaded
// colour has no pair, a ball of a colour that is nowhere in reach goes to the back of a chain, and the
// stone's ball (which clears all round where it lands) goes to the front, nearest the hole.
// By default its aim is exact and it fires as soon as the shooter lets it; a person-like aim (a seeded
// angular error on each shot and a pause before each shot) plays more as a person does.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "chain/WLevelServices.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

class WBall;
class WMain;
class WShooter;

namespace tansy::test {

class ScriptedPlayer {
public:
    // Off: the player never shoots (the chains roll into the hole).
    bool shoots = true;
    // Off: the player never swaps its two balls.
    bool swaps = true;
    int shotsFired = 0;
    int swapsMade = 0;

    // A person's aim, off by default (0: the exact aim, fired at once). Each shot leaves off the aimed
    // line by an angle drawn from a normal spread of aimErrorDegrees (its standard deviation), and at
    // least reactionSeconds of game time pass from one shot to the next.
    float aimErrorDegrees = 0;
    float reactionSeconds = 0;
    // Seeds the aim's own draws (the game's random numbers stay as they are).
    void SeedAim(uint32_t seed) { aimRandom_.seed(seed); }

    // Called once a frame, after the frame has run: aims and fires when the shooter may fire.
    void Act(WShooter& shooter);
    // The ball a shot of the loaded kind should go for, or null; paired: it has a neighbour of that colour.
    static WBall* ChooseTarget(const WShooter& shooter, WBallType kind, bool* paired = nullptr);
    // A nut or a wrapped ball on a path the shooter can reach, or null.
    static WBall* ChooseNut(const WShooter& shooter);
    // The reachable chain ball farthest from a hole, or null.
    static WBall* ChooseRear(const WShooter& shooter);
    // The reachable chain ball nearest a hole, or null (where the stone's ball goes).
    static WBall* ChooseFront(const WShooter& shooter);

private:
    // The ball that was loaded when the last swap was asked for (one swap per shot), and the frames left
    // to wait for the swap's clip.
    const WBall* swappedFrom_ = nullptr;
    int swapWait_ = 0;
    // Game seconds since the last shot (the person-like pause).
    float sinceShot_ = 0;
    std::mt19937 aimRandom_{1};
    // The person-like error of one shot, in degrees.
    float AimError();
};

class ScriptedLevel {
public:
    class ClockHud;
    class Results;

    ScriptedLevel();
    ~ScriptedLevel();

    // Builds the level scene of the level file (from folder + "level" + index + ".json" when folder is
    // given); false when the level or its path file cannot be read.
    bool Build(int levelIndex, const std::string& folder = "");
    // One frame of 1/60 s on the given clock, then the player's turn.
    void Frame(engine::ManualClock& clock);
    // Frames until the level has ended and settled, or until maxSeconds of play.
    void PlayUntilEnd(engine::ManualClock& clock, float maxSeconds);

    bool Won() const;
    bool Lost() const;
    float PlayedSeconds() const { return played_; }
    // The balls the paths have fed so far, and the main loop's level time when the level ended (-1 while
    // it runs).
    int BallsFed() const { return ballsFed_; }
    float EndedAt() const { return endedAt_; }

    ScriptedPlayer player;
    WMain* main = nullptr;
    WShooter* shooter = nullptr;

private:
    void BuildPathsIfMissing();
    ClockHud* hud_ = nullptr;
    std::unique_ptr<Results> results_;
    bool pathsBuilt_ = false;
    float played_ = 0;
    int ballsFed_ = 0;
    float endedAt_ = -1;
    engine::Connection ballAdded_;
};

// One round of a shipped level played from a fresh engine, as a player's first try of it would start:
// its own clock at 0, the game's random numbers seeded with the round's seed (and the aim's own draws
// too), the player's aim as given. The level table and the level tests play the same round for the same
// seed and aim, whatever ran before it in the process. The engine must not be running a scene.
struct RoundSettings {
    int level = 1;
    uint32_t seed = 1;
    float aimErrorDegrees = 0;
    float reactionSeconds = 0;
    // Game seconds a round may last before it counts as unfinished.
    float maxSeconds = 600;
};
struct RoundResult {
    bool built = false;
    bool won = false;
    bool lost = false;
    int shots = 0;
    float seconds = 0;
    // The balls the paths fed and the main loop's level time at the end (-1: unfinished).
    int ballsFed = 0;
    float endedAt = -1;
};
RoundResult PlayFreshRound(const RoundSettings& settings);

// One round in one line, the same from the test driver and from the game's --autoplay, so two rounds
// can be compared: "round: level 12 seed 3 attempt 1: won, 41 shots, 133 balls fed, ended at 61.43 s".
std::string RoundLine(int level, uint64_t seed, int attempt, const RoundResult& round);

// Clears what a played level leaves behind: the world's objects, the ball pool, the chains' effects, the
// detaching manager and the level's statics, so the next level starts as from a fresh scene.
void ClearPlayedLevel();

}  // namespace tansy::test
