/*
 * Moves, detaches and breaks the pieces that ride on chain balls. Each fixed step runs MoveBall:
 * an attached piece copies its ball's speed, and a rolling one whose ball leads the path detaches,
 * then drives that ball along the path itself until the hole. Crackable pieces count hits in
 * Crack, and CheckIfShouldBreak marks the ball for the re-chaining once none are left. InitObject
 * must come first, since the other steps work through the ball it stores. Ingredient pieces hand
 * model, roll and collection to an IngredientBall.
 */
#include "shooter/DetachableBall.h"

#include <algorithm>

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChain.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "shooter/DetachableBallsManager.h"
#include "shooter/PieceArt.h"
#include "shooter/SpecialPieceRules.h"

namespace {
constexpr int kBallSize = 640;
constexpr int kPieceOrder = 12;

const char* IngredientPicture(int kind) {
    switch (kind) {
        case 1000: return "strawberry";
        case 1001: return "chocolate";
        case 1002: return "blackberry";
        case 1500: return "hazelnut";
        case 1501: return "walnut";
        default: return nullptr;
    }
}
}  // namespace

// ---- the ingredient's model ----

void CrackableInstantiatedPrefab::UpdateVersion(int desiredVersion) {
    // The last hit arrives here as -1 (no hits left, minus one) and is dropped: the nut keeps its
    // look until it breaks.
    if (desiredVersion < 0 || desiredVersion >= static_cast<int>(data.size())) return;
    shownVersion = desiredVersion;
    if (auto* r = meshRenderer.Get()) r->sprite = data[static_cast<size_t>(desiredVersion)].mesh;
    PieceArt::Burst(transform()->position(), "shard", {0.75f, 0.52f, 0.3f, 1}, 9, 2.2f, 0.22f, 0.55f);
    // A second hit during the glow restarts it; otherwise two routines would write the same
    // material value.
    StopRoutine(glow_);
    glow_ = StartRoutine(HitGlow());
}

engine::Routine CrackableInstantiatedPrefab::HitGlow() {
    float elapsed = 0;
    while (elapsed < glowTime) {
        // Fades in a straight line from 1.5: with glowTime 1, half a second in gives 0.75.
        if (auto* r = meshRenderer.Get()) r->material().SetFloat("_Add", 1.5f * (1 - elapsed / glowTime));
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
    // The loop ends without writing the zero, so a faint glow would stay without this.
    if (auto* r = meshRenderer.Get()) r->material().SetFloat("_Add", 0);
}

IngredientBall::IngredientBall(WBall& ingredient, WBall& attached, engine::Transform* parent)
    : ingredientBall(&ingredient), attachedBall(&attached) {
    const int kind = ToInt(ingredient.type);
    const char* picture = IngredientPicture(kind);
    // For a kind without a picture Ingredient stays null and the marble stays visible; Rotate then
    // does nothing, while Collect still counts.
    if (!picture) return;
    auto* model = engine::GameObject::Create("IngredientModel", parent);
    model->transform()->localPosition = {0, 0, -0.02f};
    IngreedientInstantiatedPrefab* prefab = nullptr;
    auto* mesh = PieceArt::AddPicture(model->transform(), "Mesh", {}, kPieceOrder, {0, 0, 0});
    if (WBall::IsCrackable(kind)) {
        auto* crackable = model->AddComponent<CrackableInstantiatedPrefab>();
        for (const engine::Sprite& look : PieceArt::List(picture)) crackable->data.push_back({look});
        crackable->meshRenderer = mesh;
        // A fresh nut shows the last look, the one with the most hits left; InitObject may replace
        // it from a saved count.
        if (!crackable->data.empty()) mesh->sprite = crackable->data.back().mesh;
        prefab = crackable;
    } else {
        auto* rollable = model->AddComponent<RollableInstantiatedPrefab>();
        mesh->sprite = PieceArt::Get(picture);
        auto* trail = model->AddComponent<engine::TrailRenderer>();
        trail->emitting = false;
        trail->time = 0.35f;
        trail->SetWidth(0.45f, 0.0f);
        trail->sortingOrder = kPieceOrder - 3;
        rollable->trail = trail;
        prefab = rollable;
    }
    auto* glass = PieceArt::AddPicture(model->transform(), "Glass", PieceArt::Get("glass"), kPieceOrder + 1,
                                       {0, 0, -0.01f});
    prefab->mesh = mesh->transform();
    prefab->glass = glass->transform();
    Ingredient = prefab;
    // Only the model shows, not the marble under it.
    if (attached.rotationRoot) attached.rotationRoot->gameObject()->SetActive(false);
}

void IngredientBall::Collect(bool goalCountedByRechaining) {
    WBall* ball = ingredientBall.Get();
    WMain* main = WMain::Instance();
    if (!ball || !main) return;
    if (Tansy::Data::GameData::CurrentLevelType() == LevelType::COLLECT) {
        // Skipping the call keeps one nut from lowering its goal twice; outside collect levels the
        // flag has no effect.
        if (!goalCountedByRechaining) main->DecrementRequirement(*ball);
    } else if (auto* hud = WLevelServices::Hud()) {
        hud->AddHudElement(*ball);
    }
    main->amountOfCollectedIngredients += 1;
}

void IngredientBall::Rotate() {
    WBall* ball = attachedBall.Get();
    IngreedientInstantiatedPrefab* model = Ingredient.Get();
    WMain* main = WMain::Instance();
    // lastPosition isn't moved on while paused or before the start, so the next turn covers the
    // whole distance since the last one.
    if (WMain::isGamePaused || !model || !ball || !main || !main->gameIsStarted) return;
    // A ball going from 700 to 735 turns the mesh by (700 - 735) / 3.5 = -10; rolling back turns
    // it the other way.
    if (engine::Transform* mesh = model->mesh.Get())
        mesh->localRotation += static_cast<float>(lastPosition - ball->positionInPath) / 3.5f;
    lastPosition = ball->positionInPath;
    if (engine::Transform* glass = model->glass.Get()) glass->SetRotation(0);
}

// ---- every piece ----

void DetachableBall::InitObject(WBall& rootBall) {
    attachedBall = &rootBall;
    attachedLevelPath = rootBall.MyPath();
    transform()->localRotation = 0;
}

void DetachableBall::MoveBall() {
    WBall* ball = attachedBall.Get();
    if (!WMain::isGamePaused && attachedToChain && ball) stepsOfMoving = ball->GetBallSpeed();
}

void DetachableBall::DetachFromChain() {
    WBall* ball = attachedBall.Get();
    if (!ball) return;
    // Raised here and lowered in MoveInPath when the ball reaches the hole, so the two calls must
    // stay paired.
    if (auto* manager = DetachableBallsManager::Instance()) manager->UpdateUnchainedCounter(1);
    // Holding the shared pointer keeps the chain alive while its ball is removed and its count is
    // read.
    if (const std::shared_ptr<WChain> chain = ball->myChain) {
        if (chain->LastBall() == ball) chain->RemoveLast();
        // The re-chaining drops a chain the piece left empty.
        if (chain->Count() == 0) WRechainer::SomethingDestroyed(0, 0, 0, {});
    }
    attachedToChain = false;
    Detach();
}

// ---- rolling pieces ----

void RollableBall::MoveBall() {
    if (enteredHole) return;
    DetachableBall::MoveBall();
    WBall* ball = attachedBall.Get();
    WLevelPath* path = attachedLevelPath.Get();
    if (!ball || !path) return;
    if (attachedToChain) {
        // Only the ball at the head of the path may leave; behind others the piece keeps riding.
        if (path->GetLastBallInPath() == ball) DetachFromChain();
        return;
    }
    if (const WBall* front = path->GetLastBallInPath(); front && stepsOfMoving < front->GetBallSpeed())
        stepsOfMoving = ball->GetBallSpeed();
    // Gains 3 a step up to about 270: from 268 it ends at 271, and a faster piece isn't slowed.
    if (stepsOfMoving < 270) stepsOfMoving += 3;
    MoveInPath();
}

void RollableBall::Detach() {
    WBall* ball = attachedBall.Get();
    if (!ball) return;
    // Keeps the ball's speed at the moment it leaves; one below ForwardSpeed, such as a negative
    // one, is replaced by the level's forward speed.
    stepsOfMoving = ball->GetBallSpeed();
    if (stepsOfMoving < WMain::ForwardSpeed)
        if (WMain* main = WMain::Instance()) stepsOfMoving = main->GetForwardSpeed();
}

void RollableBall::MoveInPath() {
    WBall* ball = attachedBall.Get();
    WLevelPath* path = attachedLevelPath.Get();
    if (!ball || !path) return;
    WMain* main = WMain::Instance();
    if (main && main->isInSpeedUpMode)
        if (WBall* front = path->GetLastBallInPath()) {
            // In speed-up mode a piece more than one ball size behind the front ball is put one
            // ball size ahead of it: with the front at 5000, a piece at 4300 (below 4360) jumps to
            // 5640.
            if (ball->positionInPath < front->positionInPath - kBallSize)
                ball->positionInPath = front->positionInPath + kBallSize;
            if (front->myChain) stepsOfMoving = std::max(stepsOfMoving, front->myChain->Speed());
        }
    ball->positionInPath += stepsOfMoving;
    const int n = path->StepCount();
    // The coordinate array is read only for positions below the step count; at n or beyond the
    // ball has reached the hole.
    if (ball->positionInPath < n) {
        ball->SyncTransform();
        ball->transform()->localRotation = path->pathCordinatesArray[static_cast<size_t>(ball->positionInPath)][2];
        ball->SetPositionOfBall(*path);
        return;
    }
    if (enteredHole) return;
    enteredHole = true;
    if (auto* manager = DetachableBallsManager::Instance()) manager->UpdateUnchainedCounter(-1);
    // Runs before the ball goes to the pool, because a rolling ingredient's Collect still reads
    // it.
    EnteredHole();
    PieceArt::Burst(ball->Position(), "star", {1, 0.95f, 0.6f, 1}, 12, 2.5f, 0.3f, 0.7f);
    engine::Destroy(gameObject());
    WBallPool::InstancePath().Add(ball);
}

void LavaBall::Update() {
    // At speed 20 this adds -0.005 per frame, which with fluidSpeedup 1 turns the picture by -1.8.
    texOffsetX += static_cast<float>(stepsOfMoving) / -20.0f * 0.005f;
    if (engine::Transform* front = ballFront.Get()) front->localRotation = texOffsetX * fluidSpeedup * 360.0f;
}

void RollableIngredient::InitObject(WBall& rootBall) {
    RollableBall::InitObject(rootBall);
    ingredientComponent = std::make_unique<IngredientBall>(rootBall, rootBall, transform());
}

void RollableIngredient::Detach() {
    RollableBall::Detach();
    if (ingredientComponent)
        if (auto* model = dynamic_cast<RollableInstantiatedPrefab*>(ingredientComponent->Ingredient.Get()))
            if (auto* trail = model->trail.Get()) trail->emitting = true;
}

void RollableIngredient::EnteredHole() {
    if (ingredientComponent) ingredientComponent->Collect();
}

void RollableIngredient::LateUpdate() {
    if (ingredientComponent) ingredientComponent->Rotate();
}

// ---- crackable pieces ----

void CrackableBall::InitObject(WBall& rootBall) { DetachableBall::InitObject(rootBall); }

void CrackableBall::Crack() {
    if (crackableCounter > 0) crackableCounter -= 1;
}

void CrackableBall::CheckIfShouldBreak() {
    // Break clears attachedToChain, so a later call stops here and the nut is collected once.
    if (crackableCounter > 0 || !attachedToChain) return;
    WBall* ball = attachedBall.Get();
    Break();
    engine::Destroy(gameObject());
    if (ball) {
        // The re-chaining at the end of the tick takes the ball out of its chain and closes the gap.
        ball->shouldExplodeOnDestroy = false;
        ball->IsForDestroying = true;
        // Undoes the hiding done by IngredientBall's constructor.
        if (ball->rotationRoot) ball->rotationRoot->gameObject()->SetActive(true);
        PieceArt::Burst(ball->Position(), "shard", {0.72f, 0.5f, 0.28f, 1}, 16, 3.0f, 0.28f, 0.7f);
    }
    WRechainer::SomethingDestroyed(0, 0, 0, {});
}

void CrackableBall::Break() { attachedToChain = false; }

void CrackableIngredient::InitObject(WBall& rootBall) {
    CrackableBall::InitObject(rootBall);
    ingredientComponent = std::make_unique<IngredientBall>(rootBall, rootBall, transform());
    // A nut that was hit before keeps its count: a saved 2 shows look 1. A saved 0 leaves the
    // default of 3.
    if (rootBall.savedCrackableCounter > 0) {
        crackableCounter = rootBall.savedCrackableCounter;
        if (auto* model = dynamic_cast<CrackableInstantiatedPrefab*>(ingredientComponent->Ingredient.Get()))
            model->UpdateVersion(crackableCounter - 1);
    }
}

void CrackableIngredient::Crack() {
    CrackableBall::Crack();
    // The count is lowered first, so the look matches the hits left: 3 becomes 2, shown as look 1.
    if (ingredientComponent)
        if (auto* model = dynamic_cast<CrackableInstantiatedPrefab*>(ingredientComponent->Ingredient.Get()))
            model->UpdateVersion(crackableCounter - 1);
}

void CrackableIngredient::Break() {
    CrackableBall::Break();
    // In a collect level the re-chaining counts the removed nut against its goal.
    const bool counted = [&] {
        WMain* main = WMain::Instance();
        WBall* ball = attachedBall.Get();
        return main && ball && main->lvlRequirement && main->lvlRequirement->count(ball->type) > 0;
    }();
    if (ingredientComponent) ingredientComponent->Collect(counted);
}

void CrackableIngredient::LateUpdate() {
    if (ingredientComponent) ingredientComponent->Rotate();
}
