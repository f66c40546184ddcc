/*
 * Gathers the game's fixed numbers as static members, so they are read through the class name and
 * no object is needed. Short tables are written in place, and the longer ones are filled by the
 * private Make functions when the statics are initialised. Tables keyed by level, day or booster
 * are const maps, which have no operator[], so a reader uses find or at and must allow for a
 * missing key. The constexpr values can also be used in constant expressions. Some entries depend
 * on code elsewhere: the gap bonus keys have to be spelled exactly as WGap builds them.
 */
#pragma once
// The game's compiled-in table of tunables: booster unlock levels, prices and packs, continue and
// speed-up prices, strike bonus steps, the first balls of the tutorial levels and the engine's values.
// Nothing here changes at run time except the pre-level booster choices.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chain/WBallType.h"
#include "engine/core/Math.h"
#include "foundation/player/Booster.h"
#include "foundation/rewards/Reward.h"

// BoosterUnlockLevels is a reference, a second name for the table in the player code, so unlock
// levels are edited there and not here.
class WGameSettings {
    // The longer tables, built once (declared first: the initialisers below call them).
    static std::map<int, std::vector<std::vector<WBallType>>> MakePredefinedFirstEnteringBalls();
    // Unlike the entering balls, these are not divided by path: a level has one list.
    static std::map<int, std::vector<WBallType>> MakePredefinedFirstShooterBalls();
    static std::vector<int> MakeMapLevelParts();
    static std::map<int, std::vector<Tansy::Reward>> MakeDailyRewardsList();

public:
    using Booster = Tansy::GameLogic::Booster;

    // ---- boosters ----
    static inline const std::map<Booster, int>& BoosterUnlockLevels = Tansy::GameLogic::BoosterUnlockLevels;
    // Prices, pack amounts and text keys cover the same six boosters. A new booster needs a row in
    // each of the three, because a const map can't make up a default for a key it lacks.
    static inline const std::map<Booster, int> BoosterPrices{
        {Booster::Bomb, 900},     {Booster::ColorBomb, 1200},   {Booster::ColorMist, 1900},
        {Booster::Smasher, 1900}, {Booster::Thunderbolt, 2900}, {Booster::Superstorm, 3800}};
    static inline const std::map<Booster, int> BoosterPackAmounts{
        {Booster::Bomb, 3},    {Booster::ColorBomb, 3},   {Booster::ColorMist, 3},
        {Booster::Smasher, 3}, {Booster::Thunderbolt, 3}, {Booster::Superstorm, 3}};
    // The values are text keys, not display text. They can't be derived from the enumerator's
    // name: ColorBomb uses booster_rainbow.
    static inline const std::map<Booster, std::string> BoosterLocalizedNames{
        {Booster::Bomb, "booster_bomb"},           {Booster::ColorBomb, "booster_rainbow"},
        {Booster::ColorMist, "booster_color_mist"}, {Booster::Smasher, "booster_smasher"},
        {Booster::Thunderbolt, "booster_thunderbolt"}, {Booster::Superstorm, "booster_superstorm"}};

    // The pre-level boosters switched on in the pre-level popup, by booster value (Bomb, ColorMist,
    // ColorBomb).
    static inline std::array<bool, 3> ActivatedPreLevelBoosters{false, false, false};
    // The choices are static and so outlive a level. They stay switched on until this is called or
    // the flags are written again.
    static void ResetActivatedBoosters() { ActivatedPreLevelBoosters = {false, false, false}; }

    static inline int boosterAmountToAddAfterTutorial = 3;
    static inline int smasherBoosterBallDestroyCount = 15;
    static inline float bombFragmentExplosionRadius = 1.5f;
    static inline int colorMistHalfNumOfConvertedBalls = 4;
    // Seconds of the booster-free level clock.
    static inline float powerUpReverse = 6;
    static inline float powerUpSlow = 6;
    static inline float powerUpStop = 6;

    // ---- continue (rewind) offer ----
    static inline const std::vector<int> rewindCosts{900, 1200};
    static inline int rewindCostStaticIncrease = 600;
    static inline const std::map<int, std::vector<Booster>> boosterRewindRewards{
        {1, {Booster::Smasher}}, {2, {Booster::Smasher, Booster::Superstorm}}};

    // ---- cookbook speed-up: (remaining seconds, price) ----
    static inline const std::vector<std::pair<int, int>> speedupCosts{
        {300, 50},    {900, 50},     {1800, 100},   {2700, 150},   {3600, 200},
        {10800, 300}, {21600, 400},  {28800, 500},  {43200, 600},  {86400, 900}};

    // ---- daily rewards: day of the seven-day cycle -> its rewards ----
    static inline const std::map<int, std::vector<Tansy::Reward>> DailyRewardsList = MakeDailyRewardsList();

    // ---- strike bonus ----
    struct StrikeBonus {
        int count = 0;  // strikes needed
        int bonusPoints = 0;
        std::string label;  // text key
    };
    // Steps are in rising order of count, and their points rise with them. The size is part of the
    // type, so a fourth step means changing the 3 as well.
    static inline const std::array<StrikeBonus, 3> strikeBonus{
        StrikeBonus{5, 500, "great"}, StrikeBonus{10, 1000, "amazing"}, StrikeBonus{15, 5000, "incredible"}};

    // ---- first balls of the tutorial levels ----
    // level -> per path, the kinds of the first balls entering, in order.
    static inline const std::map<int, std::vector<std::vector<WBallType>>> predefinedFirstEnteringBalls =
        MakePredefinedFirstEnteringBalls();
    // level -> the shooter's first colours, in order.
    static inline const std::map<int, std::vector<WBallType>> predefinedFirstShooterBalls =
        MakePredefinedFirstShooterBalls();

    // ---- engine values ----
    static inline const engine::Vector3 positionOfDeadBalls{1000, 1000, 1000};
    // Rounded gap size, as text -> bonus for a shot through the gap.
    static inline const std::map<std::string, int> gapValuesAndSize{
        {"1.5", 10020}, {"2", 8220}, {"3", 7020}, {"4", 5820}, {"5", 4620},
        {"6", 3420},    {"7", 2220}, {"8", 1020}, {"9", 120},  {"10", 100}};
    static inline int maximumNumberOfBonusCoins = 20;
    static inline int lastLevelForRandomSwapColor = 680;
    static inline const std::vector<int> mapLevelParts = MakeMapLevelParts();

    // ---- constants ----
    static constexpr float lengthOfOneStepInPath = 0.001f;
    // The sign of a speed gives its direction: forward, start, speed-up and end-of-game speeds are
    // positive, backward and rewind speeds negative.
    static constexpr int ForwardSpeedDefault = 30;
    static constexpr int BackwardSpeedDefault = -45;
    static constexpr int SlowSpeedDefault = 15;
    static constexpr int RewindSpeedDefault = -160;
    static constexpr int BackwardAfterInsertSpeedDefault = -150;
    static constexpr int BackwardAfterNoComboSpeedDefault = -60;
    static constexpr int StartGameSpeedDefault = 500;
    static constexpr int SpeedUpSpeedDefault = 500;
    static constexpr int EndGameSpeedDefault = 375;
    // This and the next two are amounts of change, written as positive numbers even where the
    // motion they act on runs backward.
    static constexpr int InsertBallIncreaseSpeedDefault = 20;
    static constexpr int NoComboIncreaseDefault = 20;
    static constexpr int ComboBackwardDecreaseSpeedDefault = 20;
    // Minimum is meant by signed value: -275 is the fastest backward speed of a combo, well below
    // the -150 used after an insertion.
    static constexpr int ComboBackwardMinSpeedDefault = -275;
    // Percentages on a scale of 0 to 100, so 15 means 15 % and not a fraction. The level files
    // carry values of the same names, which WLevel clamps to that scale.
    static constexpr float percentageForStartingSpeedUp = 15;
    static constexpr float percentageForEndingSpeedUp = 15;
    // The numbering does not follow the order of unlocking: booster 2 comes first at level 19,
    // then booster 3 at 28 and booster 1 at 37.
    static constexpr int booster1UnlockLevel = 37;
    static constexpr int booster2UnlockLevel = 19;
    static constexpr int booster3UnlockLevel = 28;
    // Slightly above 4:3, which is 1.333, so a screen of exactly 4:3 compares as below this
    // minimum.
    static constexpr float aspectRatioMin = 1.34f;

    static constexpr float radiusOfFireBallPowerUp = 2.5f;
    static constexpr float radiusOfBombBallPowerUp = 2.5f;
    static constexpr float ThunderAngle = 10;
    static constexpr float LightningWidth = 4;
    static constexpr float StopTimeBooster1 = 1.5f;
    static constexpr float StopTimeBooster2 = 1.0f;
    static constexpr float PowerUpPlus5Time = 5;
    static constexpr float TimeToWaitAfterNoCombo = 0;
    static constexpr float speedOfFlyingFireFly = 0.15f;
    static constexpr float speedOfFlyingDesmong = 5;
    static constexpr int firstZozidirLevel = 10;
    static constexpr int firstZozidirLevelMissesBeforeTutorial = 15;
    static constexpr int pointsForOneBall = 50;
    static constexpr int baseGoldReward = 50;
    static constexpr int defaultFlowerPoints = 500;
    static constexpr float timeOfIncreasingScoreInHud = 0.5f;
    static constexpr float RewindTimeInTimedLevel = 20;
    static constexpr int freeRewindLastLevel = 15;
    static constexpr int newLifeTime = 1800;
    static constexpr int newQuestTime = 300;
    // Not the length of the map table: mapLevelParts runs on to 820, so its last entry must not be
    // taken as the number of levels that can be played.
    static constexpr int numberOfPlayableLevels = 81;
    static constexpr int amountOfStarsForReward = 15;
    static constexpr float dialogNextSentenceTime = 8;
    // Read as half the view's height, the two landscape sizes show the same width: 7.68 x 16/9 and
    // 10.24 x 4/3 both give about 13.65 units. The portrait sizes show that same 13.65 as their
    // height. Changing one of the four alone breaks this match.
    static constexpr float orthographicSize169Landscape = 3.84f;
    static constexpr float orthographicSize169Portrait = 6.826666f;
    static constexpr float orthographicSize43Landscape = 5.12f;
    static constexpr float orthographicSize43Portrait = 6.826667f;
    static constexpr float aspectRatioCamera = 4.6f;
    static constexpr int tutorialMapChakra = 5;
    static constexpr int tutorialMapGardenIntorduceLevel = 8;
    static constexpr int tutorialMapGardenAvailableLevel = 12;
    static constexpr int tutorialMapQuestAvailableLevel = 20;
    static constexpr bool isExceptionOn = true;
};
