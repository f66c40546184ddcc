/*
 * Supplies the fixed texts that name analytics events, one static method per event. The class
 * holds no state: each call builds a new string, so there is no setup, no order of calls and
 * nothing shared between threads. Such a text is what AnalyticsController::AddEvent takes as its
 * event name, and the providers write it out unchanged.
 */
#pragma once
// The names of the analytics events; each name equals its operation's name.

#include <string>

namespace Tansy::Analytics {

// Nothing ties a method to its text: the compiler accepts any literal, so a new entry must be
// spelled alike in both places, case included. Changing a text starts a separate event in the log
// files, since lines already written keep the old one.
class AnalyticsEvent {
public:
    static std::string AppFirstOpen() { return "AppFirstOpen"; }
    static std::string AppStarted() { return "AppStarted"; }
    static std::string SceneEntered() { return "SceneEntered"; }
    static std::string DayStarted() { return "DayStarted"; }
    static std::string DayFinished() { return "DayFinished"; }
    static std::string TaskUnlocked() { return "TaskUnlocked"; }
    static std::string TaskStarted() { return "TaskStarted"; }
    static std::string TaskFinished() { return "TaskFinished"; }
    static std::string CutSceneStarted() { return "CutSceneStarted"; }
    static std::string CutSceneFinished() { return "CutSceneFinished"; }
    static std::string DialogStarted() { return "DialogStarted"; }
    // The closing half here is Ended, while day, task, cut scene and bake use Finished.
    static std::string DialogEnded() { return "DialogEnded"; }
    static std::string DialogChoiceSelected() { return "DialogChoiceSelected"; }
    static std::string PopupOpened() { return "PopupOpened"; }
    static std::string PopupClosed() { return "PopupClosed"; }
    static std::string TutorialShowed() { return "TutorialShowed"; }
    static std::string TutorialHidden() { return "TutorialHidden"; }
    static std::string LevelStarted() { return "LevelStarted"; }
    static std::string LevelPlayed() { return "LevelPlayed"; }
    static std::string LevelRewound() { return "LevelRewound"; }
    static std::string ElementUpgraded() { return "ElementUpgraded"; }
    static std::string RecipeUnlocked() { return "RecipeUnlocked"; }
    static std::string IngredientGot() { return "IngredientGot"; }
    static std::string IngredientSpent() { return "IngredientSpent"; }
    static std::string BakeStarted() { return "BakeStarted"; }
    static std::string BakeSpeededUp() { return "BakeSpeededUp"; }
    static std::string BakeFinished() { return "BakeFinished"; }
    static std::string CakeCollected() { return "CakeCollected"; }
    static std::string RecipeCollectionUnlocked() { return "RecipeCollectionUnlocked"; }
    static std::string RecipeCollectionRewarded() { return "RecipeCollectionRewarded"; }
    static std::string RecipeCollectionFinished() { return "RecipeCollectionFinished"; }
    static std::string ShoppOpened() { return "ShoppOpened"; }
    static std::string AdWatched() { return "AdWatched"; }
    static std::string DailyRewardCollected() { return "DailyRewardCollected"; }
    static std::string ConnectToFacebook() { return "ConnectToFacebook"; }
    static std::string GoldGot() { return "GoldGot"; }
    // Differs from the parameter name "goldSpent" in the first letter's case alone; both are plain
    // strings, so a mix-up compiles.
    static std::string GoldSpent() { return "GoldSpent"; }
    static std::string StarsGot() { return "StarsGot"; }
    static std::string StarsSpent() { return "StarsSpent"; }
};

}  // namespace Tansy::Analytics
