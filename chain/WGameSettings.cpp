/*
 * Builds the longer constant tables of the settings class: the scripted first balls of some
 * levels, the level numbers at which the map is divided, and the daily rewards. Each function
 * returns a fresh container by value, and the class's static members are initialised from these
 * results. Levels without a row have no scripted balls, so a lookup has to allow for a missing
 * key.
 */
#include "chain/WGameSettings.h"

std::map<int, std::vector<std::vector<WBallType>>> WGameSettings::MakePredefinedFirstEnteringBalls() {
    using enum WBallType;
    // Level 2 teaches matching with a long run of two colours.
    std::vector<WBallType> level2{red,    red,    yellow, yellow, red,    yellow, red,    yellow, yellow,
                                  yellow, red,    red,    yellow, red,    red,    red,    red,    yellow,
                                  red,    yellow, yellow, yellow, yellow, red,    red,    yellow, red,
                                  red,    yellow, red,    red,    red,    yellow, red,    yellow, yellow};
    // The outer list of a row is indexed by path, and each row here holds one inner list, so just
    // the first path is scripted.
    return {
        {1, {{red, red, yellow}}},
        {2, {level2}},
        {3, {{blue, blue, ball_detachable_strawberry}}},
        {5, {{orange, orange}}},
        {6, {{red, red, ball_crackable_hazelnut}}},
        {13, {{red, red, orange, orange, orange}}},
        {15, {{green, green, ball_detachable_chocolate}}},
        {25, {{green, green, ball_detachable_blackberry}}},
        {32, {{yellow, yellow, yellow, ball_detachable_blackberry, ball_detachable_blackberry}}},
        {50, {{orange, orange, orange, orange}}},
        {65, {{green, red, ball_crackable_walnut}}},
        {77, {{green, green, pearl_ball, green, green}}},
    };
}

std::map<int, std::vector<WBallType>> WGameSettings::MakePredefinedFirstShooterBalls() {
    using enum WBallType;
    // One flat list per level, not one per path. Level 32 has scripted entering balls but no row
    // here, so the two tables can't be assumed to share their keys.
    return {
        {1, {red}},     {2, {green, red, yellow}}, {3, {blue}},    {5, {orange}},
        {6, {red}},     {13, {orange}},            {15, {green}},  {25, {green}},
        {50, {orange}}, {65, {red}},               {77, {green}},
    };
}

std::vector<int> WGameSettings::MakeMapLevelParts() {
    std::vector<int> parts{0, 10, 25, 40};
    // From 60 on the parts are 20 levels apart with 820 included, which makes 39 steps after the
    // four uneven ones, 43 entries in rising order.
    for (int level = 60; level <= 820; level += 20) parts.push_back(level);
    return parts;
}

std::map<int, std::vector<Tansy::Reward>> WGameSettings::MakeDailyRewardsList() {
    using Tansy::ConsumableType;
    using Tansy::Reward;
    return {
        {1, {Reward(ConsumableType::gold, 300)}},
        {2, {Reward(ConsumableType::Bomb, 1)}},
        {3, {Reward(ConsumableType::Smasher, 1)}},
        {4, {Reward(ConsumableType::ColorBomb, 1)}},
        {5, {Reward(ConsumableType::Thunderbolt, 1)}},
        {6, {Reward(ConsumableType::ColorMist, 1)}},
        {7, {Reward(ConsumableType::Thunderbolt, 1), Reward(ConsumableType::ColorBomb, 1)}},
    };
}
