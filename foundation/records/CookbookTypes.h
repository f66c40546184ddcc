/*
 * Defines the ingredient, recipe, collection and pending-gift values that the cookbook code
 * shares, each with a list of names. In each enumeration 0 is the empty choice, so a
 * value-initialised field means nothing is chosen. IngredientType, RecipeType and CollectionType
 * also register a save type name.
 */
#pragma once
// The cookbook's enumerations. Member names are resource names and analytics values; saves hold numbers.

#include "engine/core/Enum.h"
#include "foundation/save/SaveJson.h"

namespace Tansy::Cookbook {

// The nuts start at 200, apart from the rest, so the values are not contiguous and cannot serve
// directly as array indexes.
enum class IngredientType { None = 0, Strawberry = 1, Chocolate = 2, Blackberry = 3, Hazelnut = 200, Walnut = 201 };
ENGINE_ENUM_NAMES(IngredientType, None, Strawberry, Chocolate, Blackberry, Hazelnut, Walnut)
PELLWICK_SAVE_ENUM_NAME(IngredientType, "Tansy.Cookbook.IngredientType")

enum class IngredientBehavior { None = 0, Detachable = 1, Crackable = 2 };
ENGINE_ENUM_NAMES(IngredientBehavior, None, Detachable, Crackable)

enum class RecipeType {
    None = 0,
    // A saved 6 reads back as NutberryIceCream, so existing numbers must keep their meaning; a new
    // recipe takes an unused one.
    StrawberryCake = 1,
    HazelnutCake = 2,
    ChocolateCake = 3,
    IFeelBlueCupcake = 4,
    StrawberryBluesCupcake = 5,
    NutberryIceCream = 6,
    ChoconutPie = 7,
};
ENGINE_ENUM_NAMES(RecipeType, None, StrawberryCake, HazelnutCake, ChocolateCake, IFeelBlueCupcake,
                  StrawberryBluesCupcake, NutberryIceCream, ChoconutPie)
PELLWICK_SAVE_ENUM_NAME(RecipeType, "Tansy.Cookbook.RecipeType")

enum class CollectionType { None = 0, DoMeAFlavor = 1, BerryTale = 2, PieOfTheBeholder = 3 };
ENGINE_ENUM_NAMES(CollectionType, None, DoMeAFlavor, BerryTale, PieOfTheBeholder)
PELLWICK_SAVE_ENUM_NAME(CollectionType, "Tansy.Cookbook.CollectionType")

enum class PendingStatus { NothingToGive = 0, GiveRecipe = 1, GiveReward = 2, AllGiven = 999 };
// AllGiven is 999, far from the steps 0 to 2, so adding 1 to GiveReward does not reach it.
ENGINE_ENUM_NAMES(PendingStatus, NothingToGive, GiveRecipe, GiveReward, AllGiven)

}  // namespace Tansy::Cookbook
