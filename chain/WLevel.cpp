/*
 * Turns a level's JSON text into a WLevel whose numbers lie within fixed bounds. LoadLevel fetches
 * the text from the game's resources or from a file under an override path, and both routes end in
 * ParseLevel, which parses, fills the fields and then clamps them. Text that can't be read or is
 * not a JSON object yields null, while a single bad value is logged and the level is kept.
 * UnplayableReason is a separate question for the caller: loading does not ask it, so a level that
 * loaded may still be unfit to play.
 */
#include "chain/WLevel.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::string WLevel::ResourcePath(int levelIndex) { return levelsJSONpath + std::to_string(levelIndex); }

// The source is used just for messages, so errors name the file they came from.
std::shared_ptr<WLevel> WLevel::ParseLevel(const std::string& text, const std::string& source) {
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json) {
        engine::Log::Error("level file {} does not parse: {}", source, error);
        return nullptr;
    }
    if (!json->is_object()) {
        engine::Log::Error("level file {} is not a JSON object", source);
        return nullptr;
    }
    auto level = std::make_shared<WLevel>();
    engine::ReadContext ctx;
    ctx.source = source;
    engine::FromJson(*json, *level, ctx);
    // A bad value spoils only its own key, which keeps its default; the rest of the level still plays.
    for (const auto& e : ctx.errors) engine::Log::Error("level file value ignored: {}", e);
    // Has to come after the fields are filled, as it corrects them in place. Defaults kept for
    // missing or bad keys pass through the same bounds.
    level->ClampToRanges(source);
    return level;
}

namespace {
// Generous bounds: every shipped level sits well inside them, and inside them nothing overflows.
constexpr int kMaxPathSpeed = 500;     // path steps per tick; a ball is 640 steps long
constexpr int kMaxShotSpeed = 100;     // the shot flies 2.6 x this many world units a second
constexpr int kMaxSeconds = 3600;
constexpr int kMaxCount = 1000;        // pieces, balls, dragonflies, boss health

// Value and bounds share one type parameter, so float fields need float bounds such as 0.f, or the
// call does not compile.
template <class T>
void Clamp(T& value, T low, T high, const char* key, const std::string& source) {
    // NaN is caught first because it compares false with both bounds and std::clamp would hand it
    // back unchanged. Replaced by low, it then differs from the value below and is logged like any
    // other correction.
    T clamped = std::isnan(static_cast<double>(value)) ? low : std::clamp(value, low, high);
    if (clamped == value) return;
    engine::Log::Error("level file {}: {} {} is outside {} to {}; using {}", source, key, value, low, high, clamped);
    value = clamped;
}

// Corrects each element where it stands, so the list keeps its length and order. An empty list
// stays empty and is not an error here.
template <class T>
void ClampEach(std::vector<T>& values, T low, T high, const char* key, const std::string& source) {
    for (auto& v : values) Clamp(v, low, high, key, source);
}
}  // namespace

void WLevel::ClampToRanges(const std::string& source) {
    const auto& s = source;
    Clamp(numberOfBallOnStartInit, 0, kMaxCount, "numberOfBallOnStartInit", s);
    Clamp(timeForInsertingBalls, 0, kMaxSeconds, "timeForInsertingBalls", s);
    Clamp(speedOfBallShot, 0, kMaxShotSpeed, "speedOfBallShot", s);
    Clamp(speedOfBallInPath, 0, kMaxPathSpeed, "speedOfBallInPath", s);
    // The lower bound is 1, not 0 as for the counts, so a run of one colour has at least one ball.
    ClampEach(randomesFactorForBallsInPath, 1, maxColourRun, "randomesFactorForBallsInPath", s);
    // The binding is by reference, so the clamped times are written into the map itself; a copy
    // would lose them.
    for (auto& [name, times] : powerUpArray) ClampEach(times, 0.f, float(kMaxSeconds), "powerUpArray", s);
    for (auto& [kind, count] : levelRequirements) Clamp(count, 0, kMaxCount, "levelRequirements", s);
    Clamp(timeToCompleteLevel, 0.f, float(kMaxSeconds), "timeToCompleteLevel", s);
    Clamp(dragonflyToCollect, 0, kMaxCount, "dragonflyToCollect", s);
    // The loop goes over pointers so that the level's own fields are corrected. These fields share
    // one label, so the log gives the bad value but not which of them held it.
    for (auto* percent : {&candyWrapPercent, &fireflyAverageShow, &mineAverageShow, &skullAverageShow,
                          &gummyAverageShow, &pearlAverageShow, &percentageForStartingSpeedUp,
                          &percentageForEndingSpeedUp, &SwapColorBallPercentage, &fireworkPercent,
                          &chakraPerBallIncrease})
        Clamp(*percent, 0.f, 100.f, "a percentage", s);
    ClampEach(freezeAveragePercents, 0.f, 100.f, "freezeAveragePercents", s);
    ClampEach(flowerAppearanceTimeInLevel, 0.f, float(kMaxSeconds), "flowerAppearanceTimeInLevel", s);
    Clamp(specialArenaItemCount, 0, kMaxCount, "specialArenaItemCount", s);
    Clamp(zozidirJumpTime, 0, kMaxSeconds, "zozidirJumpTime", s);
    ClampEach(zozidirHealth, 0, kMaxCount, "zozidirHealth", s);
    for (auto* seconds : {&SnowBallHoleAverage, &GummyHoleAverage, &SwapColorAverageChange})
        Clamp(*seconds, 0.f, float(kMaxSeconds), "a mean time", s);
    Clamp(SnowBallHoleLevel, 0, kMaxCount, "SnowBallHoleLevel", s);
    Clamp(levelDifficulty, 0, 4, "levelDifficulty", s);
    for (auto* count : {&stoneCount, &gemCount, &lavaCount, &ingredientCount})
        Clamp(*count, 0, kMaxCount, "a piece count", s);
    Clamp(ingredientsEnteringUntil, 0, 100, "ingredientsEnteringUntil", s);
}

// Returns an empty string for a playable level, otherwise the end of a sentence that tells why
// not. After clamping, a negative entering time has already become 0, which the first test catches
// as well.
std::string WLevel::UnplayableReason() const {
    // These goals end once the entering is over and the paths are empty: with no entering time the
    // level would be won before a ball rolled in.
    if ((levelType == LevelType::DESTROY_ALL || levelType == LevelType::DRAGONFLY) && timeForInsertingBalls <= 0)
        return "its balls never enter (timeForInsertingBalls is " + std::to_string(timeForInsertingBalls) + ")";
    // A boss level without its boss's lists has no boss to beat.
    if (levelType == LevelType::ZOZIDIR && (zozidirHealth.empty() || zozidirPositionUsed.empty()))
        return "it is a boss level without zozidirHealth or zozidirPositionUsed";
    return {};
}

// An override path is a plain prefix, so a folder needs its closing slash: "levels/" with level 12
// opens "levels/12.json". It replaces the resources entirely: if that file is missing, the result
// is null and the built-in level is not tried.
std::shared_ptr<WLevel> WLevel::LoadLevel(int levelIndex, const std::string& pathOverride) {
    if (pathOverride.empty()) {
        std::string path = ResourcePath(levelIndex);
        auto text = engine::Resources::LoadText(path);
        if (!text) {
            engine::Log::Error("level file {} is missing or unreadable", path);
            return nullptr;
        }
        return ParseLevel(*text, path);
    }
    std::string file = pathOverride + std::to_string(levelIndex) + ".json";
    // Binary mode passes the bytes on as they are, without translating line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("level file {} cannot be read", file);
        return nullptr;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Tells a read error partway from a normal end of file, so half a file is not passed on as a
    // level. An empty file gets past this test and fails in ParseLevel, as empty text is not valid
    // JSON.
    if (in.bad()) {
        engine::Log::Error("level file {} cannot be read", file);
        return nullptr;
    }
    return ParseLevel(buffer.str(), file);
}
