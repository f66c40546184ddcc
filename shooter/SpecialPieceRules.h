#pragma once
// What the special-piece families share: the level clocks they time themselves by, the feed's flags of a
// new ball, the uniform draws of their own generators, the report of what they destroy outside a match
// and the gap-bonus check of a piece set off by the player's shot.

#include <random>
#include <string_view>

#include "engine/core/Math.h"

class WBall;
class WLevel;

namespace SpecialPieceRules {

using Generator = std::mt19937;

// A family's own generator, seeded by its name (and index) from the level's seed, so a level seed replays
// alike whatever was made before.
Generator NewGenerator(std::string_view name, int index = 0);
// a + (b - a) * r with r uniform in [0, 1).
float U(Generator& g, float a, float b);
// Uniform integer in [a, b); a for an empty range.
int IntRange(Generator& g, int a, int b);
// Uniform in [a, b], both ends included.
float RangeInclusive(Generator& g, float a, float b);

// The level being played, or null.
const WLevel* Level();
// The level timer's counts (0 without a main loop): the level clock, seconds of forward flow, and the
// quota clock of the detachable pieces and dragonflies (forward seconds plus half the slow ones).
float LevelTime();
float ForwardTime();
float QuotaTime();
bool GamePaused();

// The feed's flags for the ball it is offering.
bool CreatedBallIsPredefined(const WBall& ball);
bool HasReversedBalls(const WBall& ball);
int BallsCreated();

// Balls a piece destroyed itself, summed as the re-chaining wants them.
struct Destroyed {
    int count = 0;
    engine::Vector3 positionSum;
    void Add(const WBall& ball);
};
// Reports a destruction outside a match to the re-chaining (special = count; without counts when 0).
void Report(const Destroyed& destroyed);
// The gap bonus of a shot that set a piece off: gaps measured now, then the shot's flight tested.
void GapBonusCheck(engine::Vector3 flyingBallPosition);
// The shooter's loaded ball's position, or the shooter's own when it holds none.
engine::Vector3 ShooterBallPosition();
// Whether a ball has gone back to its pool (it waits at the dead balls' place).
bool IsParked(const WBall& ball);

}  // namespace SpecialPieceRules
