#pragma once
// A level as its level file describes it: goal, colours, speeds, timings and the settings of its special
// pieces. The file's keys are the field names; keys the file lacks keep their defaults and keys the record
// does not know are ignored.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chain/CookbookLevelService.h"
#include "chain/WBallType.h"
#include "engine/core/Enum.h"

// DRAGONFLY levels are read and their goal is checked, but the feed never gives a ball a dragonfly, so
// such a level could never be won: no shipped level is of that type.
enum class LevelType : int32_t { NONE = 0, DESTROY_ALL = 1, TIMED = 2, DRAGONFLY = 3, ZOZIDIR = 4, COLLECT = 5 };
ENGINE_ENUM_NAMES(LevelType, NONE, DESTROY_ALL, TIMED, DRAGONFLY, ZOZIDIR, COLLECT)

class WLevel {
public:
    static constexpr const char* levelsJSONpath = "Game/LevelsJSON/level";

    std::string levelName;
    std::vector<std::string> levelDescription;
    LevelType levelType = LevelType::NONE;
    bool hardLevel = false;
    int levelIndex = 0;
    int pathIndex = 0;
    int backgroundIndex = 0;
    int addonIndex = 0;
    int numberOfBallOnStartInit = 0;
    int timeForInsertingBalls = 0;
    int speedOfBallShot = 0;
    int numberOfMoves = 0;
    std::vector<WBallType> typeOfballs;
    std::vector<int> randomesFactorForBallsInPath;
    // "reverse", "slow", "stop", "plus5" -> [earliest second, latest second, duration]
    std::map<std::string, std::vector<float>> powerUpArray;
    // Written with the ball kinds' member names ("red": 20).
    std::map<WBallType, int> levelRequirements;
    float timeToCompleteLevel = 0;
    int speedOfBallInPath = 0;
    float candyWrapPercent = 0;
    std::vector<float> freezeAveragePercents;
    int dragonflyToCollect = 0;
    float fireflyAverageShow = 0;
    float mineAverageShow = 0;
    float skullAverageShow = 0;
    float gummyAverageShow = 0;
    float pearlAverageShow = 0;
    std::vector<float> flowerAppearanceTimeInLevel;
    int specialArenaItemCount = 0;
    int zozidirJumpTime = 0;
    std::vector<int> zozidirHealth;
    std::vector<bool> zozidirPositionUsed;
    bool zozidirJumpOnEveryHit = false;
    float percentageForStartingSpeedUp = 0;
    float percentageForEndingSpeedUp = 0;
    float SnowBallHoleAverage = 0;
    int SnowBallHoleLevel = 0;
    float GummyHoleAverage = 0;
    float SwapColorAverageChange = 0;
    float SwapColorBallPercentage = 0;
    int levelDifficulty = 0;
    int stoneCount = 0;
    int gemCount = 0;
    int lavaCount = 0;
    Tansy::Cookbook::IngredientBehavior ingredientBehavior = Tansy::Cookbook::IngredientBehavior::None;
    int ingredientCount = 0;
    int ingredientsEnteringUntil = 0;
    float chakraPerBallIncrease = 0;
    WBallType ingredientType = WBallType::any;
    float fireworkPercent = 0;

    template <class V>
    void Fields(V& v) {
        v("levelName", levelName);
        v("levelDescription", levelDescription);
        v("levelType", levelType);
        v("hardLevel", hardLevel);
        v("levelIndex", levelIndex);
        v("pathIndex", pathIndex);
        v("backgroundIndex", backgroundIndex);
        v("addonIndex", addonIndex);
        v("numberOfBallOnStartInit", numberOfBallOnStartInit);
        v("timeForInsertingBalls", timeForInsertingBalls);
        v("speedOfBallShot", speedOfBallShot);
        v("numberOfMoves", numberOfMoves);
        v("typeOfballs", typeOfballs);
        v("randomesFactorForBallsInPath", randomesFactorForBallsInPath);
        v("powerUpArray", powerUpArray);
        v("levelRequirements", levelRequirements);
        v("timeToCompleteLevel", timeToCompleteLevel);
        v("speedOfBallInPath", speedOfBallInPath);
        v("candyWrapPercent", candyWrapPercent);
        v("freezeAveragePercents", freezeAveragePercents);
        v("dragonflyToCollect", dragonflyToCollect);
        v("fireflyAverageShow", fireflyAverageShow);
        v("mineAverageShow", mineAverageShow);
        v("skullAverageShow", skullAverageShow);
        v("gummyAverageShow", gummyAverageShow);
        v("pearlAverageShow", pearlAverageShow);
        v("flowerAppearanceTimeInLevel", flowerAppearanceTimeInLevel);
        v("specialArenaItemCount", specialArenaItemCount);
        v("zozidirJumpTime", zozidirJumpTime);
        v("zozidirHealth", zozidirHealth);
        v("zozidirPositionUsed", zozidirPositionUsed);
        v("zozidirJumpOnEveryHit", zozidirJumpOnEveryHit);
        v("percentageForStartingSpeedUp", percentageForStartingSpeedUp);
        v("percentageForEndingSpeedUp", percentageForEndingSpeedUp);
        v("SnowBallHoleAverage", SnowBallHoleAverage);
        v("SnowBallHoleLevel", SnowBallHoleLevel);
        v("GummyHoleAverage", GummyHoleAverage);
        v("SwapColorAverageChange", SwapColorAverageChange);
        v("SwapColorBallPercentage", SwapColorBallPercentage);
        v("levelDifficulty", levelDifficulty);
        v("stoneCount", stoneCount);
        v("gemCount", gemCount);
        v("lavaCount", lavaCount);
        v("ingredientBehavior", ingredientBehavior);
        v("ingredientCount", ingredientCount);
        v("ingredientsEnteringUntil", ingredientsEnteringUntil);
        v("chakraPerBallIncrease", chakraPerBallIncrease);
        v("ingredientType", ingredientType);
        v("fireworkPercent", fireworkPercent);
    }

    // The game path of a level's file: the prefix and the number without leading zeros.
    static std::string ResourcePath(int levelIndex);

    // Loads a level's file: from the resources when pathOverride is empty, else the file named
    // pathOverride + number + ".json". nullptr when the text cannot be read or is not a JSON object; a key
    // with a value of the wrong type is logged and keeps its default.
    static std::shared_ptr<WLevel> LoadLevel(int levelIndex, const std::string& pathOverride = "");
    // Parses a level text; source names it in messages. Values outside their ranges are logged and
    // clamped (ClampToRanges).
    static std::shared_ptr<WLevel> ParseLevel(const std::string& text, const std::string& source);

    // Longest colour run a level may ask for: the feed's run table is this long at most.
    static constexpr int maxColourRun = 64;
    // Brings every value into its range (speeds, times, counts, percentages, run lengths), logging each
    // change with source; a file's mistake must not overflow the speed table or allocate without bound.
    void ClampToRanges(const std::string& source);
    // Why the level cannot be played as it stands, or "" when it can.
    std::string UnplayableReason() const;
};
