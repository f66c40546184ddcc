/*
 * Declares the book popup, its scene references and the state its routines share. The public
 * references are offered by name to a visitor through Fields, while the private members hold what
 * the popup builds or tracks while it is open. Input comes in through the page, baking, oven and
 * collection methods, and the small getters only report the result. OnInitialized has to run
 * before these, since it builds the rows, sets the oven's state and opens the first page.
 */
#pragma once
// The cookbook's book on the map. Page 1 lists the active recipes with their progress and holds the oven
// (countdown, speed-up, collect); a recipe's details page shows its ingredients and sends them into the
// oven. Page 2 shows one collection at a time with its cakes, its exclusive reward and the shop window.
// Page 3 is the orders page (its mark only). Everything is rebuilt from CookbookUserSave when it opens.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/popups/Popup.h"
#include "foundation/records/CookbookUserSave.h"
#include "foundation/rewards/Reward.h"
#include "foundation/tutorials/TutorialData.h"
#include "foundation/records/TutorialName.h"
#include "foundation/player/PlayerStatsData.h"

namespace Tansy {
class CookbookTutorial;
class CookbookShopWindow;
}  // namespace Tansy
// These two sit in the global namespace, and name lookup from Tansy::Popups still finds them.
// Forward declarations are enough for the Refs and pointers below; code that uses the objects
// needs their full headers.
class ActiveRecipeDetails;
class CollectionRecipeObject;

namespace Tansy::Cookbook {
class ActiveRecipeObject;
}

namespace Tansy::Popups {

class PopupConfirmation;

class PopupCookbook : public Popup {
public:
    // SpeedUp means a recipe is baking, Collect that one is done, and Dead that the oven is empty
    // and its button hidden.
    enum class BakingButtonState { SpeedUp = 0, Collect = 1, Dead = 2 };

    // One step of the shop window: the objects it shows or hides.
    struct ShopObjectData {
        engine::Ref<engine::GameObject> objectToToggle;
        // With false the step hides its object, so one step can swap an old object for a new one.
        bool newState = true;
        template <class V>
        void Fields(V& v) {
            v("objectToToggle", objectToToggle);
            v("newState", newState);
        }
        void SetState() const {
            if (objectToToggle) objectToToggle->SetActive(newState);
        }
    };
    // A step sets fixed states and toggles nothing, so applying it a second time gives the same
    // result.
    struct ShopData {
        std::string animClip;
        std::vector<ShopObjectData> objectData;
        template <class V>
        void Fields(V& v) {
            v("animClip", animClip);
            v("objectData", objectData);
        }
        void SetStates() const {
            for (const auto& o : objectData) o.SetState();
        }
    };

    // Pages count from 1, so index 1 is pages[0]; 0 stands for no page shown yet.
    static constexpr int activesPageIndex = 1;
    static constexpr int collectionsPageIndex = 2;
    static constexpr int ordersPageIndex = 3;
    static constexpr const char* completedCollectionText = "Completed!";
    static constexpr const char* inProgressColectionText = "Complete the collection to win:";

    // StartTutorial sets this and the class doesn't clear it again. It makes ShowCakeRewards leave
    // out the reward popup and HandleCookCountdown put up the blocker.
    bool inTutorialMode = false;
    engine::Ref<engine::CanvasGroup> page12Group;
    engine::Ref<engine::Image> ovenImage;
    engine::Ref<engine::Transform> recipesParent;
    // Copied under recipesParent for each recipe; without both of them MakeRow returns an empty
    // Ref and the list stays empty.
    engine::Ref<Cookbook::ActiveRecipeObject> emptyRecipeObject;
    engine::Ref<engine::Button> speedUpButton;
    engine::Ref<engine::Text> collectButtonText, speedUpButtonText, speedUpCostText, bakingTimeText;
    engine::Ref<engine::GameObject> newCakeOverlay;
    engine::Ref<ActiveRecipeDetails> recipeDetails;
    engine::Ref<engine::Image> completedRecipeImage;
    engine::Ref<engine::GameObject> idleRepiceImage;
    engine::Ref<engine::Text> completedRecipeName;
    engine::Ref<engine::Button> collectionsPageButtonLeft, collectionsPageButtonRight;
    engine::Ref<engine::Text> collectionTitle;
    engine::Ref<engine::Transform> collectionsRoot;
    engine::Ref<CollectionRecipeObject> collectionRecipeObject;
    engine::Ref<engine::Text> exclusiveRewardText;
    engine::Ref<engine::GameObject> exclusiveReward;
    engine::Ref<CookbookShopWindow> shopWindow;
    // The order counts: entry k belongs to completed collection number k + 1, so the third one
    // applies shopData[2].
    std::vector<ShopData> shopData;
    engine::Ref<engine::GameObject> newRecipeAvailableNotif, newCollectionAvailableNotif, newOrderAvailableNotif;
    engine::Ref<CookbookTutorial> cookbookTut0, cookbookTut1;
    engine::Ref<engine::GameObject> blockerImage;
    std::string questionMark = "Sprites/Cookbook/cake_locked";
    std::string ovenEmpty = "Sprites/Cookbook/Oven/oven_empty";
    std::string ovenDone = "Sprites/Cookbook/Oven/oven_done";
    // Pictures in playing order, each shown for a sixth of a second. The list may be empty; the
    // picture then doesn't change during baking.
    std::vector<std::string> ovenBaking;
    std::vector<engine::Ref<engine::CanvasGroup>> pages;
    // Matched to pages by position; it may be shorter, as ShowPage checks its size.
    std::vector<engine::Ref<engine::Image>> ribbons;
    engine::Ref<engine::GameObject> closeButton;

    template <class V>
    void Fields(V& v) {
        // The base's fields go first, then this class's own; a member not listed here doesn't
        // reach the visitor.
        Popup::Fields(v);
        v("page12Group", page12Group);
        v("ovenImage", ovenImage);
        v("recipesParent", recipesParent);
        v("emptyRecipeObject", emptyRecipeObject);
        v("speedUpButton", speedUpButton);
        v("collectButtonText", collectButtonText);
        v("speedUpButtonText", speedUpButtonText);
        v("speedUpCostText", speedUpCostText);
        v("bakingTimeText", bakingTimeText);
        v("newCakeOverlay", newCakeOverlay);
        v("recipeDetails", recipeDetails);
        v("completedRecipeImage", completedRecipeImage);
        v("idleRepiceImage", idleRepiceImage);
        v("completedRecipeName", completedRecipeName);
        v("collectionsPageButtonLeft", collectionsPageButtonLeft);
        v("collectionsPageButtonRight", collectionsPageButtonRight);
        v("collectionTitle", collectionTitle);
        v("collectionsRoot", collectionsRoot);
        v("collectionRecipeObject", collectionRecipeObject);
        v("exclusiveRewardText", exclusiveRewardText);
        v("exclusiveReward", exclusiveReward);
        v("shopWindow", shopWindow);
        v("shopData", shopData);
        v("newRecipeAvailableNotif", newRecipeAvailableNotif);
        v("newCollectionAvailableNotif", newCollectionAvailableNotif);
        v("newOrderAvailableNotif", newOrderAvailableNotif);
        v("cookbookTut0", cookbookTut0);
        v("cookbookTut1", cookbookTut1);
        v("blockerImage", blockerImage);
        v("questionMark", questionMark);
        v("ovenEmpty", ovenEmpty);
        v("ovenDone", ovenDone);
        v("ovenBaking", ovenBaking);
        v("pages", pages);
        v("ribbons", ribbons);
        v("closeButton", closeButton);
    }

    void OnInitialized(const PopupParams& param) override;
    void OnShow(const PopupParams& param) override;
    void ActionAfterClose() override;
    void OnDestroy() override;

    // ---- pages ----
    void ShowPage(int index);
    void ShowRecipesPage() { ShowPage(activesPageIndex); }
    void ShowCollectionsPage() { ShowPage(collectionsPageIndex); }
    void ShowOrdersPage() { ShowPage(ordersPageIndex); }
    int ActivePage() const { return activePage; }
    bool PlayButtonShowing() const { return playButtonShowing; }
    int GetPageToShow();

    // ---- recipes and the oven ----
    void ShowRecipeDetailsPage(Cookbook::ActiveRecipeObject& row);
    void BakeRecipe(Cookbook::ActiveRecipeObject& row);
    bool IngredientsFlying() const { return ingredientsFlying_; }
    void StartOvenCountdown();
    void SetupBakingButton(BakingButtonState state);
    BakingButtonState BakingState() const { return bakingState_; }
    void OvenButtonPressed();
    void Collect();
    void QuerySpeedUpCooking();
    void SpeedUpCooking(bool confirmed);
    const std::vector<engine::Ref<Cookbook::ActiveRecipeObject>>& RecipeRows() const { return currentlyInstatiatedRecipes; }

    // ---- collections ----
    void LoadCollectionPage(Cookbook::CollectionType type);
    void LoadCollection(const Cookbook::RecipeCollection& collection);
    void NextCollectionPage();
    void PreviousCollectionPage();
    int CollectionPage() const { return collectionPage; }
    void CheckPendingActions();
    void GiveExclusiveReward(Cookbook::CollectionType type);
    void HandleShopWindow();
    void ProgressShop();
    int ShopStepsShown() const { return shopStepsShown_; }
    CollectionRecipeObject* SlotOf(Cookbook::RecipeType type) const;

    // ---- tutorials ----
    bool ShouldStartFirstCookbookTutorial() const;
    bool ShouldStartSecondCookbookTutorial() const;
    void HandleTutorials();
    void StartTutorial(Tutorials::TutorialName name);
    void PlayRecipeToOvenTutorial();
    void PlayRewardtutorial();
    void ContinueCollectionTutorial();

private:
    engine::Ref<Cookbook::ActiveRecipeObject> MakeRow(const Cookbook::Recipe& recipe, bool inOven);
    void SetArrows();
    // The landed cake's reward: the slot's reward mark gives way to the reward popup (from that mark).
    void ShowCakeRewards(CollectionRecipeObject* slot = nullptr);
    void SetInputAll(bool on);
    bool FirstRowRecipeComplete() const;
    engine::Routine HandleCookCountdown();
    engine::Routine IngredientsToOven(engine::Ref<Cookbook::ActiveRecipeObject> row);
    engine::Routine CollectFlight(std::optional<Cookbook::CollectionType> collection, Cookbook::RecipeType baked);
    engine::Routine RecipeToOvenTutorial();
    engine::Routine OvenFrames();
    void ShowTime(int seconds);

    // With a recipe in the oven its row is at the front, and the others follow in save order.
    std::vector<engine::Ref<Cookbook::ActiveRecipeObject>> currentlyInstatiatedRecipes;
    std::vector<engine::Ref<CollectionRecipeObject>> spawnedRecipesInCollection;
    // Shares its slots with spawnedRecipesInCollection, but covers only those in use for the
    // loaded collection.
    std::map<Cookbook::RecipeType, engine::Ref<CollectionRecipeObject>> recipesInCollectionByType;
    // Filled by the controller's callback in Collect and read later by the reward popup, so it has
    // to last through the flight.
    std::vector<Reward> newCakeRewards;
    int activePage = 0;
    // -1 until a collection is loaded, then the index from 0 that is passed to the controller's
    // GetCollection.
    int collectionPage = -1;
    // True only when this popup put the button up, so that ActionAfterClose doesn't hide one it
    // never showed.
    bool playButtonShowing = false;
    int shopStepsShown_ = 0;
    // Covers the time between the press and StartCookingRecipe, when the save doesn't yet have a
    // recipe in the oven.
    bool ingredientsFlying_ = false;
    BakingButtonState bakingState_ = BakingButtonState::Dead;
    // Two handles, because the frames run beside the countdown; code that stops the countdown
    // early has to stop the frames too.
    engine::RoutineHandle cookCountdownCo, ovenFrames_;
    // Tested before use, since the confirmation can be gone when its answer arrives.
    engine::Ref<PopupConfirmation> confirmation_;
};

}  // namespace Tansy::Popups
