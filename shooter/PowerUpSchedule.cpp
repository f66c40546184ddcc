/*
 * Turns ordinary balls into power-ups at random times taken from the level's powerUpArray, and
 * handles the end and the banner of a power-up. Start seeds the generator and draws a due time per
 * key; CheckPowerUps then creates what is due and draws the next time. The CreatePowerUp overloads
 * narrow down from a key or a position to one ball, and the overload taking a ball does the
 * change. While enabled, the object is registered in WLevelServices for others to reach.
 */
#include "shooter/PowerUpSchedule.h"

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/WBall.h"
#include "chain/WChain.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "engine/core/Settings.h"
#include "chain/WTextureResources.h"
#include "engine/anim/Animator.h"
#include "foundation/scenes/LevelRandom.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "level_flow/WLevelTimer.h"

namespace Tansy::GameLogic {

void PowerUpSchedule::OnEnable() {
    WLevelServices::SetPowerUps(this);
    // The settings are read each time balls enter, so a changed key takes effect at the next
    // entry; without a key no routine starts.
    ballsEntered_ = WChain::OnBallsEntered.Connect([this] {
        const std::string key = engine::Settings::GetString("dev.powerUp");
        if (!key.empty()) StartRoutine(DevelopmentPowerUp(key, engine::Settings::GetFloat("dev.powerUpDelay", 1)));
    });
}

void PowerUpSchedule::OnDisable() {
    ballsEntered_.Disconnect();
    // Clears the registration only if it is still this object's, so a schedule that has registered
    // since is not dropped.
    if (WLevelServices::PowerUps() == this) WLevelServices::SetPowerUps(nullptr);
}

// Creates the wanted power-up on the first path and sets it off shortly after, without a shot. A
// null ball ends the routine at CreatePowerUp, which refuses it.
engine::Routine PowerUpSchedule::DevelopmentPowerUp(std::string key, float delay) {
    co_await engine::Wait::Seconds(delay);
    const auto& paths = WMain::LevelPaths();
    if (paths.empty() || !paths[0]->chainOfAllBalls) co_return;
    WBall* ball = paths[0]->chainOfAllBalls->GetRandomNonspecialBall();
    if (!CreatePowerUp(ball, key)) co_return;
    co_await engine::Wait::Seconds(0.8);
    // The ball may have gone back to the pool or lost its power during the wait, so both are
    // tested again before it is destroyed.
    if (ball->InPool || !WBall::IsPowerup(*ball)) co_return;
    ball->IsForDestroying = true;
    WRechainer::SomethingDestroyed(1, 0, 0, ball->Position());
}

void PowerUpSchedule::Start() {
    // Must come before StartPowerUpChecking, whose draws use this generator.
    random_ = WRandom(LevelRandom::SeedFor("power-ups"));
    StartPowerUpChecking();
}

// Reads the first two values as the limits in seconds. A single value serves as both, so the wait
// is fixed, and an empty window gives 0.
float PowerUpSchedule::Draw(const std::vector<float>& window) {
    const float lo = window.size() > 0 ? window[0] : 0;
    const float hi = window.size() > 1 ? window[1] : lo;
    return WRandomExtensions::GetRandomNumber(random_, lo, hi);
}

void PowerUpSchedule::StartPowerUpChecking() {
    powerUpTimes.clear();
    const auto& level = Data::GameData::CurrentLevel;
    if (!level) return;
    WMain* main = WMain::Instance();
    const float now = main ? main->timeSinceLevelStarted : 0;
    for (const auto& [key, window] : level->powerUpArray) {
        // A key is off when both limits are 0 or absent. It still gets an entry, pushed out by
        // never, so it does not come due at once.
        const bool off = (window.size() < 1 || window[0] == 0) && (window.size() < 2 || window[1] == 0);
        powerUpTimes[key] = off ? now + never : now + Draw(window);
    }
}

void PowerUpSchedule::CheckPowerUps() {
    WMain* main = WMain::Instance();
    const auto& level = Data::GameData::CurrentLevel;
    if (!main || !level) return;
    // Due times run on the main loop's clock, which advances once per path in a tick, and are compared
    // with the level timer: on a level with several paths the schedule drifts ahead of the timer, so
    // power-ups come less often as the level goes on. The pace is kept as the levels were tuned to it.
    const float timer = main->TimerInstance().Time();
    // The due keys are gathered first, so powerUpTimes is not written while it is being walked.
    tempPowerupsDict.clear();
    for (const auto& [key, due] : powerUpTimes)
        if (due < timer) tempPowerupsDict.push_back(key);
    for (const std::string& key : tempPowerupsDict) {
        CreatePowerUp(key);
        auto window = level->powerUpArray.find(key);
        // The result of CreatePowerUp is not looked at: a failed attempt also waits for a full new
        // draw. With a window of 20 to 30 and the clock at 42, the next due time lies between 62
        // and 72.
        powerUpTimes[key] = main->timeSinceLevelStarted + (window != level->powerUpArray.end() ? Draw(window->second) : never);
    }
}

bool PowerUpSchedule::CreatePowerUp(const std::string& powerUpKey) {
    const auto& level = Data::GameData::CurrentLevel;
    // This key is accepted only on timed levels; the overload taking a ball does not repeat the
    // test, so its callers must see to it.
    if (powerUpKey == "plus5" && (!level || level->levelType != LevelType::TIMED)) return false;
    const auto& paths = WMain::LevelPaths();
    if (paths.empty()) return false;
    // One path is drawn and no other is tried: if its chain is empty, this attempt fails.
    WLevelPath* path = paths[static_cast<size_t>(random_.Next(static_cast<int>(paths.size())))];
    if (!path->chainOfAllBalls || path->chainOfAllBalls->Count() == 0) return false;
    return CreatePowerUp(path->chainOfAllBalls->GetRandomNonspecialBall(), powerUpKey);
}

bool PowerUpSchedule::CreatePowerUp(WBall* ball, const std::string& powerUpKey) {
    const auto& level = Data::GameData::CurrentLevel;
    // A hidden ball (not rolled in yet, or gone into the hole) cannot blink: it is left as it is.
    if (!ball || !level || !ball->gameObject()->activeInHierarchy()) return false;
    auto window = level->powerUpArray.find(powerUpKey);
    // The third value of the window is how long the power lasts; 6 is used when the level gives
    // none.
    const float timeOfPower = window != level->powerUpArray.end() && window->second.size() > 2 ? window->second[2] : 6;
    const int kind = WBall::GetPowerUpedType(ToInt(ball->type), powerUpKey);
    // An unchanged type means that this ball cannot take the power, so it is left before anything
    // is modified.
    if (kind == ToInt(ball->type)) return false;
    ball->blinkInProgress = true;
    ball->type = ToBallType(kind);
    ball->PowerUpCoroutine(timeOfPower, powerUpKey);
    return true;
}

void PowerUpSchedule::CreatePowerUp(int pathIndex, int ballInPath, const std::string& powerUpKey) {
    const auto& level = Data::GameData::CurrentLevel;
    if (powerUpKey == "plus5" && (!level || level->levelType != LevelType::TIMED)) return;
    const auto& paths = WMain::LevelPaths();
    if (pathIndex < 0 || pathIndex >= static_cast<int>(paths.size()) || !paths[static_cast<size_t>(pathIndex)]->chainOfAllBalls)
        return;
    CreatePowerUp(paths[static_cast<size_t>(pathIndex)]->chainOfAllBalls->GetIthBallFromBeginning(ballInPath, 0), powerUpKey);
}

// Sets the chains moving again as without a power-up: the first chain of each path gets the
// forward speed and the ones after it stop. Chains in the middle of an insertion keep their
// movement, which a stop would cut short.
void PowerUpSchedule::DeactivatePowerUp() {
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        bool rear = true;
        for (auto* n = path->chainOfAllBalls->FirstRaw(); n; n = n->NextRaw()) {
            WChain& chain = *n->Value;
            if (rear)
                chain.SetSpeedForward(WMain::ForwardSpeed);
            else if (chain.causeOfMovement != WChain::BALLINSERTING && chain.causeOfMovement != WChain::BALLINSERTED)
                chain.SetStop();
            rear = false;
        }
    }
    PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::NO;
    GameFlowManager::SetGameFlowByPowerUpActive();
}

void PowerUpSchedule::PlayPowerupFX(PowerUpManager::PowerUpType type) {
    // Indexed by the numeric value of the type, so the order must follow the enum; values outside
    // 1 to 4 show no banner.
    static const char* keys[] = {"", "reverse", "slow", "stop", "plus5"};
    const int k = static_cast<int>(type);
    if (k <= 0 || k > 4 || powerUpBanner.empty()) return;
    auto* registry = WTextureResources::Instance();
    engine::GameObject* banner = engine::Templates::Instantiate(powerUpBanner);
    if (!banner) return;
    banner->transform()->SetPosition({0, 1.2f, -8});
    if (registry)
        if (auto* sign = banner->GetComponentInChildren<engine::SpriteRenderer>()) sign->sprite = registry->GetPowerSpriteByType(keys[k]);
    float length = 1.2f;
    // The banner lives as long as its clip, but at least 0.1 s, so a clip length of 0 does not
    // remove it at once. Without an animator it stays 1.2 s.
    if (auto* animator = banner->GetComponentInChildren<engine::Animator>()) length = std::max(animator->GetClipLength("PowerUpBanner"), 0.1f);
    engine::Destroy(banner, length);
}

}  // namespace Tansy::GameLogic
