// The cookbook's rules: a recipe's progress, the unlock table, ingredients from won levels, unlocks by
// level and by the story, the oven's clock and its speed-up price, collections and what they owe.

#include <gtest/gtest.h>

#include "chain/GameData.h"
#include "chain/WLevel.h"
#include "cookbook/ActiveRecipeManager.h"
#include "cookbook/CookbookDataByLevel.h"
#include "engine/core/Json.h"
#include "foundation/scenes/LevelEditorMode.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupType.h"
#include "foundation/queue/Queuer.h"
#include "foundation/scenes/CookbookLink.h"
#include "tests/cookbook/CookbookFixture.h"

namespace {

using namespace tansy::test;
using Tansy::GoldChangeStatus;
using Tansy::PlayerStatsData;
using Tansy::UnixDateTime;
using Tansy::Cookbook::ActiveRecipeManager;
using Tansy::Cookbook::CollectionType;
using Tansy::Cookbook::CookbookDataByLevel;
using Tansy::Cookbook::IngredientBehavior;
using Tansy::Cookbook::IngredientType;
using Tansy::Cookbook::PendingStatus;
using Tansy::Cookbook::Recipe;
using Tansy::Cookbook::RecipeType;
using Tansy::Popups::PopupType;

// ---- a recipe's progress ----

TEST(RecipeProgress, CountsPerTypeUpToEachRequirement) {
    struct Case {
        const char* what;
        std::vector<std::pair<IngredientType, int>> needs, holds;
        bool complete;
        int percent;
        std::vector<IngredientType> left;
        std::string firstStatus;
    };
    // The status text shows the raw count ("12/10"), while the percentage stops each type at its
    // requirement. Strawberry 2 of 2 with no walnut gives 2 of 4, so 50. One blackberry of 8 is
    // 12.5, which goes to 12 and not 13. A recipe without ingredients counts as complete at 100,
    // so an empty list must not end in a division by zero.
    const std::vector<Case> cases = {
        {"above the requirement", {{IngredientType::Strawberry, 10}}, {{IngredientType::Strawberry, 12}}, true, 100, {}, "12/10"},
        {"one type missing from the map", {{IngredientType::Strawberry, 2}, {IngredientType::Walnut, 2}},
         {{IngredientType::Strawberry, 2}}, false, 50, {IngredientType::Walnut}, "2/2"},
        {"a type not asked for counts nothing", {{IngredientType::Chocolate, 4}},
         {{IngredientType::Chocolate, 1}, {IngredientType::Hazelnut, 9}}, false, 25, {IngredientType::Chocolate}, "1/4"},
        {"halves to even", {{IngredientType::Blackberry, 8}}, {{IngredientType::Blackberry, 1}}, false, 12,
         {IngredientType::Blackberry}, "1/8"},
        {"no ingredients", {}, {}, true, 100, {}, ""},
    };
    for (const auto& c : cases) {
        Recipe r;
        for (auto [t, a] : c.needs) r.ingredients.emplace_back(t, "", a);
        // A type that was not collected has no entry in the map at all, which is what the walnut
        // case depends on.
        for (auto [t, a] : c.holds) r.collectedIngredient[t] = a;
        EXPECT_EQ(r.AreIngredientsCollected(), c.complete) << c.what;
        EXPECT_EQ(r.PercentageOfCollectedIngredients(), c.percent) << c.what;
        EXPECT_EQ(r.IngredientTypesLeftToCollect(), c.left) << c.what;
        auto status = r.GetIngredientsStatus();
        // The recipe without ingredients returns an empty status list, and front() on an empty
        // list is undefined, so that case compares an empty string instead.
        EXPECT_EQ(status.empty() ? std::string{} : status.front().second, c.firstStatus) << c.what;
    }
}

// ---- the unlock table ----

TEST(UnlockTable, LooksUpRowsByCompletedLevelCount) {
    CookbookDataByLevel table;
    // Rows are keyed by the number of completed levels and stand in rising order. The gap between
    // 2 and 5 gives the lookups below a count without a row.
    table.Data = {{2, CollectionType::DoMeAFlavor, RecipeType::StrawberryCake, true},
                  {5, CollectionType::DoMeAFlavor, RecipeType::HazelnutCake, false}};
    EXPECT_EQ(table.GetDataForLevel(2)->RecipeType, RecipeType::StrawberryCake);
    EXPECT_EQ(table.GetDataForLevel(3), nullptr);
    // The search includes the count it is given: 2 finds the row at 2, while 3 moves on to the row
    // at 5. Past the last row the answer is -1, the same value GetRecipeUnlockLevel gives for a
    // recipe without a row.
    EXPECT_EQ(table.GetNextUnlockMoment(2), 2);
    EXPECT_EQ(table.GetNextUnlockMoment(3), 5);
    EXPECT_EQ(table.GetNextUnlockMoment(6), -1);
    EXPECT_EQ(table.GetRecipeUnlockLevel(RecipeType::HazelnutCake), 5);
    EXPECT_EQ(table.GetRecipeUnlockLevel(RecipeType::ChoconutPie), -1);
    EXPECT_TRUE(table.OrderProblem().empty());
    // A second row at 5 repeats a level count, and a lookup by count could then reach just one of
    // the two. OrderProblem reports this as a non-empty text.
    table.Data.push_back({5, CollectionType::BerryTale, RecipeType::IFeelBlueCupcake, true});
    EXPECT_FALSE(table.OrderProblem().empty());
}

// Adds a current level to the cookbook fixture, because winning a level reads its ingredients from
// the global GameData and not from an argument.
class CookbookRules : public CookbookFixture {
protected:
    // The level being played, as the level scene's loader leaves it.
    WLevel& PlayLevel(IngredientBehavior behavior, WBallType kind, int count) {
        // The level is handed to GameData before the reference is returned, so the caller uses
        // that reference only until the next PlayLevel or the reset in TearDown replaces the
        // level.
        auto level = std::make_shared<WLevel>();
        level->levelIndex = 7;
        level->ingredientBehavior = behavior;
        level->ingredientType = kind;
        level->ingredientCount = count;
        Tansy::Data::GameData::CurrentLevel = level;
        return *level;
    }
    // GameData is global and would carry this test's level into the next one. It is reset first,
    // then the base fixture takes down what it set up.
    void TearDown() override {
        Tansy::Data::GameData::Reset();
        CookbookFixture::TearDown();
    }
};

// ---- ingredients ----

TEST_F(CookbookRules, SpreadsAPoolOverTheActiveRecipesInOrder) {
    struct Case {
        int pool;
        int firstHolds;
        int firstAfter, secondAfter;
    };
    // A recipe takes up to its full requirement from the pool, whatever it already holds. With 7
    // of 10 held and a pool of 10, the first recipe goes to 17 and the second gets nothing. A pool
    // of 25 gives 10 to each, and the remaining 5 go to neither recipe.
    for (auto c : {Case{10, 0, 10, 0}, Case{25, 0, 10, 10}, Case{10, 7, 17, 0}, Case{3, 0, 3, 0}}) {
        // The cases share one save, so recipes left from the previous case would take their share
        // of the pool first.
        Save().activeRecipes.clear();
        AddActive(RecipeType::StrawberryCake, {{IngredientType::Strawberry, 10}}, {{IngredientType::Strawberry, c.firstHolds}});
        AddActive(RecipeType::StrawberryBluesCupcake, {{IngredientType::Strawberry, 10}});
        Cookbook().AddIngredients(IngredientType::Strawberry, c.pool, "test");
        EXPECT_EQ(Save().activeRecipes[0].CollectedAmount(IngredientType::Strawberry), c.firstAfter) << c.pool;
        EXPECT_EQ(Save().activeRecipes[1].CollectedAmount(IngredientType::Strawberry), c.secondAfter) << c.pool;
    }
}

TEST_F(CookbookRules, ALevelCarriesTheFirstMissingIngredientOfItsKind) {
    // Chocolate is added before strawberry on purpose: both are missing, and the order of the
    // active recipes decides which one the level carries.
    AddActive(RecipeType::ChocolateCake, {{IngredientType::Chocolate, 4}});
    AddActive(RecipeType::StrawberryCake, {{IngredientType::Strawberry, 1}});
    struct Case {
        IngredientBehavior behavior;
        IngredientType expected;
    };
    // The detachable level gets chocolate although its own ball kind names strawberry, so the
    // missing ingredient decides and not the level's kind. Neither chocolate nor strawberry fits a
    // crackable level, which therefore carries None.
    for (auto c : {Case{IngredientBehavior::None, IngredientType::None},
                   Case{IngredientBehavior::Detachable, IngredientType::Chocolate},
                   Case{IngredientBehavior::Crackable, IngredientType::None}}) {
        auto& level = PlayLevel(c.behavior, WBallType::ball_detachable_strawberry, 2);
        // The enum is cast to a number so that a failed case can be told from the others in the
        // message.
        EXPECT_EQ(Cookbook().GetIngredientTypeForLevel(level), c.expected) << static_cast<int>(c.behavior);
    }
    AddActive(RecipeType::HazelnutCake, {{IngredientType::Hazelnut, 3}});
    // Hazelnut is third in the list, yet the crackable level finds it: the search passes over
    // missing ingredients of the wrong behavior instead of stopping at the first recipe.
    EXPECT_EQ(Cookbook().GetIngredientTypeForLevel(PlayLevel(IngredientBehavior::Crackable, WBallType::any, 2)),
              IngredientType::Hazelnut);
}

TEST_F(CookbookRules, AWonLevelHandsItsIngredientsToTheActiveRecipes) {
    // Winning a level also runs the unlock table. A count of 3 has no row, so no recipe is added
    // beside the one under test.
    PlayerStatsData::Instance().completedLevelsCount = 3;
    AddActive(RecipeType::StrawberryCake, {{IngredientType::Strawberry, 3}});
    PlayLevel(IngredientBehavior::Detachable, WBallType::ball_detachable_strawberry, 2);
    // The win goes through the link that the level flow uses, so this also checks that the link is
    // registered and reaches the manager.
    Tansy::LevelFlow::LevelCookbookLink::Get()->OnLevelWon();
    // The level's ingredientCount of 2 arrives whole, leaving the recipe one short of its 3.
    EXPECT_EQ(Save().activeRecipes[0].CollectedAmount(IngredientType::Strawberry), 2);
}

TEST_F(CookbookRules, ALevelWhosePiecesHeldNoMatchingIngredientHandsNothingOver) {
    PlayerStatsData::Instance().completedLevelsCount = 3;
    AddActive(RecipeType::StrawberryCake, {{IngredientType::Strawberry, 3}});
    // A crackable level the cookbook gave no nut (only berries are missing): its file's kind 0 would
    // read as strawberries nobody collected.
    PlayLevel(IngredientBehavior::Crackable, WBallType::any, 2);
    Cookbook().OnLevelWon();
    EXPECT_EQ(Save().activeRecipes[0].CollectedAmount(IngredientType::Strawberry), 0);
    // Not even an entry with amount 0 may appear. CollectedAmount would return 0 in both cases, so
    // the map itself is checked.
    EXPECT_TRUE(Save().activeRecipes[0].collectedIngredient.empty());
}

// ---- unlocks ----

TEST_F(CookbookRules, TheTableUnlocksARecipeAndItsCollectionAtItsLevel) {
    // The count must be set before OnLevelWon, which looks up the table row for exactly this
    // number. The level carries no ingredients, so the changes below come from the unlock alone.
    PlayerStatsData::Instance().completedLevelsCount = 2;
    PlayLevel(IngredientBehavior::None, WBallType::any, 0);
    Cookbook().OnLevelWon();
    ASSERT_EQ(Save().activeRecipes.size(), 1u);
    EXPECT_EQ(Save().activeRecipes[0].recipeType, RecipeType::StrawberryCake);
    EXPECT_EQ(Save().activeRecipes[0].ParentCollectionType, CollectionType::DoMeAFlavor);
    ASSERT_EQ(Save().activeCollections.size(), 1u);
    // The collection arrives with its full set of three recipes, although just one of them is
    // unlocked and active.
    EXPECT_EQ(Save().activeCollections[0].RecipesInCollection.size(), 3u);
    // The unlocked list is kept apart from the active list. Starting to cook takes a recipe out of
    // activeRecipes, so that list cannot tell what has been unlocked.
    EXPECT_EQ(Save().unlockedRecipes, std::vector<RecipeType>{RecipeType::StrawberryCake});
    EXPECT_TRUE(Save().newRecipeAvailable);
    EXPECT_TRUE(Save().newCollectionAvailable);

    // A count without a row unlocks nothing; the level editor's play-test unlocks nothing either.
    PlayerStatsData::Instance().completedLevelsCount = 3;
    Cookbook().OnLevelWon();
    PlayerStatsData::Instance().completedLevelsCount = 5;
    Tansy::LevelEditorMode::active = true;
    Cookbook().OnLevelWon();
    EXPECT_EQ(Save().activeRecipes.size(), 1u);
}

TEST_F(CookbookRules, TheStoryUnlocksARecipeIntoAnActiveCollectionOnly) {
    auto* link = Tansy::CookbookLink::Get();
    ASSERT_NE(link, nullptr);
    // The last argument says whether the collection may be unlocked along with the recipe. With
    // false and no active collection the call is refused and leaves the save as it was.
    EXPECT_FALSE(link->UnlockRecipe(CollectionType::DoMeAFlavor, RecipeType::ChocolateCake, false));
    EXPECT_TRUE(Save().activeRecipes.empty());
    EXPECT_TRUE(link->UnlockRecipe(CollectionType::DoMeAFlavor, RecipeType::StrawberryCake, true));
    // The same request that was refused above now succeeds, because the strawberry cake's unlock
    // has made the collection active.
    EXPECT_TRUE(link->UnlockRecipe(CollectionType::DoMeAFlavor, RecipeType::ChocolateCake, false));
    ASSERT_EQ(Save().activeRecipes.size(), 2u);
    EXPECT_EQ(Save().activeRecipes[1].recipeType, RecipeType::ChocolateCake);
    EXPECT_EQ(Save().activeCollections.size(), 1u);
    // A completed collection cannot be unlocked again.
    Cookbook().CompleteCollection(CollectionType::DoMeAFlavor);
    // Passing true does not reopen a completed collection. The list stays at 2, so neither the
    // completion nor the refused call touches the recipes already active.
    EXPECT_FALSE(link->UnlockRecipe(CollectionType::DoMeAFlavor, RecipeType::HazelnutCake, true));
    EXPECT_EQ(Save().activeRecipes.size(), 2u);
}

TEST_F(CookbookRules, AWinQueuesTheNewRecipeBeforeTheCookbookOnlyWhenThereIsOne) {
    PlayLevel(IngredientBehavior::None, WBallType::any, 0);
    PlayerStatsData::Instance().completedLevelsCount = 2;
    Cookbook().OnLevelWon();  // before the cookbook tutorials: nothing is queued
    EXPECT_TRUE(QueuedPopups().empty());

    // The tutorials are marked as seen after the first win, so that win unlocks a recipe without
    // queueing popups and leaves the new-recipe flag set for the next one.
    WatchCookbookTutorials();
    PlayerStatsData::Instance().completedLevelsCount = 3;
    Cookbook().OnLevelWon();
    // A count of 3 has no table row. The new-recipe popup comes from the recipe unlocked at 2,
    // whose flag still stands. The order matters: the recipe is announced before the cookbook
    // opens.
    EXPECT_EQ(QueuedPopups(), (std::vector<PopupType>{PopupType::PopupNewRecipe, PopupType::PopupCookbook}));

    // The flag is kept on the device, the list comes with the online copy: a merge can empty the list
    // under a set flag. The cookbook is still queued, the new-recipe popup is not.
    Tansy::QueuerSystem::Queuer::Queue().buffer.clear();
    // Emptying the list while setting the flag builds the mismatch by hand. The popup needs both,
    // since without an active recipe it would have nothing to present.
    Save().activeRecipes.clear();
    Save().newRecipeAvailable = true;
    Cookbook().OnLevelWon();
    EXPECT_EQ(QueuedPopups(), std::vector<PopupType>{PopupType::PopupCookbook});
}

// ---- the oven ----

TEST(SpeedUpPrice, FollowsTheTableAtItsStepEdges) {
    // Each price starts at its lower bound, so the pairs sit on both sides of an edge: 899 s costs
    // 50 and 900 s costs 100. Nothing left still costs 50, and from 43200 s upward the price stays
    // at 900.
    const std::vector<std::pair<int, int>> cases = {{0, 50},       {299, 50},     {300, 50},     {899, 50},
                                                    {900, 100},    {1799, 100},   {1800, 150},   {2699, 150},
                                                    {2700, 200},   {3599, 200},   {3600, 300},   {10799, 300},
                                                    {10800, 400},  {21600, 500},  {28800, 600},  {43199, 600},
                                                    {43200, 900},  {86400, 900},  {172800, 900}};
    for (auto [secondsLeft, price] : cases) EXPECT_EQ(ActiveRecipeManager::SpeedUpCostFor(secondsLeft), price) << secondsLeft;
}

TEST_F(CookbookRules, TheOvenBakesByTheClockAcrossARestartAndAClockChange) {
    // The last argument is the baking time in seconds. The recipe already holds its one hazelnut,
    // so it is ready for the oven.
    AddActive(RecipeType::HazelnutCake, {{IngredientType::Hazelnut, 1}}, {{IngredientType::Hazelnut, 1}}, 600);
    ASSERT_TRUE(Cookbook().StartCookingRecipe(RecipeType::HazelnutCake));
    // Starting moves the recipe out of the active list and into cookingRecipe, so it is held in
    // one place at a time.
    EXPECT_TRUE(Save().activeRecipes.empty());
    EXPECT_FALSE(Cookbook().IsCookingFinished());
    EXPECT_EQ(Cookbook().RemainingCookingTimeInSeconds(), 600);

    // 100.5 s have passed and 499.5 s are left. The fraction is dropped, not rounded.
    AdvanceNowMs(100'500);
    EXPECT_EQ(Cookbook().RemainingCookingTimeInSeconds(), 499);  // truncated

    // The saved record read back (a restart) bakes on from the same start.
    auto json = Save().ToLocalJson();
    auto reloaded = std::make_shared<CookbookUserSave>();
    engine::ReadContext ctx;
    ASSERT_TRUE(reloaded->ReadJson(json, ctx)) << ctx.AllErrors();
    // From here Save() returns the reloaded object, so the checks below read what came through
    // JSON and not what was still in memory.
    CookbookUserSave::SetInstance(reloaded);
    ASSERT_TRUE(Save().cookingRecipe);
    EXPECT_EQ(Cookbook().RemainingCookingTimeInSeconds(), 499);

    // The device clock set back moves baking back; set forward it finishes it, never below 0 left.
    AdvanceNowMs(-200'000);
    // The advances add up: 100.5 - 200 is -99.5 s since the start, so 699.5 s are left, more than
    // the full baking time. Only the lower end is limited; after the next step 3500.5 s have
    // passed and the result stays at 0.
    EXPECT_EQ(Cookbook().RemainingCookingTimeInSeconds(), 699);
    AdvanceNowMs(3'600'000);
    EXPECT_EQ(Cookbook().RemainingCookingTimeInSeconds(), 0);
    EXPECT_TRUE(Cookbook().IsCookingFinished());
}

TEST_F(CookbookRules, OneOvenOneRecipe) {
    AddActive(RecipeType::StrawberryCake, {{IngredientType::Strawberry, 1}}, {{IngredientType::Strawberry, 1}});
    AddActive(RecipeType::HazelnutCake, {{IngredientType::Hazelnut, 1}}, {{IngredientType::Hazelnut, 1}});
    // This recipe is not active, so there is nothing to move into the oven, and the oven stays
    // free for the next call.
    EXPECT_FALSE(Cookbook().StartCookingRecipe(RecipeType::ChoconutPie));
    ASSERT_TRUE(Cookbook().StartCookingRecipe(RecipeType::StrawberryCake));
    // The hazelnut cake is ready too, but the oven is taken. The refusal must leave it in the
    // active list, or the recipe and its ingredients would be lost.
    EXPECT_FALSE(Cookbook().StartCookingRecipe(RecipeType::HazelnutCake));
    EXPECT_EQ(Save().cookingRecipe->recipeType, RecipeType::StrawberryCake);
    ASSERT_EQ(Save().activeRecipes.size(), 1u);
    EXPECT_EQ(Save().activeRecipes[0].recipeType, RecipeType::HazelnutCake);
}

TEST_F(CookbookRules, ASpeedUpIsPaidOnceAndFinishesTheBaking) {
    AddActive(RecipeType::HazelnutCake, {{IngredientType::Hazelnut, 1}}, {{IngredientType::Hazelnut, 1}}, 1000);
    ASSERT_TRUE(Cookbook().StartCookingRecipe(RecipeType::HazelnutCake));
    auto& player = PlayerStatsData::Instance();

    player.gold = 40;  // 1000 s left cost 100
    std::optional<GoldChangeStatus> result;
    // The callback keeps a reference to result and runs during Step(), so result has to outlive
    // that call.
    Cookbook().SpeedUpCooking([&](GoldChangeStatus s) { result = s; });
    EXPECT_FALSE(result);  // paid one frame later
    Step();
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, GoldChangeStatus::NOT_ENOUGH_GOLD);
    // A failed payment leaves both the gold and the baking untouched, so the player can try again
    // later.
    EXPECT_EQ(player.gold, 40);
    EXPECT_FALSE(Cookbook().IsCookingFinished());

    player.gold = 500;
    // Without the reset, the answer from the failed attempt would still be there and could hide a
    // callback that did not run.
    result.reset();
    AdvanceNowMs(101'000);  // 899 s left: the price fell to 50
    Cookbook().SpeedUpCooking([&](GoldChangeStatus s) { result = s; });
    Step();
    ASSERT_EQ(result, GoldChangeStatus::OK);
    EXPECT_EQ(player.gold, 450);
    // The speed-up finishes the baking by moving its start to the earliest date. The clock then
    // gives far more than 1000 s passed, and the remaining time stops at 0.
    EXPECT_TRUE(Cookbook().IsCookingFinished());
    EXPECT_EQ(Cookbook().RemainingCookingTimeInSeconds(), 0);
    EXPECT_EQ(Save().cookingRecipe->activatedCookingDate, UnixDateTime::MinValue());
    // The moved start has to survive a restart, so the written JSON must hold the earliest date as
    // its millisecond count. Searching the dumped text works whether the value is written as a
    // number or as a string.
    EXPECT_EQ(Save().ToLocalJson()["cookingRecipe"]["activatedCookingDate"].dump().find("-62135596800000") !=
                  std::string::npos,
              true);
}

TEST_F(CookbookRules, TheSpeedUpChargesThePriceThePlayerConfirmed) {
    AddActive(RecipeType::HazelnutCake, {{IngredientType::Hazelnut, 1}}, {{IngredientType::Hazelnut, 1}}, 900);
    ASSERT_TRUE(Cookbook().StartCookingRecipe(RecipeType::HazelnutCake));
    PlayerStatsData::Instance().gold = 500;
    // Shown 100 at 900 s; a moment later the oven reads 899 s (50). What was shown is what is paid.
    AdvanceNowMs(600);
    std::optional<GoldChangeStatus> result;
    // The second argument fixes the price. Without it, as in the test above, the price follows
    // from the time left. Charging 50 here would leave 450 gold instead of 400.
    Cookbook().SpeedUpCooking([&](GoldChangeStatus s) { result = s; }, 100);
    Step();
    ASSERT_EQ(result, GoldChangeStatus::OK);
    EXPECT_EQ(PlayerStatsData::Instance().gold, 400);
}

// ---- collections ----

TEST_F(CookbookRules, CollectionPagesListCompletedCollectionsFirst) {
    // BerryTale is unlocked first and then completed, which takes it out of the active
    // collections. DoMeAFlavor is then the one active entry.
    ASSERT_TRUE(Cookbook().UnlockCollection(CollectionType::BerryTale));
    ASSERT_TRUE(Cookbook().UnlockCollection(CollectionType::DoMeAFlavor));
    Cookbook().CompleteCollection(CollectionType::BerryTale);
    Cookbook().CompleteCollection(CollectionType::BerryTale);  // a second time: logged, no change
    EXPECT_EQ(Save().completedCollections, std::vector<CollectionType>{CollectionType::BerryTale});
    EXPECT_EQ(Cookbook().GetCollectionIndex(CollectionType::BerryTale), 0);
    // Active collections are numbered after the completed ones: one completed plus position 0
    // gives page 1. A collection in neither list has index -1.
    EXPECT_EQ(Cookbook().GetCollectionIndex(CollectionType::DoMeAFlavor), 1);
    EXPECT_EQ(Cookbook().GetCollectionIndex(CollectionType::PieOfTheBeholder), -1);
    auto* page0 = Cookbook().GetCollection(0);
    ASSERT_NE(page0, nullptr);
    EXPECT_EQ(page0->Type, CollectionType::BerryTale);
    EXPECT_EQ(page0->GetNumberOfCollectedRecipes(), 0);  // a fresh copy of its asset
    // An active page is the save's own object, not a copy, so a change made through this pointer
    // changes the save.
    EXPECT_EQ(Cookbook().GetCollection(1), &Save().activeCollections[0]);
    EXPECT_EQ(Cookbook().GetCollection(2), nullptr);
    EXPECT_EQ(Cookbook().GetCollection(-1), nullptr);
}

TEST_F(CookbookRules, TheLastCakeOfACollectionMakesItOweItsRewardOnce) {
    ASSERT_TRUE(Cookbook().UnlockRecipe(CollectionType::BerryTale, RecipeType::IFeelBlueCupcake, true));
    ASSERT_TRUE(Cookbook().UnlockRecipe(CollectionType::BerryTale, RecipeType::StrawberryBluesCupcake, false));
    auto& collections = Cookbook().Collections();
    // CollectCake finds the collection through the recipe's ParentCollectionType, which
    // UnlockRecipe has filled in.
    auto* collection = collections.CollectCake(Save().activeRecipes[0]);
    ASSERT_NE(collection, nullptr);
    // One cake is still missing, so nothing is owed yet. The second cake completes the collection
    // and turns the status to GiveReward.
    EXPECT_EQ(collection->PendingAction, PendingStatus::NothingToGive);
    collection = collections.CollectCake(Save().activeRecipes[1]);
    EXPECT_EQ(collection->PendingAction, PendingStatus::GiveReward);
    // Stands in for the reward having been handed out. Collecting a cake again must not set the
    // status back to GiveReward, or the reward would be paid twice.
    collection->PendingAction = PendingStatus::AllGiven;
    collections.CollectCake(Save().activeRecipes[1]);  // collected again: still paid
    EXPECT_EQ(collection->PendingAction, PendingStatus::AllGiven);
    // A recipe outside any collection (the play-test's) collects into none.
    Recipe loose = Save().activeRecipes[0];
    // The recipe is copied so that changing its parent leaves the saved one alone. Callers have to
    // expect null for a recipe like this.
    loose.ParentCollectionType = CollectionType::None;
    EXPECT_EQ(collections.CollectCake(loose), nullptr);
}

}  // namespace
