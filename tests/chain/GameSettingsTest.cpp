/*
 * Pins down values in the static tables of WGameSettings and the rules that tie those tables
 * together. Entries that must exist are read with at(), which throws and fails the test when the
 * key is missing, while count() is used where absence is a valid answer. The tables are static and
 * need no fixture; the one array written here is reset by the same test.
 */
#include <gtest/gtest.h>

#include "chain/WGameSettings.h"
#include "shooter/BoosterManager.h"

namespace {

using Booster = Tansy::GameLogic::BoosterManager::Booster;

TEST(GameSettings, EveryBoosterButChakraHasItsRows) {
    // Walks the enum itself, so a newly added booster without its rows fails here. The comparison
    // works both ways: Chakra must have no row in these tables.
    for (auto& [booster, name] : engine::EnumEntries<Booster>()) {
        bool expected = booster != Booster::Chakra;
        EXPECT_EQ(WGameSettings::BoosterUnlockLevels.count(booster) == 1, expected) << name;
        EXPECT_EQ(WGameSettings::BoosterPrices.count(booster) == 1, expected) << name;
        EXPECT_EQ(WGameSettings::BoosterPackAmounts.count(booster) == 1, expected) << name;
        EXPECT_EQ(WGameSettings::BoosterLocalizedNames.count(booster) == 1, expected) << name;
    }
    EXPECT_EQ(WGameSettings::BoosterUnlockLevels.at(Booster::Smasher), 11);
    EXPECT_EQ(WGameSettings::BoosterPrices.at(Booster::Superstorm), 3800);
    EXPECT_EQ(WGameSettings::BoosterLocalizedNames.at(Booster::ColorBomb), "booster_rainbow");
}

TEST(GameSettings, ContinuePricesRiseByTheStaticIncrease) {
    // The list holds the first two prices; later ones add the fixed increase. The last entry is
    // 1200 and the increase 600, which gives 1800 and then 2400.
    ASSERT_EQ(WGameSettings::rewindCosts.size(), 2u);
    int third = WGameSettings::rewindCosts.back() + WGameSettings::rewindCostStaticIncrease;
    EXPECT_EQ(third, 1800);
    EXPECT_EQ(third + WGameSettings::rewindCostStaticIncrease, 2400);
    EXPECT_EQ(WGameSettings::boosterRewindRewards.at(2), (std::vector<Booster>{Booster::Smasher, Booster::Superstorm}));
}

TEST(GameSettings, TutorialLevelsHaveTheirFirstBalls) {
    using enum WBallType;
    auto& entering = WGameSettings::predefinedFirstEnteringBalls;
    auto& shooter = WGameSettings::predefinedFirstShooterBalls;
    // The outer list has one entry per path, the inner one that path's balls in order.
    EXPECT_EQ(entering.at(1), (std::vector<std::vector<WBallType>>{{red, red, yellow}}));
    EXPECT_EQ(entering.at(2).at(0).size(), 36u);
    EXPECT_EQ(entering.at(3).at(0).back(), ball_detachable_strawberry);
    EXPECT_EQ(entering.at(6).at(0).back(), ball_crackable_hazelnut);
    EXPECT_EQ(shooter.at(2), (std::vector<WBallType>{green, red, yellow}));
    // Level 4 has none: its balls come from the random rules.
    EXPECT_EQ(entering.count(4), 0u);
    EXPECT_EQ(shooter.count(4), 0u);
    // Shooter colours exist exactly for the levels with entering balls, except 32.
    for (auto& [level, balls] : entering) EXPECT_EQ(shooter.count(level), level == 32 ? 0u : 1u) << level;
}

TEST(GameSettings, DailyRewardsRunSevenDays) {
    const auto& days = WGameSettings::DailyRewardsList;
    // Days are keyed from 1 to 7, not from 0.
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days.at(1).at(0).type, Tansy::ConsumableType::gold);
    EXPECT_EQ(days.at(1).at(0).amount, 300);
    // An assert, because the second reward is indexed below.
    ASSERT_EQ(days.at(7).size(), 2u);
    EXPECT_EQ(days.at(7)[1].type, Tansy::ConsumableType::ColorBomb);
}

TEST(GameSettings, TablesOfTheEngine) {
    // The keys are text, so a lookup needs the exact spelling, such as "1.5".
    EXPECT_EQ(WGameSettings::gapValuesAndSize.at("1.5"), 10020);
    EXPECT_EQ(WGameSettings::gapValuesAndSize.count("11"), 0u);
    EXPECT_EQ(WGameSettings::mapLevelParts.size(), 43u);
    EXPECT_EQ(WGameSettings::mapLevelParts.back(), 820);
    EXPECT_EQ(WGameSettings::speedupCosts.size(), 10u);
    EXPECT_EQ(WGameSettings::strikeBonus[2].label, "incredible");

    // One slot is switched on first, otherwise the reset would have nothing to clear and the check
    // could pass without it.
    WGameSettings::ActivatedPreLevelBoosters[1] = true;
    WGameSettings::ResetActivatedBoosters();
    EXPECT_EQ(WGameSettings::ActivatedPreLevelBoosters, (std::array<bool, 3>{false, false, false}));
}

}  // namespace
