// The three in-level boosters: the Smasher crushes the balls nearest the hole, the Thunderbolt loads a
// fire ball that burns through the chains along its flight, the Superstorm pulls half of all balls into
// a mixer.

#include <algorithm>
#include <cmath>

#include "chain/GameFlowManager.h"
#include "chain/WBall.h"
#include "chain/WBallSprite.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "chain/WTextureResources.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/input/HUDInputController.h"
#include "level_flow/WLevelTimer.h"
#include "shooter/BoosterFlow.h"
#include "shooter/BoosterManager.h"
#include "shooter/BoosterSmasherFx.h"
#include "shooter/WMegaZibbaFireBall.h"
#include "shooter/WShooter.h"

namespace Tansy::GameLogic {

namespace {
using Flow = GameFlowManager::GameFlow;

// Holds or releases the level timer through its SpecialBlock flag. Every effect that stops the
// clock has to release it again at its end.
void SetBoosterClock(bool stopped) {
    if (WMain* main = WMain::Instance()) main->TimerInstance().SpecialBlock = stopped;
}

void SetHudInput(bool on) {
    if (auto* input = engine::FindObjectOfType<Tansy::HUDInputController>())
        input->ToggleInput(Tansy::HUDInputController::InputZone::GameHUD, on);
}

void Trigger(engine::GameObject* go, const std::string& trigger) {
    if (!go) return;
    if (auto* animator = go->GetComponentInChildren<engine::Animator>()) animator->SetTrigger(trigger);
}
}  // namespace

// ---- Smasher ----

std::vector<WBall*> BoosterManager::SmasherTargets() {
    // Returns the balls to crush, or an empty list when there is nothing to do. ActivateBooster
    // uses it as a test before spending the booster, and CreateSmasher calls it again for the real
    // targets.
    std::vector<WBall*> list;
    // The last path in path order that has balls is the one crushed.
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls || path->chainOfAllBalls->CountOfBalls() <= 0) continue;
        // Each path with balls overwrites the list of the one before. The tail of the list is
        // kept: with 25 balls and a count of 10, the first 15 are dropped. Balls that can be
        // neither destroyed nor cracked are removed after that cut, so fewer than the count may
        // remain.
        list = path->chainOfAllBalls->GetAllBalls();
        const auto keep = static_cast<size_t>(WGameSettings::smasherBoosterBallDestroyCount);
        if (list.size() > keep) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(keep));
        std::erase_if(list, [](WBall* b) { return !WBall::IsDestroyable(*b) && !WBall::IsCrackable(*b); });
    }
    return list;
}

// Stops the chains, the clock and the shooter, plays the smash, destroys the targets and then puts
// everything back. The release at the end runs even when no target is found, since ActivateBooster
// has already locked the booster bar.
engine::Routine BoosterManager::CreateSmasher() {
    BlockShooter(true);
    // Read before the flow is set to STANDING, so that the chains can return to what they were
    // doing.
    const Flow oldGameFlow = GameFlowManager::GF();
    SetBoosterFlow(Flow::STANDING);
    SetBoosterClock(true);
    co_await engine::Wait::NextFrame();

    std::vector<BallOfLife> validBalls;
    // The targets are picked after the one-frame wait, so they can differ from those
    // ActivateBooster saw. They are held as BallOfLife across the 0.82 s that follow.
    for (WBall* b : SmasherTargets()) validBalls.emplace_back(b);
    if (!validBalls.empty()) {
        WBall* middle = validBalls[validBalls.size() / 2].Get();
        const engine::Vector3 at = middle ? middle->Position() : engine::Vector3{};
        engine::GameObject* fx = Spawn(smasherFX, {at.x, at.y, -2});
        if (fx)
            if (auto* smash = fx->GetComponent<BoosterSmasherFx>()) smash->SetRotation();
        co_await engine::Wait::Seconds(0.82);
        if (fx) {
            // 0.82 s of the effect have already passed, so only the rest of the clip is waited
            // for: a clip of 1.2 s leaves 0.38 s. Raising shorter clips to 0.82 keeps the delay
            // from going negative.
            float length = 1.2f;
            if (auto* animator = fx->GetComponentInChildren<engine::Animator>())
                length = std::max(animator->GetClipLength("SmasherSmash"), 0.82f);
            engine::Destroy(fx, length - 0.82f);
        }
        // Only balls that are still alive and accept SetForDestroying are counted. They are
        // reported as one removal at their average position, and the check on count avoids a
        // division by zero.
        int count = 0;
        engine::Vector3 sum{};
        for (const BallOfLife& ref : validBalls)
            if (WBall* b = ref.Get(); b && !b->IsForDestroying && b->SetForDestroying()) {
                ++count;
                sum = sum + b->Position();
            }
        if (count > 0) WRechainer::SomethingDestroyed(0, 0, count, sum / static_cast<float>(count));
    }
    BlockShooter(false);
    SetBoosterFlow(oldGameFlow);
    SetBoosterClock(false);
    // Comes last because it can unlock the booster bar; by then the shooter, the flow and the
    // clock are free for the next booster.
    SetBoosterState(Booster::Smasher, false);
}

// ---- Thunderbolt ----

void BoosterManager::CreateVacuum() {
    // Turns the loaded ball into a fire ball and hangs arrow, fire and vacuum on it.
    // ActivateBooster has already set the running state, so leaving without a ball has to clear it
    // again or the bar would stay locked.
    WShooter* shooter = engine::FindObjectOfType<WShooter>();
    WBall* ball = shooter ? shooter->currentBallToShoot.Get() : nullptr;
    if (!ball) {
        SetBoosterState(Booster::Thunderbolt, false);
        return;
    }
    SetBoosterFlow(Flow::STANDING);
    currentArrow = Spawn(vacuumArrow, {0, 0, -3}, ball->transform());
    auto* registry = WTextureResources::Instance();
    engine::GameObject* fire = registry ? Spawn(registry->fireBallAnimation, {0, 0, -4}, ball->transform()) : nullptr;
    if (fire) {
        fire->transform()->localRotation = 0;
        fire->transform()->localScale = {1, 1, 1};
    }
    thunderBoltGO = fire;
    currentVacuum = Spawn(vacuumFX, {0, 0, -3.5f}, ball->transform());
    // Must be saved before the type is overwritten; DestroyVacuum gives the ball this type back
    // when the booster is cancelled.
    previousBallToShoot = ball->type;
    ball->type = WBallType::ball_thunderbolt;
    ball->SetBallTexture();
}

// Sends the arrow away and sets the chains moving again after the standstill that CreateVacuum
// began. The arrow is detached first, so it fades where it is instead of travelling with the ball.
void BoosterManager::StartVacuum() {
    if (currentArrow) {
        Trigger(currentArrow.Get(), "Out");
        currentArrow->transform()->SetParent(nullptr, true);
        engine::Destroy(currentArrow.Get(), 0.5f);
        currentArrow.Reset();
    }
    Trigger(currentVacuum.Get(), "Go");
    SetBoosterFlow(Flow::FORWARD);
}

// Moves the vacuum effect off the ball and onto the balls' root, or to the top of the scene
// without one, so it no longer depends on the ball. It is then placed at the given point and
// turned 90 degrees back from the given rotation: 90 becomes 0.
void BoosterManager::ContinueVacuum(engine::Vector3 position, float rotation) {
    if (currentVacuum) {
        engine::Transform* t = currentVacuum->transform();
        WMain* main = WMain::Instance();
        t->SetParent(main && main->BallsRoot ? main->BallsRoot->transform() : nullptr, true);
        t->SetPosition({position.x, position.y, 0});
        t->localRotation = rotation - 90;
        Trigger(currentVacuum.Get(), "Out");
    }
    if (gameObject()->activeInHierarchy()) StartRoutine(VacuumAfterScreenEnd());
}

// Gives the vacuum a second to play out. The booster bar stays locked by Thunderbolt until then.
engine::Routine BoosterManager::VacuumAfterScreenEnd() {
    co_await engine::Wait::Seconds(1.0);
    if (currentVacuum) engine::Destroy(currentVacuum.Get());
    currentVacuum.Reset();
    SetBoosterState(Booster::Thunderbolt, false);
}

// Cancels a loaded Thunderbolt and gives the ball its old type. The fire object serves as the sign
// that there is something to cancel, so calling this with no fire ball present does nothing.
void BoosterManager::DestroyVacuum() {
    if (!thunderBoltGO) return;
    // The arrow goes with the cancelled booster.
    if (currentArrow) engine::Destroy(currentArrow.Get());
    currentArrow.Reset();
    WShooter* shooter = engine::FindObjectOfType<WShooter>();
    WBall* carrier = nullptr;
    if (auto* fire = thunderBoltGO->GetComponent<WMegaZibbaFireBall>()) {
        // The ball carrying the fire is looked up before the fire is destroyed, as the link to it
        // is lost afterwards. It is used only when the scene has no shooter.
        if (engine::Transform* parent = thunderBoltGO->transform()->parent())
            carrier = parent->gameObject()->GetComponent<WBall>();
        fire->DestroyME();
    } else {
        engine::Destroy(thunderBoltGO.Get());
    }
    thunderBoltGO.Reset();
    WBall* ball = shooter ? shooter->currentBallToShoot.Get() : carrier;
    // The type is given back only to a ball that is still a thunderbolt, so an ordinary ball
    // loaded meanwhile keeps its own colour.
    if (ball && ball->type == WBallType::ball_thunderbolt) {
        ball->type = previousBallToShoot;
        ball->SetBallTexture();
    }
    SetBoosterState(Booster::Thunderbolt, false);
}

// ---- Superstorm ----

std::vector<WBall*> BoosterManager::SuperstormPicks(std::vector<WBall*> balls, WRandom& random) {
    // Half of the balls, rounded down, but a single ball is still taken: 9 balls give 4, 1 gives
    // 1, 0 gives 0. Balls that cannot be destroyed are dropped after the cut, so the result may be
    // smaller than n.
    const int count = static_cast<int>(balls.size());
    const int n = count == 1 ? 1 : count / 2;
    KnuthShuffle(balls, n + 1, random);
    balls.resize(static_cast<size_t>(n));
    std::erase_if(balls, [](WBall* b) { return !WBall::IsDestroyable(*b); });
    return balls;
}

engine::Routine BoosterManager::CreateMixer() {
    // A mixer that is still present ends a second run here, before it changes any state.
    if (currentMixer) co_return;
    BlockShooter(true);
    const Flow oldGameFlow = GameFlowManager::GF();
    SetBoosterFlow(Flow::STANDING);
    SetBoosterClock(true);
    WMain::isGamePaused = true;
    SetHudInput(false);
    co_await engine::Wait::NextFrame();

    // Raw pointers are enough up to the next wait; SuperstormPicks' choice is turned into
    // BallOfLife before the routine pauses.
    std::vector<WBall*> all;
    for (WLevelPath* path : WMain::LevelPaths())
        if (path->chainOfAllBalls && path->chainOfAllBalls->CountOfBalls() > 0)
            for (WBall* b : path->chainOfAllBalls->GetAllBalls()) all.push_back(b);
    std::vector<BallOfLife> ballsForRemoving;
    for (WBall* b : SuperstormPicks(std::move(all), random_)) ballsForRemoving.emplace_back(b);
    currentMixer = Spawn(mixerFX, {0, 0, -6});
    const engine::Vector3 mixerAt = currentMixer ? currentMixer->transform()->position() : engine::Vector3{0, 0, -6};
    std::vector<engine::Ref<engine::GameObject>> fakeBalls;
    co_await engine::Wait::Seconds(1.0);

    int destroyedCount = 0;
    engine::Vector3 sum{};
    for (const BallOfLife& ref : ballsForRemoving) {
        WBall* ball = ref.Get();
        if (!ball || ball->IsForDestroying) continue;
        ball->shouldExplodeOnDestroy = false;
        // The position is read before the ball is marked for destroying, and serves both the
        // average and the fake ball's start.
        const engine::Vector3 p = ball->Position();
        if (ball->SetForDestroying()) {
            ++destroyedCount;
            sum = sum + p;
        }
        // The fake ball: the marble's picture, one unit further away, flies into the mixer.
        auto* fake = engine::GameObject::Create("FakeBall");
        fake->transform()->SetPosition({p.x, p.y, p.z + 1});
        fake->transform()->localRotation = ball->transform()->rotation();
        auto* sprite = fake->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = WBallSprite::MarbleSprite(WBall::GetTextureIDByType(ToInt(ball->type)));
        sprite->sortingOrder = 30;
        fakeBalls.emplace_back(fake);
        // The real ball's parts are hidden, so that only the fake one is seen flying.
        for (engine::Transform* child : ball->transform()->children()) child->gameObject()->SetActive(false);
        StartRoutine(FakeBallToMixer(engine::Ref<engine::GameObject>(fake), mixerAt, 1.5f));
    }
    if (destroyedCount > 0) WRechainer::SomethingDestroyed(0, 0, destroyedCount, sum / static_cast<float>(destroyedCount));
    // Outlasts the 1.5 s flights by 0.1 s, so the fake balls are removed only after they have
    // arrived.
    co_await engine::Wait::Seconds(1.6);

    for (auto& fake : fakeBalls)
        if (fake) engine::Destroy(fake.Get());
    SetHudInput(true);
    WMain::isGamePaused = false;
    BlockShooter(false);
    SetBoosterFlow(oldGameFlow);
    SetBoosterClock(false);
    // Play has already resumed, but the booster bar stays locked until DestroyMixer clears the
    // Superstorm state.
    co_await engine::Wait::Seconds(0.8);
    DestroyMixer();
}

engine::Routine BoosterManager::FakeBallToMixer(engine::Ref<engine::GameObject> fake, engine::Vector3 target, float speed) {
    float i = 0;
    // Despite its name, speed is the length of the flight in seconds.
    const float animationTime = speed;
    while (i < animationTime) {
        co_await engine::Wait::NextFrame();
        if (!fake) co_return;
        i += engine::Time::deltaTime;
        const float t = std::min(i / animationTime, 1.0f);
        engine::Transform* tr = fake->transform();
        const engine::Vector3 p = tr->position();
        const engine::Vector3 to{target.x, target.y, p.z};
        // Each step covers the share t of the way that is left, not of the whole way, so the ball
        // is drawn in faster and faster. Steps at t = 0.1 and 0.2 leave 0.9 * 0.8 = 0.72 of the
        // distance. The ball keeps its own z.
        tr->SetPosition(p + (to - p) * t);
        // It shrinks and spins as it is drawn in.
        const float s = std::max(0.2f, 1 - t);
        tr->localScale = {s, s, 1};
        tr->localRotation += 720 * engine::Time::deltaTime;
        // Close to the mixer the ball is only switched off; CreateMixer holds the list and
        // destroys it.
        if (engine::Vector3::Distance(tr->position(), to) <= 0.1f) fake->SetActive(false);
    }
}

void BoosterManager::DestroyMixer() {
    SetBoosterState(Booster::Superstorm, false);
    if (currentMixer) engine::Destroy(currentMixer.Get());
    currentMixer.Reset();
}

}  // namespace Tansy::GameLogic
