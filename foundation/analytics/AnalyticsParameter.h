/*
 * Supplies the fixed keys under which event parameters are logged. The methods are static and
 * stateless, each returning a new string, so they can be called at any time. A key becomes the
 * name half of an EventParameter; the attribution provider then uses it as a JSON object key, and
 * the product provider as the first item of a pair.
 */
#pragma once
// The names of analytics parameters: the operation's name with a lower-case first letter ("fbid" for FBid).

#include <string>

namespace Tansy::Analytics {

// Keys must differ within one event: if "level" is given twice, with 3 and then 4,
// AppsFlyerAnalytic keeps only 4 while FireBaseAnalytic writes both.
class AnalyticsParameter {
public:
    static std::string Amount() { return "amount"; }
    static std::string BoostersUsed() { return "boostersUsed"; }
    static std::string Choice() { return "choice"; }
    static std::string CollectionID() { return "collectionID"; }
    static std::string CountInLevel() { return "countInLevel"; }
    static std::string CutSceneDuration() { return "cutSceneDuration"; }
    static std::string CutSceneID() { return "cutSceneID"; }
    static std::string CutSceneIsSkipped() { return "cutSceneIsSkipped"; }
    static std::string DayNumber() { return "dayNumber"; }
    static std::string DialogID() { return "dialogID"; }
    static std::string ElementID() { return "elementID"; }
    // Both capitals are lowered; lowering the first letter alone would give "fBid".
    static std::string FBid() { return "fbid"; }
    static std::string GoldEarned() { return "goldEarned"; }
    static std::string GoldSpent() { return "goldSpent"; }
    static std::string GoldUsed() { return "goldUsed"; }
    static std::string IngredientType() { return "ingredientType"; }
    static std::string IsAdWatched() { return "isAdWatched"; }
    static std::string IsDialogSkipped() { return "isDialogSkipped"; }
    static std::string IsFirstStart() { return "isFirstStart"; }
    static std::string IsPassed() { return "isPassed"; }
    static std::string IsSuccess() { return "isSuccess"; }
    static std::string IsTutorialInLevel() { return "isTutorialInLevel"; }
    // A separate key from "levelNumber": a reader looking for one does not find the other.
    static std::string Level() { return "level"; }
    static std::string LevelNumber() { return "levelNumber"; }
    static std::string LevelType() { return "levelType"; }
    static std::string Place() { return "place"; }
    static std::string PopupName() { return "popupName"; }
    static std::string RecipeID() { return "recipeID"; }
    static std::string RewindUsedCount() { return "rewindUsedCount"; }
    static std::string SceneName() { return "sceneName"; }
    static std::string SpeededUpCost() { return "speededUpCost"; }
    static std::string StarsCost() { return "starsCost"; }
    static std::string TaskID() { return "taskID"; }
    static std::string TimeFromAppStart() { return "timeFromAppStart"; }
    static std::string TutorialID() { return "tutorialID"; }
};

}  // namespace Tansy::Analytics
