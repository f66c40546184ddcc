/*
 * Fills a meter from destroyed balls and, when it is full, turns the shooter's loaded ball into a
 * chakra ball. OnBallsDestroyed only collects the gain; Step, run once per frame, spends it and
 * moves the stone through its states. A full charge locks the booster bar and blocks the shooter
 * until the ball has jumped onto the loaded ball. Setting chakraBallShot then lets the meter
 * empty, while the ball's PlayExplosionEffect reports back to the stone, which unlocks the bar.
 * The end of the level can cut this short, so the routines check their ball again after each wait.
 */
#include "shooter/ChakraStone.h"

#include <algorithm>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "engine/anim/Animator.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tutorials/TutorialManager.h"
#include "shooter/BoosterFlow.h"
#include "shooter/BoosterManager.h"
#include "shooter/WLevelEffects.h"
#include "shooter/WShooter.h"

namespace Tansy {

using GameLogic::BlockShooter;
using GameLogic::BoosterManager;

namespace {
// Looked up anew at each use, so the flights never hold a shooter pointer across a wait. It may be
// null.
WShooter* Shooter() { return engine::FindObjectOfType<WShooter>(); }
}  // namespace

// ---- the stone ----

void ChakraStone::Start() {
    const auto& level = Data::GameData::CurrentLevel;
    // With no current level the amount is 0, and the stone removes itself just as on a level
    // without a meter.
    chakraIncreaseAmount = level ? level->chakraPerBallIncrease : 0;
    if (chakraIncreaseAmount <= 0) {
        // This level has no chakra meter.
        engine::Destroy(gameObject());
        return;
    }
    destroyed_ = WLevelEffects::OnBallsDestroyed.Connect([this](int, int count, engine::Vector3) { OnBallsDestroyed(count); });
    finished_ = WEndLevel::OnLevelFinished.Connect([this](WEndLevel::EndGameCause c) { OnLevelFinished(c); });
    if (!chakraStoneAnimator) chakraStoneAnimator = GetComponentInChildren<engine::Animator>();
    if (chakraStoneAnimator) chakraStoneAnimator->SetFloat("ChakraLevel", 0);
    ScaleMask();
}

void ChakraStone::OnDisable() {
    // The handlers capture this stone, while the events are static and live on after it.
    destroyed_.Disconnect();
    finished_.Disconnect();
}

void ChakraStone::Play(const std::string& state) {
    // A state the animator lacks is skipped, so the meter also works with simpler art or none.
    if (chakraStoneAnimator && chakraStoneAnimator->HasState(state)) chakraStoneAnimator->Play(state);
}

void ChakraStone::ScaleMask() {
    if (!progressBar) return;
    // The fill grows upwards from the bottom of the stone's bowl.
    const float p = std::clamp(currentProgress, 0.0f, 1.0f);
    // The floor of 0.001 keeps the scale from becoming zero when the meter is empty.
    progressBar->localScale = {1, std::max(p, 0.001f), 1};
    // Scaling works around the centre, so the bar is moved down to hold its lower edge still. With
    // a height of 2 and p 0.25, the centre goes to -0.75 and the lower edge stays at -1.
    progressBar->localPosition = {progressBar->localPosition.x, -backgroundHeight * 0.5f * (1 - p), progressBar->localPosition.z};
}

void ChakraStone::OnBallsDestroyed(int ballCount) {
    // Balls destroyed during the cooldown, while a charge waits for its shot or while the meter
    // empties add nothing.
    if (!onCooldown && currentState != ChakraState::Emptying && currentState != ChakraState::WaitingForShot) {
        currentState = ChakraState::Filling;
        // A gain adds to what is still pending, and the whole of it is spread over the next frames.
        gainedChakraAmount += chakraIncreaseAmount / 100 * static_cast<float>(ballCount);
        // The rate is worked out again from the whole pending amount, so a new gain restarts the
        // spread. For example, 0.3 pending over 30 frames gives 0.01 per frame.
        increaseByUpdate = gainedChakraAmount / gainFrames;
        ScaleMask();
        Play("ChakraBlenderFusion");
        if (chakraStoneAnimator) chakraStoneAnimator->SetFloat("FluidSpeed", currentProgress + 1);
    } else if (chakraStoneAnimator) {
        chakraStoneAnimator->SetFloat("FluidSpeed", 1);
    }
}

void ChakraStone::Update() {
    // A pause or the end of the level freezes the meter in whatever state it is in.
    if (WMain::isGamePaused || gameEnded) return;
    Step();
}

void ChakraStone::Step() {
    switch (currentState) {
        case ChakraState::Filling: {
            WMain* main = WMain::Instance();
            // Rewind and speed-up only hold the filling back; the pending gain is kept and
            // continues afterwards.
            if (PowerUpManager::isInRewindActive || (main && main->isInSpeedUpMode)) return;
            if (gainedChakraAmount > 0) {
                // The last step takes just what is left, so the steps never add more than was
                // gained.
                const float step = std::min(increaseByUpdate, gainedChakraAmount);
                if (chakraStoneAnimator) chakraStoneAnimator->SetFloat("ChakraLevel", currentProgress);
                currentProgress = std::min(currentProgress + step, 1.0f);
                gainedChakraAmount -= step;
                // Subtracting floats can leave a tiny remainder, which counts as spent.
                if (gainedChakraAmount <= 1e-6f) {
                    gainedChakraAmount = 0;
                    // This has to come before the test for a full meter: FullyChargeChakra sets
                    // WaitingForShot, and NoMove set after it would lose the charge.
                    currentState = ChakraState::NoMove;
                }
                if (currentProgress >= 1) {
                    // Raised before the tutorial check, so listeners hear of a full meter even
                    // when the charge is held back. While gain is still pending at 1, every
                    // further step raises it again.
                    OnChakraFull.Invoke();
                    if (CanFullyChargeChakra()) FullyChargeChakra();
                }
            }
            ScaleMask();
            break;
        }
        case ChakraState::Emptying:
            // The speed is an amount per step, not per second: 0.02 empties a full meter in about
            // fifty frames.
            currentProgress -= decreaseSpeed;
            Play("ChakraBlenderExplosion");
            if (currentProgress < 0) {
                currentState = ChakraState::NoChakra;
                currentProgress = 0;
            }
            if (chakraStoneAnimator) chakraStoneAnimator->SetFloat("ChakraLevel", std::max(currentProgress, 0.0f));
            ScaleMask();
            break;
        case ChakraState::NoChakra:
            // The ball gets 3 more seconds before it is removed. The reference is dropped at once,
            // because CreateChakraBall refuses to make a new ball while it is set.
            if (chakraBombInstance) engine::Destroy(chakraBombInstance->gameObject(), 3);
            chakraBombInstance.Reset();
            break;
        case ChakraState::WaitingForShot:
            // The flag is used up here, so one shot empties the meter once. The cooldown starts
            // with the shot, not with the empty meter, and can outlast the emptying.
            if (chakraBallShot) {
                chakraBallShot = false;
                currentState = ChakraState::Emptying;
                StartRoutine(HandleChakraCooldown());
            }
            ScaleMask();
            break;
        case ChakraState::NoMove: ScaleMask(); break;
    }
}

// While the Chakra tutorial is active a full meter does not charge, unless this stone has charged
// before. Without a tutorial manager nothing holds it back.
bool ChakraStone::CanFullyChargeChakra() const {
    auto* tutorials = Tutorials::TutorialManager::InstanceIfPresent();
    return !(tutorials && tutorials->ActiveTutorialsContainName(Tutorials::TutorialName::Chakra)) || chakraChargedAtLeastOnce;
}

void ChakraStone::FullyChargeChakra() {
    // A loaded Thunderbolt has to leave the shooter first, since the chakra ball takes over the
    // loaded ball.
    BoosterManager::Instance()->DeactivateAllBoosters();
    // Counted when the charge completes, whether or not the ball is shot later.
    if (WMain* main = WMain::Instance()) main->stats.AddDestroyedBall(WBallType::chakra_ball);
    Play("ChakraBlenderCharged");
    chakraBallShot = false;
    // Set before the routine starts, because CreateBallAfterCharge makes the ball only if this
    // state still holds after its wait.
    currentState = ChakraState::WaitingForShot;
    BlockShooter(true);
    // The booster bar stays locked from here until OnChakraExploded clears the entry.
    BoosterManager::Instance()->SetBoosterState(GameLogic::Booster::Chakra, true);
    chakraChargedAtLeastOnce = true;
    // Gain beyond a full meter is dropped, not saved for the next charge.
    gainedChakraAmount = 0;
    // The ball jumps out once the stone has shown its charge.
    float delay = 0.4f;
    if (chakraStoneAnimator && chakraStoneAnimator->HasState("ChakraBlenderCharged"))
        delay = std::max(chakraStoneAnimator->GetClipLength("ChakraBlenderCharged"), 0.1f);
    StartRoutine(CreateBallAfterCharge(delay));
}

engine::Routine ChakraStone::CreateBallAfterCharge(float delay) {
    co_await engine::Wait::Seconds(delay);
    if (currentState == ChakraState::WaitingForShot) CreateChakraBall();
}

engine::Routine ChakraStone::HandleChakraCooldown() {
    onCooldown = true;
    co_await engine::Wait::Seconds(2.0);
    onCooldown = false;
}

void ChakraStone::CreateChakraBall() {
    // One chakra ball at a time, and none once the level has ended during the charge clip.
    if (chakraBombInstance || gameEnded) return;
    engine::GameObject* go = engine::Templates::Instantiate(chakraBall);
    if (!go) {
        // Without its look the ball still goes to the shooter.
        go = engine::GameObject::Create("ChakraBall");
        go->AddComponent<ChakraBall>();
    }
    const engine::Vector3 from = ballStartingPosition ? ballStartingPosition->position() : transform()->position();
    go->transform()->SetPosition(from);
    chakraBombInstance = go->GetComponent<ChakraBall>();
    // A template without the component gets one, so the rest of the code can rely on it.
    if (!chakraBombInstance) chakraBombInstance = go->AddComponent<ChakraBall>();
    float time = 0.5f;
    if (auto* animator = go->GetComponentInChildren<engine::Animator>()) {
        if (animator->HasState("ChakraBallJump")) {
            // The flight lasts slightly longer than the jump clip, so the clip can finish before
            // the swirl replaces it.
            time = animator->GetClipLength("ChakraBallJump") + 0.02f;
            animator->Play("ChakraBallJump");
        }
    }
    // Drawn at order 2 during the jump; ChakraBallJump sets it back to 0 once the ball sits in the
    // shooter.
    if (chakraBombInstance->chakraBallRenderer) chakraBombInstance->chakraBallRenderer->sortingOrder = 2;
    BlockShooter(true);
    // Passed as a Ref, so the routine notices when the end of the level destroys the ball in
    // flight.
    StartRoutine(ChakraBallJump(engine::Ref<engine::GameObject>(go), time));
    if (engine::GameObject* shadow = engine::Templates::Instantiate(screenShadowPrefab)) {
        shadow->transform()->SetPosition({0, 0, -9});
        screenShadow_ = shadow;
        screenShadowAnimator = shadow->GetComponentInChildren<engine::Animator>();
    }
}

engine::Routine ChakraStone::ChakraBallJump(engine::Ref<engine::GameObject> ball, float time) {
    const engine::Vector3 from = ball ? ball->transform()->position() : engine::Vector3{};
    float elapsed = 0;
    while (elapsed < time) {
        co_await engine::Wait::NextFrame();
        if (!ball) co_return;
        elapsed += engine::Time::deltaTime;
        WShooter* shooter = Shooter();
        WBall* current = shooter ? shooter->currentBallToShoot.Get() : nullptr;
        // The aim is read again every frame, because the loaded ball can move or be replaced
        // during the jump. With none loaded, the ball comes back down where it started.
        const engine::Vector3 to = current ? current->Position() : from;
        const float t = std::min(elapsed / time, 1.0f);
        // An arc on top of the straight path: 0 at both ends, 1.125 at t 0.25 and 1.5 at its peak
        // at t 0.5.
        const float lift = 4 * t * (1 - t) * 1.5f;
        ball->transform()->SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + lift, -8});
    }
    if (!ball) co_return;
    WShooter* shooter = Shooter();
    WBall* current = shooter ? shooter->currentBallToShoot.Get() : nullptr;
    // The charge may have ended during the flight; then the ball is thrown away and the loaded
    // ball keeps its colour.
    if (current && currentState == ChakraState::WaitingForShot && !gameEnded) {
        ball->transform()->SetParent(current->transform(), false);
        ball->transform()->localPosition = {0, 0, -1};
        ball->transform()->localScale = {1, 1, 1};
        // The loaded ball itself becomes the chakra ball and its former kind is not kept. The type
        // is set before the texture is refreshed.
        current->type = WBallType::chakra_ball;
        current->SetBallTexture();
        // Hides the ball's own rotating look, so only the chakra ball attached to it shows.
        if (current->rotationRoot) current->rotationRoot->gameObject()->SetActive(false);
        if (auto* cb = ball->GetComponent<ChakraBall>(); cb && cb->chakraBallRenderer) cb->chakraBallRenderer->sortingOrder = 0;
        if (auto* animator = ball->GetComponentInChildren<engine::Animator>(); animator && animator->HasState("ChakraBallSwrl"))
            animator->Play("ChakraBallSwrl");
    } else {
        engine::Destroy(ball.Get());
    }
    BlockShooter(false);
}

// Brings the existing chakra ball to the shooter in a straight line, without the arc of
// ChakraBallJump and without checking the stone's state. It does nothing when there is no ball.
engine::Routine ChakraStone::LerpChakraIntoShooter() {
    engine::Ref<ChakraBall> ball = chakraBombInstance;
    if (!ball) co_return;
    const engine::Vector3 from = ball->transform()->position();
    constexpr float time = 0.45f;
    float elapsed = 0;
    BlockShooter(true);
    while (elapsed < time) {
        co_await engine::Wait::NextFrame();
        if (!ball) {
            // Leaving early has to release the shooter too, or it would stay blocked.
            BlockShooter(false);
            co_return;
        }
        elapsed += engine::Time::deltaTime;
        WShooter* shooter = Shooter();
        WBall* current = shooter ? shooter->currentBallToShoot.Get() : nullptr;
        const engine::Vector3 to = current ? current->Position() : from;
        const float t = std::min(elapsed / time, 1.0f);
        ball->transform()->SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, -8});
    }
    WShooter* shooter = Shooter();
    // With no ball loaded at the end, the chakra ball stays unattached where the flight left it.
    if (WBall* current = shooter ? shooter->currentBallToShoot.Get() : nullptr) {
        current->type = WBallType::chakra_ball;
        current->SetBallTexture();
        // The ball's own looks (its first two children) give way to the chakra ball's.
        for (int i = 0; i < 2 && i < current->transform()->childCount(); ++i)
            current->transform()->GetChild(i)->gameObject()->SetActive(false);
        ball->transform()->SetParent(current->transform(), false);
        ball->transform()->localPosition = {0, 0, -1};
        ball->transform()->localScale = {1, 1, 1};
    }
    BlockShooter(false);
}

// Called by the ball when it ends, on a hit or not. The shadow gets half a second to play its
// closing animation, and dropping the reference keeps OnLevelFinished from closing it again.
void ChakraStone::OnChakraExploded() {
    GameLogic::GameFlowManager::SetGameFlowByPowerUpActive();
    if (screenShadowAnimator) screenShadowAnimator->SetBool("Finished", true);
    if (screenShadow_) engine::Destroy(screenShadow_.Get(), 0.5f);
    screenShadow_.Reset();
    BoosterManager::Instance()->SetBoosterState(GameLogic::Booster::Chakra, false);
}

void ChakraStone::OnLevelFinished(WEndLevel::EndGameCause) {
    // If the chakra never charged and no shadow is up, there is nothing to clear away, and
    // gameEnded stays false.
    if (!screenShadow_ && !chakraChargedAtLeastOnce) return;
    if (screenShadowAnimator) screenShadowAnimator->SetBool("Finished", true);
    if (screenShadow_) engine::Destroy(screenShadow_.Get(), 0.5f);
    // Stops Update, keeps a pending charge from creating its ball and makes a jump that is just
    // landing discard its own.
    gameEnded = true;
    if (chakraBombInstance) engine::Destroy(chakraBombInstance->gameObject());
    chakraBombInstance.Reset();
}

// ---- the ball ----

void ChakraBall::PlayExplosionEffect(bool isHit) {
    // The ball may end only once; a repeat would report to the stone and spawn the burst again.
    if (exploded_) return;
    exploded_ = true;
    // The stone is told before isHit is looked at, so a ball that hit nothing unlocks the booster
    // bar as well.
    if (auto* stone = engine::FindObjectOfType<ChakraStone>()) stone->OnChakraExploded();
    const engine::Vector3 at = transform()->position();
    if (isHit)
        if (auto* registry = WTextureResources::Instance(); registry && !registry->chakraBallExplosion.empty())
            if (engine::GameObject* burst = engine::Templates::Instantiate(registry->chakraBallExplosion)) {
                burst->transform()->SetPosition({at.x, at.y, -5});
                engine::Destroy(burst, 2);
            }
    transform()->SetParent(nullptr, true);
    engine::Destroy(gameObject());
}

// ---- the shadow ----

void WChakraScreenShadows::OnEnable() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // Viewport corners in the order top left, top right, bottom left, bottom right; the Corners
    // entries have to be assigned in the same order.
    const engine::Vector3 corners[4] = {{0, 1, 1}, {1, 1, 1}, {0, 0, 1}, {1, 0, 1}};
    for (int i = 0; i < 4; ++i)
        if (Corners[i]) {
            engine::Vector3 p = cam->ViewportToWorldPoint(corners[i]);
            // Only x and y follow the camera; each corner keeps its own depth. Unassigned corners
            // are skipped.
            Corners[i]->SetPosition({p.x, p.y, Corners[i]->position().z});
        }
}

void WChakraScreenShadows::DestroyFlash() { engine::Destroy(gameObject()); }

}  // namespace Tansy
