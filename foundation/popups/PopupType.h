/*
 * Numbers the popup kinds and gives them the names from which template paths are built and by
 * which a saved kind is recognised.
 */
#pragma once
// The popup kinds. A member's name is also its template's file name under "Prefabs/Popups/".

#include "engine/core/Enum.h"

namespace Tansy::Popups {

// The values are explicit and skip 4, so a value is not a position in the list. Renaming a member
// also changes the template path that ShowPopupOver loads, so the template has to be renamed with
// it, odd spellings included.
enum class PopupType {
    PopupTaskTablet = 0,
    PopupDialogue = 1,
    PopupTaskUpgradeFurniture = 2,
    PopupFadeTransition = 3,
    PopupPlayNoStars = 5,
    PopupRewind = 6,
    PopupLevelComplete = 7,
    PopupZeroLives = 8,
    PopupNewTask = 9,
    PopupNotice = 10,
    PopupVisual = 11,
    PopupNarator = 12,
    PopupSettings = 13,
    PopupQuitLevel = 14,
    PopupLevelFailed = 15,
    PopupHowToPlay = 16,
    PopupPlay = 17,
    PopupNewArea = 18,
    PopupCookbook = 19,
    PopupNewRecipe = 20,
    PopupReward = 21,
    PopupLetter = 22,
    PopupProfileName = 23,
    PopupLanguageSettings = 24,
    PopupRateUs = 25,
    PopupInformation = 26,
    PopupHelpAndSupport = 27,
    PopupShop = 28,
    PopupChapterTransition = 29,
    PopupPurchaseResult = 30,
    PopupBuyBooster = 31,
    PopupSync = 32,
    PopupNewDay = 33,
    PopupDailyRewards = 34,
    PopupConfirmation = 35,
    PopupComingSoon = 36,
    PopupUnlimitedLives = 37,
};
// A new kind belongs here as well as in the enum: ShowPopupOver and QueuedPopup work with its
// name, not its number.
ENGINE_ENUM_NAMES(PopupType, PopupTaskTablet, PopupDialogue, PopupTaskUpgradeFurniture, PopupFadeTransition,
                  PopupPlayNoStars, PopupRewind, PopupLevelComplete, PopupZeroLives, PopupNewTask, PopupNotice,
                  PopupVisual, PopupNarator, PopupSettings, PopupQuitLevel, PopupLevelFailed, PopupHowToPlay,
                  PopupPlay, PopupNewArea, PopupCookbook, PopupNewRecipe, PopupReward, PopupLetter,
                  PopupProfileName, PopupLanguageSettings, PopupRateUs, PopupInformation, PopupHelpAndSupport,
                  PopupShop, PopupChapterTransition, PopupPurchaseResult, PopupBuyBooster, PopupSync, PopupNewDay,
                  PopupDailyRewards, PopupConfirmation, PopupComingSoon, PopupUnlimitedLives)

}  // namespace Tansy::Popups
