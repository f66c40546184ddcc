/*
 * Connects the cookbook to the levels, the win flow and the map's HUD. It owns the collection and
 * recipe managers and publishes itself through three links that other code reaches it by. On a win
 * it hands out the level's ingredients, unlocks the recipe due and queues popups, in that order.
 * The managers report changes through UpdateHUDNotif, and a routine refreshes the badge while the
 * map scene is loaded. The progress itself lives in the save record, not here.
 */
#include "cookbook/CookbookController.h"

#include <algorithm>

#include "chain/GameData.h"
#include "chain/WLevel.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "foundation/scenes/LevelEditorMode.h"
#include "foundation/scenes/MapHudLink.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/scenes/SceneController.h"

using namespace Tansy;
using namespace Tansy::Cookbook;

namespace {

struct BallMapping {
    IngredientType ingredient;
    WBallType ball;
};

// Read in both directions, so each ingredient and each ball kind should appear once; with
// duplicates the first row wins.
constexpr BallMapping kBalls[] = {
    {IngredientType::Strawberry, WBallType::ball_detachable_strawberry},
    {IngredientType::Chocolate, WBallType::ball_detachable_chocolate},
    {IngredientType::Blackberry, WBallType::ball_detachable_blackberry},
    {IngredientType::Hazelnut, WBallType::ball_crackable_hazelnut},
    {IngredientType::Walnut, WBallType::ball_crackable_walnut},
};

// Any behaviour other than Detachable or Crackable fits no ingredient at all.
bool FitsBehavior(IngredientType type, IngredientBehavior behavior) {
    return (behavior == IngredientBehavior::Detachable && CookbookController::IsDetachable(type)) ||
           (behavior == IngredientBehavior::Crackable && CookbookController::IsCrackable(type));
}

}  // namespace

void CookbookController::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    // A second copy of this singleton stops here, before it builds managers or takes over the
    // links.
    if (!IsInstance()) return;
    // Must exist before the recipe manager, which keeps a reference to it.
    collectionManager = std::make_unique<CollectionManager>([this] { UpdateHUDNotif(); });
    activeRecipeManager = std::make_unique<ActiveRecipeManager>(*collectionManager, [this] { UpdateHUDNotif(); });
    for (const auto& [type, name] : engine::EnumEntries<IngredientType>()) {
        std::string path = std::string(ingredientsImagePath) + std::string(name);
        // None has no picture; a missing one is kept as no icon.
        ingredientsIcons[type] = type != IngredientType::None && engine::Resources::Exists(path, {".png"}) ? path : std::string{};
    }
    // The links are set last, so code that reaches the cookbook through them finds the managers
    // and icons ready.
    CookbookLevelService::Set(this);
    LevelFlow::LevelCookbookLink::Set(this);
    CookbookLink::Set(this);
}

void CookbookController::OnEnable() {
    sceneLoaded_ = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

// Replacing the stored connection with an empty one ends the subscription made in OnEnable.
void CookbookController::OnDisable() { sceneLoaded_ = {}; }

void CookbookController::OnDestroy() {
    // Mirrors the check in Awake: a copy that never set the links has nothing to take back.
    if (!IsInstance()) return;
    CookbookLevelService::Unset(this);
    LevelFlow::LevelCookbookLink::Unset(this);
    CookbookLink::Unset(this);
}

// ---- level side ----

IngredientType CookbookController::GetIngredientTypeForLevel(const WLevel& level) {
    // Picks what a level's ingredient pieces will hold: the first type the active recipes still
    // lack that suits the level's behaviour. None means the level has no such behaviour or no
    // recipe needs a fitting type.
    auto behavior = level.ingredientBehavior;
    if (behavior != IngredientBehavior::Detachable && behavior != IngredientBehavior::Crackable)
        return IngredientType::None;
    for (auto type : GetAllRequiredIngredients())
        if (FitsBehavior(type, behavior)) return type;
    return IngredientType::None;
}

WBallType CookbookController::GetBallTypeByIngredient(IngredientType ingredientType) {
    for (const auto& m : kBalls)
        if (m.ingredient == ingredientType) return m.ball;
    // Ingredients without a row, None included, come back as any.
    return WBallType::any;
}

IngredientType CookbookController::GetIngredientTypeByBallType(WBallType ballType) {
    for (const auto& m : kBalls)
        if (m.ball == ballType) return m.ingredient;
    // An unknown ball kind also comes back as Strawberry, so the result alone doesn't prove the
    // level held one. AddIngredientsForCurrentLevel checks it against the level's behaviour for
    // that reason.
    return IngredientType::Strawberry;
}

// The numeric value of the type carries its group: 1 to 199 is detachable, 200 to 399 crackable.
// Zero and values from 400 belong to neither, so a new ingredient must be numbered inside the
// right range.
bool CookbookController::IsDetachable(IngredientType type) {
    int v = static_cast<int>(type);
    return v > 0 && v < 200;
}

bool CookbookController::IsCrackable(IngredientType type) {
    int v = static_cast<int>(type);
    return v >= 200 && v <= 399;
}

std::vector<IngredientType> CookbookController::GetAllRequiredIngredients() const {
    // Before Awake has built the manager there is simply nothing required.
    return activeRecipeManager ? activeRecipeManager->GetAllRequiredIngredients() : std::vector<IngredientType>{};
}

// ---- win side ----

void CookbookController::AddIngredientsForCurrentLevel(const std::string& place) {
    const auto& level = Data::GameData::CurrentLevel;
    if (!level || level->ingredientCount <= 0) return;
    // The level stores a ball kind under this name, so it has to be turned back into an
    // ingredient.
    IngredientType type = GetIngredientTypeByBallType(level->ingredientType);
    // Only what the level carried: an ingredient of the kind its pieces hold. A level whose kind the
    // cookbook did not fill (a crackable level while only berries are missing, a file without a kind)
    // would otherwise hand over berries nobody collected.
    if (!FitsBehavior(type, level->ingredientBehavior)) return;
    AddIngredients(type, level->ingredientCount, place);
}

void CookbookController::UnlockRecipeForCurentLevel() {
    // The row is found by the number of completed levels as it stands at this moment, so the
    // result depends on whether the win has already been counted.
    const LevelData* row = DataByLevel().GetDataForLevel(PlayerStatsData::Instance().GetCompletedLevelsCount());
    // Most wins may have no row and unlock nothing; neither does a level editor session.
    if (!row || LevelEditorMode::active) return;
    activeRecipeManager->UnlockRecipe(row->CollectionType, row->RecipeType, row->UnlockCollection);
}

void CookbookController::EnqueuePopup() {
    if (!ShouldShowCookbook()) return;
    using Popups::PopupType;
    // Both popups are put at the front, so the one added last is shown first: the new recipe comes
    // ahead of the cookbook.
    QueuerSystem::Queuer::AddAsFirst(QueuerSystem::QueuedPopup::CreateInstance(PopupType::PopupCookbook));
    auto& save = CookbookUserSave::Instance();
    // The flag stays on the device while the list comes with the online copy: a merge (or a play-test's
    // empty cookbook) can leave the flag set over an empty list, and then there is no recipe to show.
    if (save.newRecipeAvailable && !save.activeRecipes.empty())
        QueuerSystem::Queuer::AddAsFirst(QueuerSystem::QueuedPopup::CreateInstance(
            PopupType::PopupNewRecipe, {static_cast<int>(save.GetNewestRecipeType())}));
}

// The order matters. Ingredients go out first, so a recipe unlocked by this win takes none of
// them, and the popups come last because they depend on what the first two steps changed.
void CookbookController::OnLevelWon() {
    AddIngredientsForCurrentLevel("WEndLevel.OnWin");
    UnlockRecipeForCurentLevel();
    EnqueuePopup();
}

float CookbookController::RecipeProgress(int completedLevels) const { return DataByLevel().GetFill(completedLevels); }

int CookbookController::NextRecipeMoment(int completedLevels) const {
    return DataByLevel().GetNextUnlockMoment(completedLevels);
}

// Gives an empty string when no recipe is due at this point or the save record doesn't know the
// recipe.
std::string CookbookController::RecipeImage(int completedLevels) const {
    const LevelData* row = DataByLevel().GetDataForLevel(completedLevels);
    if (!row) return {};
    const Recipe* recipe = CookbookUserSave::Instance().GetRecipe(row->RecipeType);
    return recipe ? recipe->ImagePath() : std::string{};
}

// ---- forwarding ----

void CookbookController::AddIngredients(IngredientType type, int amount, const std::string& place) {
    activeRecipeManager->AddIngredientsToRecipes(type, amount, place);
}

bool CookbookController::UnlockRecipe(CollectionType collectionType, RecipeType recipeType, bool unlockCollection) {
    return activeRecipeManager->UnlockRecipe(collectionType, recipeType, unlockCollection) != nullptr;
}

CookbookController::Recipe* CookbookController::ActivateRecipe(RecipeType type) {
    return activeRecipeManager->ActivateRecipe(type);
}

bool CookbookController::StartCookingRecipe(RecipeType type) { return activeRecipeManager->StartCooking(type); }

void CookbookController::FinishRecipeCooking(const RewardsCallback& callback) {
    const auto& oven = CookbookUserSave::Instance().cookingRecipe;
    // The conditional makes a copy of the list. That keeps the rewards alive for the callback,
    // which runs after the oven and its own list have been cleared. An empty oven gives no
    // rewards.
    FinishRecipeCooking(callback, oven ? oven->rewardsList : std::vector<Reward>{});
}

void CookbookController::FinishRecipeCooking(const RewardsCallback& callback, const std::vector<Reward>& rewards) {
    activeRecipeManager->FinishRecipeCooking(rewards);
    // Nothing is paid at this step, so the status is a constant OK.
    if (callback) callback(rewards, GoldChangeStatus::OK);
}

void CookbookController::SpeedUpCooking(std::function<void(GoldChangeStatus)> callback, std::optional<int> agreedCost) {
    StartRoutine(PaySpeedUp(std::move(callback), agreedCost));
}

engine::Routine CookbookController::PaySpeedUp(std::function<void(GoldChangeStatus)> callback,
                                               std::optional<int> agreedCost) {
    // Puts the payment and the callback at least one frame after the request, so the callback
    // never runs inside the caller's own SpeedUpCooking call.
    co_await engine::Wait::NextFrame();
    auto status = activeRecipeManager->SpeedUpCooking(agreedCost);
    if (callback) callback(status);
}

// An empty oven counts as finished here. SomethingFinishedCooking is the stricter question, which
// needs a recipe in the oven.
bool CookbookController::IsCookingFinished() const {
    const auto& oven = CookbookUserSave::Instance().cookingRecipe;
    return !oven || oven->IsCookingFinished();
}

int CookbookController::RemainingCookingTimeInSeconds() const {
    const auto& oven = CookbookUserSave::Instance().cookingRecipe;
    return oven ? oven->RemainingCookingTimeInSeconds() : 0;
}

CookbookController::RecipeCollection* CookbookController::UnlockCollection(CollectionType type) {
    return collectionManager->UnlockCollection(type);
}

void CookbookController::CompleteCollection(CollectionType type) { collectionManager->MarkCollectionAsComplete(type); }

int CookbookController::GetCollectionIndex(CollectionType type) const { return collectionManager->GetCollectionIndex(type); }

CookbookController::RecipeCollection* CookbookController::GetCollection(int index) {
    return collectionManager->GetCollection(index);
}

const CookbookDataByLevel& CookbookController::DataByLevel() const {
    // Loaded on first use and kept from then on, so later calls don't read the table again.
    if (!dataByLevel) dataByLevel = CookbookDataByLevel::Load();
    return *dataByLevel;
}

// ---- badge and popup ----

bool CookbookController::SomethingFinishedCooking() const {
    const auto& oven = CookbookUserSave::Instance().cookingRecipe;
    return oven && oven->IsCookingFinished();
}

// The badge needs both news and all cookbook tutorials watched; until then even a finished bake
// stays unannounced.
bool CookbookController::NotifShouldBeActive() const {
    const auto& save = CookbookUserSave::Instance();
    bool something = SomethingFinishedCooking() || save.newRecipeAvailable || save.newCollectionAvailable ||
                     save.newOrderAvailable;
    return something && Tutorials::TutorialSave::Instance().AllCookbookTutorialsWatched();
}

void CookbookController::UpdateHUDNotif() {
    // The managers call this after changes in whatever scene is active, and outside the map there
    // is no badge to update.
    if (SceneController::GetActiveScene() != SceneController::SceneName::SceneMap) return;
    SetBadge(NotifShouldBeActive());
}

// The forced state isn't remembered: the next plain UpdateHUDNotif, at the latest from the badge
// routine, works the badge out afresh.
void CookbookController::UpdateHUDNotif(bool forcedState) {
    if (SceneController::GetActiveScene() != SceneController::SceneName::SceneMap) return;
    SetBadge(forcedState);
}

// Close to the badge's rule but not the same: it reacts to an active recipe with all its
// ingredients collected, and not to a finished bake.
bool CookbookController::ShouldShowCookbook() const {
    if (!Tutorials::TutorialSave::Instance().AllCookbookTutorialsWatched()) return false;
    const auto& save = CookbookUserSave::Instance();
    bool complete = std::any_of(save.activeRecipes.begin(), save.activeRecipes.end(),
                                [](const Recipe& r) { return r.AreIngredientsCollected(); });
    return complete || save.newRecipeAvailable || save.newCollectionAvailable || save.newOrderAvailable;
}

void CookbookController::OnSceneLoaded(engine::Scene& scene) {
    // Stopping the old routine first means that loading the map again doesn't leave two of them
    // running.
    StopRoutine(checker);
    checker = {};
    if (scene.name == "SceneMap") checker = StartRoutine(BadgeChecker());
}

// Polls because a bake ends by the clock, with no call to announce it. The first pass comes before
// the wait, so the badge doesn't lag behind the scene.
engine::Routine CookbookController::BadgeChecker() {
    while (true) {
        UpdateHUDNotif();
        co_await engine::Wait::Seconds(kBadgeRefreshSeconds);
    }
}

void CookbookController::SetBadge(bool visible) {
    // Remembered even when no HUD is linked to show it.
    badgeShown_ = visible;
    if (auto* hud = Tansy::MapHudLink::Get()) hud->SetCookbookBadge(visible);
}
