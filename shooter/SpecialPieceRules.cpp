/*
 * Stateless helpers that put the level's clocks, flags and random draws behind plain functions for
 * the special pieces. Clock and count reads go through the WMain instance and fall back to 0
 * without one. The draws advance the generator the caller passes in, so the order of calls decides
 * what a seed replays.
 */
#include "shooter/SpecialPieceRules.h"

#include <cmath>

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WGameSettings.h"
#include "chain/WGap.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "foundation/scenes/LevelRandom.h"
#include "level_flow/WLevelTimer.h"

namespace SpecialPieceRules {

Generator NewGenerator(std::string_view name, int index) { return Generator(Tansy::LevelRandom::SeedFor(name, index)); }

float U(Generator& g, float a, float b) {
    const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(g);
    // Some standard libraries can round a float draw up to 1; turning that into 0 keeps r below 1.
    return a + (b - a) * (r >= 1.0f ? 0.0f : r);
}

int IntRange(Generator& g, int a, int b) {
    // An empty range returns without drawing, so the generator does not advance.
    if (b <= a) return a;
    // The distribution includes both ends, hence b - 1: a = 0 and b = 3 give 0, 1 or 2.
    return std::uniform_int_distribution<int>(a, b - 1)(g);
}

float RangeInclusive(Generator& g, float a, float b) {
    if (b <= a) return a;
    // The distribution leaves out its upper end, so the next float above b is passed to let b
    // itself come up.
    return std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.0f))(g);
}

const WLevel* Level() { return Tansy::Data::GameData::CurrentLevel.get(); }

namespace {
const WLevelTimer* Timer() {
    WMain* main = WMain::Instance();
    return main ? &main->TimerInstance() : nullptr;
}
}  // namespace

float LevelTime() {
    const WLevelTimer* t = Timer();
    return t ? t->Time() : 0.0f;
}

float ForwardTime() {
    const WLevelTimer* t = Timer();
    return t ? t->TimeFORWARD() : 0.0f;
}

float QuotaTime() {
    const WLevelTimer* t = Timer();
    return t ? t->TimeFORWARD() + t->TimeSLOW() : 0.0f;
}

bool GamePaused() { return WMain::isGamePaused; }

// The flag is one static, not stored per ball, so the answer fits only the ball being offered now.
bool CreatedBallIsPredefined(const WBall& /*ball*/) { return WLevelPath::createdBallIsPredefined; }

bool HasReversedBalls(const WBall& /*ball*/) { return WLevelPath::hasReversedBalls; }

int BallsCreated() {
    WMain* main = WMain::Instance();
    return main ? main->ballsCreated : 0;
}

void Destroyed::Add(const WBall& ball) {
    count += 1;
    positionSum += ball.Position();
}

void Report(const Destroyed& destroyed) { WRechainer::SomethingDestroyed(0, destroyed.count, 0, destroyed.positionSum); }

engine::Vector3 ShooterBallPosition() {
    IShooter* shooter = WLevelServices::Shooter();
    if (!shooter) return {};
    if (WBall* loaded = shooter->CurrentBallToShoot()) return loaded->Position();
    return shooter->Position();
}

void GapBonusCheck(engine::Vector3 flyingBallPosition) {
    WGap::PopupateGaps();
    WGap::CheckGapNew(flyingBallPosition, ShooterBallPosition());
}

bool IsParked(const WBall& ball) {
    return ball.InPool || ball.Position() == WGameSettings::positionOfDeadBalls;
}

}  // namespace SpecialPieceRules
