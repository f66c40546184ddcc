#pragma once
// The cookbook's single entry point for the rest of the game, alive for the whole run: which ingredient
// a level carries, a won level's ingredients and recipe unlock, the cookbook popup queued after a win,
// the map's cookbook badge, and the oven and collection operations of its two managers. It serves the
// level scene (CookbookLevelService), the level flow (LevelCookbookLink) and the story and popups below
// it (CookbookLink).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chain/CookbookLevelService.h"
#include "cookbook/ActiveRecipeManager.h"
#include "cookbook/CollectionManager.h"
#include "cookbook/CookbookDataByLevel.h"
#include "engine/Engine.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/scenes/CookbookLink.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"
#include "level_flow/LevelCookbookLink.h"

class WLevel;

class CookbookController : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<CookbookController>,
                           public Tansy::Cookbook::ICookbookLevelService,
                           public Tansy::LevelFlow::ILevelCookbook,
                           public Tansy::ICookbookLink {
public:
    using IngredientType = Tansy::Cookbook::IngredientType;
    using RecipeType = Tansy::Cookbook::RecipeType;
    using CollectionType = Tansy::Cookbook::CollectionType;
    using Recipe = Tansy::Cookbook::Recipe;
    using RecipeCollection = Tansy::Cookbook::RecipeCollection;
    using RewardsCallback = std::function<void(const std::vector<Tansy::Reward>&, Tansy::GoldChangeStatus)>;

    static constexpr const char* ingredientsImagePath = "Images/CookBookIngredients/";
    static constexpr float kBadgeRefreshSeconds = 61.f;

    // One icon per ingredient type (None included; a missing picture is an empty path).
    std::map<IngredientType, std::string> ingredientsIcons;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- level side ----
    IngredientType GetIngredientTypeForLevel(const WLevel& level) override;
    WBallType GetBallTypeByIngredient(IngredientType ingredientType) override;
    static IngredientType GetIngredientTypeByBallType(WBallType ballType);
    static bool IsDetachable(IngredientType type);
    static bool IsCrackable(IngredientType type);
    std::vector<IngredientType> GetAllRequiredIngredients() const;

    // ---- win side, in this order ----
    void AddIngredientsForCurrentLevel(const std::string& place);
    void UnlockRecipeForCurentLevel();
    void EnqueuePopup();

    // ILevelCookbook: the three win steps and what the level complete popup shows.
    void OnLevelWon() override;
    float RecipeProgress(int completedLevels) const override;
    int NextRecipeMoment(int completedLevels) const override;
    std::string RecipeImage(int completedLevels) const override;

    // ---- forwarding ----
    void AddIngredients(IngredientType type, int amount, const std::string& place);
    // The story's recipe unlock and the debug menu: true when the recipe became active.
    bool UnlockRecipe(CollectionType collectionType, RecipeType recipeType, bool unlockCollection) override;
    Recipe* ActivateRecipe(RecipeType type);
    bool StartCookingRecipe(RecipeType type);
    void FinishRecipeCooking(const RewardsCallback& callback);
    void FinishRecipeCooking(const RewardsCallback& callback, const std::vector<Tansy::Reward>& rewards);
    // Pays one frame later (a routine of this component) and reports the result; agreedCost is the price
    // the player confirmed.
    void SpeedUpCooking(std::function<void(Tansy::GoldChangeStatus)> callback, std::optional<int> agreedCost = {});
    bool IsCookingFinished() const;
    int RemainingCookingTimeInSeconds() const;
    RecipeCollection* UnlockCollection(CollectionType type);
    void CompleteCollection(CollectionType type);
    int GetCollectionIndex(CollectionType type) const;
    RecipeCollection* GetCollection(int index);
    const Tansy::Cookbook::CookbookDataByLevel& DataByLevel() const;

    Tansy::Cookbook::ActiveRecipeManager& Recipes() { return *activeRecipeManager; }
    Tansy::Cookbook::CollectionManager& Collections() { return *collectionManager; }

    // ---- badge and popup ----
    bool NotifShouldBeActive() const;
    bool SomethingFinishedCooking() const;
    void UpdateHUDNotif();
    void UpdateHUDNotif(bool forcedState) override;
    bool ShouldShowCookbook() const;
    // What the badge was last set to in the map scene.
    bool BadgeShown() const { return badgeShown_; }

private:
    void OnSceneLoaded(engine::Scene& scene);
    engine::Routine BadgeChecker();
    engine::Routine PaySpeedUp(std::function<void(Tansy::GoldChangeStatus)> callback, std::optional<int> agreedCost);
    void SetBadge(bool visible);

    std::unique_ptr<Tansy::Cookbook::CollectionManager> collectionManager;
    std::unique_ptr<Tansy::Cookbook::ActiveRecipeManager> activeRecipeManager;
    mutable std::optional<Tansy::Cookbook::CookbookDataByLevel> dataByLevel;
    engine::RoutineHandle checker;
    engine::Connection sceneLoaded_;
    bool badgeShown_ = false;
};
