/*
 * Schedules dragonflies onto balls and carries them to the collection point. WDragonfly holds the
 * level-wide schedule in statics; ResetLevel seeds the generator, so it comes before
 * InitAverageShow, which draws from it. WDragonFlyBall works in FixedUpdate: it goes with the
 * chain at first, then moves the ball along the path itself, and at the path's end starts the
 * routines that lift the picture off and fly it to the target. DestroyingBall closes both endings
 * by lowering the quota and pooling the ball.
 */
#include "shooter/WDragonfly.h"

#include <algorithm>

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChain.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "level_flow/WEndLevel.h"
#include "shooter/PieceArt.h"

using namespace SpecialPieceRules;

void WDragonfly::ResetLevel() {
    dragonflyAverageShow = 0;
    nextTime = 0;
    randomGenerator = NewGenerator("dragonfly");
}

void WDragonfly::InitAverageShow() {
    const WLevel* level = Level();
    const int n = level ? level->dragonflyToCollect : 0;
    // Spreads the quota over the insertion time: 120 seconds for 4 dragonflies give an average of
    // 30. A quota of 0 leaves 0, which AddDragonifySprite takes as no dragonflies at all.
    dragonflyAverageShow = n != 0 ? static_cast<float>(level->timeForInsertingBalls) / static_cast<float>(n) : 0.0f;
    SetNextCreationTime();
}

// The range from 1 to twice the average less 1 is centred on the average: for 30 the wait lies
// between 1 and 59.
void WDragonfly::SetNextCreationTime() { nextTime = QuotaTime() + U(randomGenerator, 1, 2 * dragonflyAverageShow - 1); }

void WDragonfly::ResetTimer() {
    nextTime = 0;
}

bool WDragonfly::AddDragonifySprite(WBall& ball) {
    const WLevel* level = Level();
    WMain* main = WMain::Instance();
    if (!level || !main || dragonflyAverageShow == 0 || ball.IsSpecialEffectAttached) return false;
    const float now = QuotaTime();
    // The last dragonfly is held back until ten seconds before insertion ends: with a quota of 3,
    // 2 entered and 60 seconds, it is refused while now is below 50.
    if (level->dragonflyToCollect == main->dragonflyEntered + 1 && now < static_cast<float>(level->timeForInsertingBalls) - 10)
        return false;
    if (CreatedBallIsPredefined(ball) || BallsCreated() <= numberBallsBeforeDragonfly) return false;
    if (main->dragonflyEntered >= level->dragonflyToCollect || nextTime >= now || HasReversedBalls(ball)) return false;
    // The next time is drawn only on success, so a refused ball leaves the dragonfly due for a
    // later one.
    SetNextCreationTime();
    SetDrafonFlyComponents(ball);
    return true;
}

void WDragonfly::SetDrafonFlyComponents(WBall& ball) {
    WMain* main = WMain::Instance();
    ball.IsSpecialEffectAttached = true;
    if (main) main->dragonflyEntered += 1;
    auto* go = engine::GameObject::Create("DragonFlyBallAddon", ball.transform());
    go->transform()->localScale = {0.47f, 0.47f, 0.5f};
    go->transform()->localPosition = {0, 0, -0.4f};
    auto* fly = go->AddComponent<WDragonFlyBall>();
    // FixedUpdate turns this root back to zero rotation, so the picture stays upright while the
    // ball it hangs from turns.
    auto* root = engine::GameObject::Create("NoRotationRoot", go->transform());
    PieceArt::AddPicture(root->transform(), "Dragonfly", PieceArt::Get("dragonfly"), 26, {0, 0, 0})
        ->transform()->localScale = {2.1f, 2.1f, 1};
    fly->noRotationRoot = root->transform();
    auto* mark = PieceArt::AddPicture(go->transform(), "LastOneMark", PieceArt::Particle("star"), 27, {0.5f, 0.5f, 0});
    fly->lastOneMark = mark->gameObject();
    mark->gameObject()->SetActive(false);
    fly->InitObject(ball);
    const WLevel* level = Level();
    // dragonflyEntered already counts this one, so equality means that it fills the quota.
    if (main && level && main->dragonflyEntered == level->dragonflyToCollect) mark->gameObject()->SetActive(true);
}

void WDragonfly::DestroyingBall(WBall& ball) {
    auto& level = Tansy::Data::GameData::CurrentLevel;
    if (level && level->dragonflyToCollect > 0) level->dragonflyToCollect -= 1;
    WBallPool::InstancePath().Add(&ball);
}

// ---- the dragonfly on its ball ----

void WDragonFlyBall::InitObject(WBall& rootBall) {
    attachedBall = &rootBall;
    attachedLevelPath = rootBall.MyPath();
    detached = false;
    startUpdate = true;
    transform()->localRotation = 0;
}

bool WDragonFlyBall::IsLast() const { return lastOneMark && lastOneMark->activeSelf(); }

void WDragonFlyBall::FixedUpdate() {
    if (WMain::isGamePaused) {
        wasPause = true;
        return;
    }
    wasPause = false;
    WBall* ball = attachedBall.Get();
    if (!startUpdate || !ball) return;
    if (!detached)
        if (engine::Transform* root = noRotationRoot.Get()) root->SetRotation(0);
    float v = 0;
    if (attachedToChain) {
        v = static_cast<float>(ball->GetBallSpeed()) / 20.0f;
    } else {
        stepsOfMoving = std::max(stepsOfMoving, ball->GetBallSpeed());
        // The speed climbs by 3 a step until it is at least 270, so 268 ends at 271.
        if (stepsOfMoving < 270) stepsOfMoving += 3;
        tempBallSpeed = static_cast<float>(stepsOfMoving) / 40.0f;
        MoveInPath(stepsOfMoving);
        v = tempBallSpeed;
    }
    MoveTextures(v);
    WLevelPath* path = attachedLevelPath.Get();
    // Checked after the movement, so the ball rolls by itself only from the next fixed step.
    if (attachedToChain && path && path->GetLastBallInPath() == ball) UnattachFromChain();
}

void WDragonFlyBall::MoveTextures(float ballSpeed) {
    if (WBall* ball = attachedBall.Get()) ball->textureOffsetX -= rollingSpeed * ballSpeed;
}

void WDragonFlyBall::UnattachFromChain() {
    WBall* ball = attachedBall.Get();
    if (!ball) return;
    // RemoveLast takes whichever ball is at the chain's end, so it may run only when that is this
    // ball.
    if (const auto chain = ball->myChain; chain && chain->LastBall() == ball) chain->RemoveLast();
    stepsOfMoving = ball->GetBallSpeed();
    if (stepsOfMoving < WMain::ForwardSpeed)
        if (WMain* main = WMain::Instance()) stepsOfMoving = main->GetForwardSpeed();
    attachedToChain = false;
}

void WDragonFlyBall::MoveInPath(int steps) {
    WBall* ball = attachedBall.Get();
    WLevelPath* path = attachedLevelPath.Get();
    if (!ball || !path) return;
    WMain* main = WMain::Instance();
    if (main && main->isInSpeedUpMode)
        if (WBall* front = path->GetLastBallInPath()) steps = std::max(steps, front->GetBallSpeed());
    // positionInPath indexes the path's coordinate table, whose third column is the rotation. At n
    // or beyond there is no entry, so the ball is no longer placed.
    ball->positionInPath += steps;
    const int n = path->StepCount();
    if (ball->positionInPath < n) {
        ball->SyncTransform();
        ball->transform()->localRotation = path->pathCordinatesArray[static_cast<size_t>(ball->positionInPath)][2];
        ball->SetPositionOfBall(*path);
        return;
    }
    // FixedUpdate keeps calling this after the path's end; the flag lets the ending start only
    // once.
    if (coroutineCheck) return;
    coroutineCheck = true;
    // With endGame set the dragonfly is counted at once, without the flight or its score.
    if (WEndLevel::endGame) {
        WDragonfly::DestroyingBall(*ball);
        return;
    }
    dragonflyTarget = engine::GameObject::Find("DragonflyTarget");
    detached = true;
    StartRoutine(FlyOffClip());
}

float WDragonFlyBall::RandomPicker() {
    Generator& g = WDragonfly::randomGenerator;
    // The offset falls on either side but is at least 0.8 long, so the hop clearly leaves the
    // ball.
    return U(g, 0, 1) < 0.5f ? RangeInclusive(g, -2.0f, -0.8f) : RangeInclusive(g, 0.8f, 2.0f);
}

engine::Routine WDragonFlyBall::FlyOffClip() {
    takePosition();
    // TakePosition runs for 0.1 to 0.4 seconds and moves the same root as FlyAway, so a shorter
    // wait would have both routines writing its position.
    co_await engine::Wait::Seconds(0.4f);
    flyAway();
}

void WDragonFlyBall::takePosition() {
    if (lastOneMark) lastOneMark->SetActive(false);
    StartRoutine(TakePosition());
}

void WDragonFlyBall::flyAway() { StartRoutine(FlyAway()); }

engine::Routine WDragonFlyBall::TakePosition() {
    const float d = RangeInclusive(WDragonfly::randomGenerator, 0.1f, 0.4f);
    const engine::Vector3 target{RandomPicker(), RandomPicker(), -12};
    float elapsed = 0;
    while (elapsed <= d) {
        if (engine::Transform* root = noRotationRoot.Get()) root->localPosition = target * std::min(elapsed / d, 1.0f);
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
}

engine::Routine WDragonFlyBall::FlyAway() {
    Generator& g = WDragonfly::randomGenerator;
    if (auto* hud = WLevelServices::Hud(); hud && WLevelServices::Shooter()) {
        const engine::Vector3 at = WLevelServices::Shooter()->Position() +
                                   engine::Vector3{U(g, -1.5f, 1.5f), U(g, -1.5f, 1.5f), 0};
        hud->IncreseScore(1000, at, "", engine::Color::white(), "", 0);
    }
    engine::Transform* root = noRotationRoot.Get();
    const engine::Vector3 start = root ? root->position() : engine::Vector3{};
    const engine::Vector3 end = dragonflyTarget ? dragonflyTarget->transform()->position() : start + engine::Vector3{0, 8, 0};
    float elapsed = 0;
    while (true) {
        const float t = std::min(elapsed / 0.6f, 1.0f);
        // Eases in and out: 0.15 seconds into the 0.6, t is 0.25 and s about 0.16, while the scale
        // has fallen evenly to 0.75.
        const float s = t * t * (3 - 2 * t);
        if (root) {
            root->SetPosition(start + (end - start) * s);
            root->localScale = {1 - t, 1 - t, 1 - t};
        }
        // Tested after the placing, so the last pass puts the root on end at zero size.
        if (t >= 1) break;
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
    PieceArt::Burst(end, "star", {0.6f, 1, 0.9f, 1}, 10, 2, 0.3f, 0.5f);
    if (WBall* ball = attachedBall.Get()) WDragonfly::DestroyingBall(*ball);
}
