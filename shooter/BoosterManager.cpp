/*
 * Spends boosters, turns chain balls into booster balls and keeps the lock on the booster bar.
 * Once the balls have entered, the chosen pre-level boosters go through ActivateBooster, which
 * checks everything first and then converts a ball or starts an effect. boosterStates records the
 * running effects: ActivateBooster sets an entry, and the effect must clear it through
 * SetBoosterState at its end, or the bar stays locked. ballsToExclude keeps a converted ball from
 * being picked twice.
 */
#include "shooter/BoosterManager.h"

#include <algorithm>
#include <optional>

#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChain.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Template.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/scenes/LevelRandom.h"
#include "level_flow/WEndLevel.h"
#include "shooter/WShooter.h"

namespace Tansy::GameLogic {

int BoosterManager::UpdateBoosterAmount(Booster booster, int amount) {
    // The use is counted before the amount is limited, so it counts even if the stock turns out to
    // be empty.
    if (amount < 0) ++WEndLevel::boostersUsedInLevel;
    auto& player = PlayerStatsData::Instance();
    // A booster taken free on its unlock level comes through here too: the stock never drops below 0.
    if (amount < 0) amount = std::max(amount, -player.GetBoosterAmount(booster));
    // With a stock of 3 a request of -1 stays -1; with a stock of 0 it has become 0. Listeners are
    // told the resulting stock in both cases.
    const int stock = player.UpdateBoosterAmount(booster, amount);
    OnBoosterAmountChanged.Invoke(booster, stock);
    return stock;
}

void BoosterManager::Start() {
    random_ = WRandom(LevelRandom::SeedFor("boosters"));
    // The pre-level boosters wait for this event because they need balls in the chains to convert.
    // The connection is cut in OnDisable.
    ballsEntered_ = WChain::OnBallsEntered.Connect([this] {
        SetupPreLevelBoosters();
        const std::string dev = engine::Settings::GetString("dev.booster");
        // Without the setting no development booster is started.
        if (auto kind = dev.empty() ? std::nullopt : engine::EnumFromString<Booster>(dev))
            StartRoutine(DevelopmentBooster(*kind, engine::Settings::GetFloat("dev.boosterDelay", 1)));
    });
    engine::Log::Info("BoosterManager init");
}

// Plays one booster by itself after a delay, without touching the stock. In-level boosters go
// through ActivateBooster as if on a tutorial level; the others are placed on a ball and hit at
// once with the loaded shot.
engine::Routine BoosterManager::DevelopmentBooster(Booster booster, float delay) {
    co_await engine::Wait::Seconds(delay);
    WShooter* shooter = engine::FindObjectOfType<WShooter>();
    if (GetBoosterType(booster) == BoosterType::InGame) {
        if (!ActivateBooster(booster, true) || booster != Booster::Thunderbolt || !shooter) co_return;
        // The loaded fire ball is fired a little later at the middle of the chains.
        co_await engine::Wait::Seconds(1.2);
        std::vector<WBall*> balls;
        for (WLevelPath* path : WMain::LevelPaths())
            if (path->chainOfAllBalls)
                for (WBall* b : path->chainOfAllBalls->GetAllBalls()) balls.push_back(b);
        // The booster may have ended during the wait, so its state is checked again before aiming,
        // while waiting for the shooter and right before the shot.
        if (balls.empty() || !IsRunning(Booster::Thunderbolt)) co_return;
        shooter->SetRotationTowardsWorld(engine::Vector2(balls[balls.size() / 2]->Position()));
        while (IsRunning(Booster::Thunderbolt) && !shooter->CanShoot()) co_await engine::Wait::NextFrame();
        if (IsRunning(Booster::Thunderbolt)) shooter->ShotCurentBall();
        co_return;
    }
    WBall* ball = ConvertRandomBallToBooster(BallKindOf(booster), false, nullptr);
    WBall* shot = shooter ? shooter->currentBallToShoot.Get() : nullptr;
    if (!ball || !shot) co_return;
    co_await engine::Wait::Seconds(0.6);
    // The shooter lets go of the ball first, because the direct hit uses it up and may return it
    // to the pool. A new ball is loaded afterwards.
    shooter->currentBallToShoot.Reset();
    OnBoosterBallHit(ball->type, *shot, *ball, true);
    shooter->CreateBallForShooter();
}

void BoosterManager::OnDisable() { ballsEntered_.Disconnect(); }

// Smasher and Superstorm have no ball of their own and fall to the default.
WBallType BoosterManager::BallKindOf(Booster booster) {
    switch (booster) {
        case Booster::Bomb: return WBallType::ball_bomb;
        case Booster::ColorMist: return WBallType::ball_color_mist;
        case Booster::ColorBomb: return WBallType::ball_rainbow;
        case Booster::Thunderbolt: return WBallType::ball_thunderbolt;
        default: return WBallType::any;
    }
}

// Returns true only when the booster has really been used. On a tutorial level the stock is
// neither checked nor spent, and a ball booster must land on a ball the shooter can reach.
bool BoosterManager::ActivateBooster(Booster booster, bool isTutorialLevel) {
    const std::string name = engine::EnumToString(booster);
    engine::Log::Info("Is tutorial for {}: {}", name, isTutorialLevel);
    // Every refusal says why; nothing is spent then.
    auto refuse = [&name](const char* reason) {
        engine::Log::Info("Booster {} not used: {}", name, reason);
        return false;
    };
    // The stock never goes below nothing: a booster the player does not own is not used.
    if (!isTutorialLevel && PlayerStatsData::Instance().GetBoosterAmount(booster) <= 0) return refuse("none in stock");
    switch (booster) {
        case Booster::Bomb:
        case Booster::ColorMist:
        case Booster::ColorBomb:
            // The ball is chosen first: a booster that finds no ball is not spent.
            if (!ConvertRandomBallToBooster(BallKindOf(booster), false, GetCondition(isTutorialLevel)))
                return refuse("no ball in the chains qualifies");
            if (!isTutorialLevel) UpdateBoosterAmount(booster, -1);
            return true;
        case Booster::Smasher:
        case Booster::Thunderbolt:
        case Booster::Superstorm: {
            if (IsRunning(booster)) return refuse("its effect is running");
            // The bar locks while any effect runs (the chakra ball included): one effect at a time.
            if (!IsBoosterBarUsable()) return refuse("the booster bar is locked while another effect runs");
            if (booster == Booster::Thunderbolt) {
                WShooter* shooter = engine::FindObjectOfType<WShooter>();
                if (!shooter || !shooter->currentBallToShoot) return refuse("the shooter has no loaded ball");
            }
            // Tested here so that a booster without targets is refused before it is paid for.
            if (booster == Booster::Smasher && SmasherTargets().empty()) return refuse("nothing to crush");
            if (!isTutorialLevel) UpdateBoosterAmount(booster, -1);
            // Set before the effect starts: it locks the bar at once, and CreateVacuum may clear
            // it again during the call. In the other order that clearing would be overwritten and
            // the bar would stay locked.
            SetBoosterState(booster, true);
            if (booster == Booster::Smasher)
                StartRoutine(CreateSmasher());
            else if (booster == Booster::Thunderbolt)
                CreateVacuum();
            else
                StartRoutine(CreateMixer());
            return true;
        }
        default: engine::Log::Error("Booster not implemented"); return false;
    }
}

void BoosterManager::SetupPreLevelBoosters() {
    // Picks from an earlier setup no longer count. The list fills again as each booster below
    // converts its ball, so two boosters cannot land on the same one.
    ballsToExclude.clear();
    const int next = PlayerStatsData::Instance().GetNextLevelToPlay();
    for (size_t k = 0; k < WGameSettings::ActivatedPreLevelBoosters.size(); ++k) {
        if (!WGameSettings::ActivatedPreLevelBoosters[k]) continue;
        const Booster kind = PreLevelKind(static_cast<int>(k));
        auto unlock = WGameSettings::BoosterUnlockLevels.find(kind);
        // A booster counts as tutorial exactly on its unlock level: with unlock level 12 it is
        // free when level 12 is next and comes out of the stock at level 13.
        ActivateBooster(kind, unlock != WGameSettings::BoosterUnlockLevels.end() && unlock->second == next);
    }
    // Cleared even when a booster was refused, so the selection does not carry over to another
    // setup.
    WGameSettings::ResetActivatedBoosters();
    OnPreLevelBoostersSetup.Invoke();
}

void BoosterManager::SetBoosterState(Booster booster, bool state) {
    // Usability is compared before and after the change, so listeners hear only of a real switch.
    // With two effects running, ending the first reports nothing and ending the second reports
    // true.
    const bool wasUsable = IsBoosterBarUsable();
    boosterStates[booster] = state;
    const bool usable = IsBoosterBarUsable();
    if (usable != wasUsable) OnBoosterBarToggled.Invoke(usable);
}

bool BoosterManager::IsBoosterBarUsable() const {
    // No entries at all also means usable, as before the first booster.
    return std::none_of(boosterStates.begin(), boosterStates.end(), [](const auto& e) { return e.second; });
}

bool BoosterManager::IsRunning(Booster booster) const {
    auto it = boosterStates.find(booster);
    return it != boosterStates.end() && it->second;
}

// A null condition makes GetRandomValidBallExcluding fall back to WBall::IsRegular. The tutorial
// condition replaces that test and does not add to it; it looks up the shooter on each call and
// accepts no ball without one.
BoosterManager::ConditionDelegate BoosterManager::GetCondition(bool isTutorialLevel) {
    if (!isTutorialLevel) return nullptr;
    if (!tutorialCondition_)
        tutorialCondition_ = [](const WBall& ball) {
            WShooter* shooter = engine::FindObjectOfType<WShooter>();
            return shooter && shooter->CheckIfBallCanBeReached(const_cast<WBall*>(&ball));
        };
    return tutorialCondition_;
}

WBall* BoosterManager::ConvertRandomBallToBooster(WBallType boosterType, bool skipFX, const ConditionDelegate& condition) {
    // Every path is searched, so a path without a qualifying ball does not waste the booster.
    std::vector<WBall*> all;
    for (WLevelPath* path : WMain::LevelPaths())
        if (path->chainOfAllBalls)
            for (WBall* b : path->chainOfAllBalls->GetAllBalls()) all.push_back(b);
    WBall* ball = GetRandomValidBallExcluding(all, condition);
    if (!ball) return nullptr;
    // Remembered for every conversion, including the bomb's fragments, so later picks pass over
    // this ball.
    ballsToExclude.emplace_back(ball);
    ball->type = boosterType;
    ball->SetBallTexture();
    if (!skipFX) AddBoosterTypeFX(*ball);
    return ball;
}

bool BoosterManager::IsExcluded(const WBall& ball) const {
    // A reference whose ball has been destroyed reads as null and so matches no ball.
    return std::any_of(ballsToExclude.begin(), ballsToExclude.end(), [&](const auto& r) { return r.Get() == &ball; });
}

WBall* BoosterManager::GetRandomValidBallExcluding(const std::vector<WBall*>& allBalls, const ConditionDelegate& condition) {
    std::vector<WBall*> shuffled = allBalls;
    // Shuffles a copy and takes the first ball that passes, so the condition is tested only until
    // one is found. The caller's list keeps its order.
    WRandomExtensions::Shuffle(random_, shuffled);
    for (WBall* b : shuffled) {
        if (!b || IsExcluded(*b)) continue;
        if (condition ? condition(*b) : WBall::IsRegular(*b)) return b;
    }
    return nullptr;
}

void BoosterManager::AddBoosterTypeFX(WBall& ball) {
    // The bomb and the rainbow show through the ball's kind mark; the mist hides the marble in its cloud.
    if (ball.type != WBallType::ball_color_mist) return;
    if (ball.sphereTransform) ball.sphereTransform->gameObject()->SetActive(false);
    // A cloud left in the slot is removed first; otherwise it would stay on the ball with nothing
    // pointing to it.
    if (ball.colorMistSlot) engine::Destroy(ball.colorMistSlot.Get());
    ball.SyncTransform();
    ball.colorMistSlot = Spawn(colorMistBallPrefab, {0, 0, -0.3f}, ball.transform());
}

// Puts a new ball directly in front of nextTo by splitting the chain there. nextTo must be in the
// path and belong to a chain of the path given by pathIndex, otherwise null is returned. The
// checks come before a ball is taken from the pool, so a refusal leaves pool and chains as they
// were.
WBall* BoosterManager::InsertBallRandomly(WBallType ballType, int pathIndex, WBall& nextTo) {
    const auto& paths = WMain::LevelPaths();
    WLevelPath* path = pathIndex >= 0 && pathIndex < static_cast<int>(paths.size()) ? paths[static_cast<size_t>(pathIndex)] : nullptr;
    WChainOfChains* coc = path ? path->chainOfAllBalls.get() : nullptr;
    std::shared_ptr<WChain> chain = nextTo.myChain;
    auto node = chain ? WChainOfChains::NodeOf(*chain) : nullptr;
    if (!coc || !node || node->List() != coc || nextTo.ballState != WBall::BallState::INPATH) {
        engine::Log::Error("InsertBallRandomly: the ball to insert beside is not in a chain of path {}", pathIndex);
        return nullptr;
    }
    WBall* ball = WBallPool::InstancePath().Remove();
    if (!ball) return nullptr;
    ball->type = ballType;
    ball->SetBallTexture();
    AddBoosterTypeFX(*ball);
    if (ball->ballShadowRoot) ball->ballShadowRoot->SetActive(true);
    if (WMain* main = WMain::Instance()) main->ballsCreated += 1;

    // The balls in front of nextTo make a chain of their own, which the new ball leads from its rear.
    auto front = coc->SplitRightAfterReturn(*chain, &nextTo);
    // In a chain A B C D with nextTo at B, A and B stay, and the new ball goes in before C and D.
    // That second chain is then linked in right after the first.
    front->AddFirst(engine::Ref<WBall>(ball));
    coc->AddAfter(node, front);
    chain->insertingRight = true;
    WChainOfChains::isBallCollided = true;

    // One step ahead of nextTo, kept within the path by ClampStep. The current and the last
    // position get the same value, so the ball does not appear to have moved already.
    const int step = path->ClampStep(nextTo.positionInPath + 1);
    ball->ballState = WBall::BallState::INPATH;
    ball->positionInPath = step;
    ball->_lastPositionInPath = step;
    if (!path->pathCordinatesArray.empty()) {
        const auto& sample = path->pathCordinatesArray[static_cast<size_t>(step)];
        ball->transform()->SetPosition({sample[0], sample[1], -3});
    }
    return ball;
}

void BoosterManager::DeactivateBooster(Booster booster) {
    // Only the Thunderbolt waits for the player and can be called off here; the request is ignored
    // for the others.
    if (booster == Booster::Thunderbolt) DestroyVacuum();
}

void BoosterManager::DeactivateAllBoosters() { DestroyVacuum(); }

// The position is local to the parent when there is one and in world space otherwise. Returns null
// for an empty path or when nothing was created, so callers check the result before using it.
engine::GameObject* BoosterManager::Spawn(const std::string& path, engine::Vector3 position, engine::Transform* parent) {
    if (path.empty()) return nullptr;
    engine::GameObject* go = engine::Templates::Instantiate(path, parent);
    if (!go) return nullptr;
    if (parent)
        go->transform()->localPosition = position;
    else
        go->transform()->SetPosition(position);
    return go;
}

}  // namespace Tansy::GameLogic
