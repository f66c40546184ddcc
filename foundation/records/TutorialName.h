/*
 * Numbers the tutorials and lists their names for the enum and save macros.
 */
#pragma once
// The tutorials by number: click tutorials up to 100, gameplay tutorials 101 to 300, text-box
// tutorials 301 to 400.

#include "engine/core/Enum.h"
#include "foundation/save/SaveJson.h"

namespace Tansy::Tutorials {

// TutorialSave sorts tutorials into kinds purely by number, so a new one must take a free number
// inside its kind's range: after Pearl at 121, a gameplay tutorial could be 122, while 301 upwards
// would make it a text-box one.
enum class TutorialName {
    Inactive = 0,
    TaskTablet1 = 1, TaskTablet2 = 2, UpgradeFurniture = 3, ShowCookbook = 4, CollectRecipe = 5,
    PreLevelBomb = 6, PreLevelColorBomb = 7, PreLevelColorMist = 8,
    Shooter = 101, Swap = 102, Strawberry = 103, ClearAll = 104, PowerUps = 105, Hazelnut = 106, Chakra = 107,
    Timed = 108, Smasher = 109, CandyWrap = 110, Chocolate = 111, Bombs = 112, ColorBomb = 113,
    Blackberry = 114, ColorMist = 115, Thunderbolt = 116, Superstorm = 117, TwoShooterPath = 118, Gummy = 119,
    Walnut = 120, Pearl = 121,
    Cookbook0 = 301, Cookbook1 = 302,
};
// Repeats every enumerator in declaration order; one added above has to be added here too.
ENGINE_ENUM_NAMES(TutorialName, Inactive, TaskTablet1, TaskTablet2, UpgradeFurniture, ShowCookbook, CollectRecipe,
                  PreLevelBomb, PreLevelColorBomb, PreLevelColorMist, Shooter, Swap, Strawberry, ClearAll, PowerUps,
                  Hazelnut, Chakra, Timed, Smasher, CandyWrap, Chocolate, Bombs, ColorBomb, Blackberry, ColorMist,
                  Thunderbolt, Superstorm, TwoShooterPath, Gummy, Walnut, Pearl, Cookbook0, Cookbook1)
PELLWICK_SAVE_ENUM_NAME(TutorialName, "Tansy.Tutorials.TutorialName")

}  // namespace Tansy::Tutorials
