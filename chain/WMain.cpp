/*
 * Drives a level from loaded paths to its end. Once the paths are loaded, the ball pools are
 * filled and each path gets an empty rear chain; Start then derives speeds and colour-run counts
 * from the level data and opens the gate that lets Tick work. Each tick settles power-ups, rewind
 * and speed-up before the paths move, because those steps write the chain speeds the move uses.
 * Much of the state is static and shared with the other chain classes, so it outlives this
 * component and has to be reset between levels. Chain lists run from rear to front, which several
 * loops here rely on.
 */
#include "chain/WMain.h"

#include <algorithm>
#include <cmath>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/GameLoader.h"
#include "chain/PathLoader.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainChecker.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WGap.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WRechainer.h"
#include "foundation/localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/WLevelTimer.h"

using Tansy::Data::GameData;
using Tansy::Localization::LocalizationManager;
using Tansy::GameLogic::GameFlowManager;
using Tansy::LevelInit::GameLoader;
using Flow = GameFlowManager::GameFlow;

const std::vector<WLevelPath*>& WMain::LevelPaths() {
    // Asked several times a tick: the list is kept and only written when the loader's paths changed, so
    // a caller still walking it is never disturbed by a nested call.
    static std::vector<WLevelPath*> paths;
    auto* loader = Tansy::LevelInit::PathLoader::Instance();
    size_t k = 0;
    // Null references are skipped both here and in the rebuild below, so k counts live paths only
    // and lines up with the indexes of the kept list.
    bool same = true;
    if (loader)
        for (auto& ref : loader->LevelPaths)
            if (WLevelPath* p = ref.Get()) {
                if (k >= paths.size() || paths[k] != p) {
                    same = false;
                    break;
                }
                ++k;
            }
    // The count has to match too: with A, B, C kept and only A, B still live, every comparison
    // succeeds, but k is 2 against a size of 3, so the list is rebuilt. With no loader, k stays 0
    // and a non-empty list is emptied.
    if (same && k == paths.size()) return paths;
    paths.clear();
    if (loader)
        for (auto& ref : loader->LevelPaths)
            if (WLevelPath* p = ref.Get()) paths.push_back(p);
    return paths;
}

// ---- engine entry points ----

void WMain::Awake() {
    powerUpTimeLeft = 0;
    dragonflyEntered = 0;
    // Negative means not computed yet. Like the other statics set here, it would otherwise carry
    // over from the previous level scene.
    ballSizeInPath = -1;
    timeSinceLevelStarted = 0;
    PopupTimeIsUpShown = false;
    isGamePaused = false;
    IsStartSlowDownOn = true;
    isInSpeedUpMode = false;
    stats = LevelStatsForQuest();
    collisionHandled.clear();
    bounds = {};
    GameFlowManager::GF(Flow::FORWARD);
    WChain::ballsEntered = false;
    InitTimer();
}

void WMain::OnEnable() {
    // The handlers capture this, so the connections are kept as members and OnDisable cuts them;
    // otherwise a path load could call into a disabled or destroyed component.
    pathLoadedSpawn_ = Tansy::LevelInit::PathLoader::OnPathLoaded.Connect([this] { SpawnNewBalls(); });
    pathLoadedRoll_ = Tansy::LevelInit::PathLoader::OnPathLoaded.Connect([this] { StartInitialBallRoll(); });
}

void WMain::OnDisable() {
    pathLoadedSpawn_.Disconnect();
    pathLoadedRoll_.Disconnect();
}

void WMain::Start() { StartLevel(); }

void WMain::FixedUpdate() { Tick(); }

void WMain::Update() { WBall::SyncAllTransforms(); }

// Finds or adds the timer on first use and keeps it. The reset runs only then, so later calls
// never restart a running clock.
WLevelTimer& WMain::TimerInstance() {
    if (!timerInstance) {
        WLevelTimer* timer = GetComponent<WLevelTimer>();
        if (!timer) timer = gameObject()->AddComponent<WLevelTimer>();
        timer->ResetTimer();
        timerInstance = timer;
    }
    return *timerInstance;
}

// Ball diameter counted in path steps, computed once and kept until the static is set negative
// again. With a step length of 0.01, for example, a ball would span 64 steps.
int WMain::GetBallSizeInPath() {
    if (ballSizeInPath < 0) {
        constexpr double diameterOfBall = 0.64;
        // Rounded to the nearest integer with halves to even (the default rounding mode).
        ballSizeInPath = static_cast<int>(std::nearbyint(diameterOfBall / WGameSettings::lengthOfOneStepInPath));
    }
    return ballSizeInPath;
}

void WMain::SpawnNewBalls() {
    WBallPool::InstancePath().InstantiateNewDeadBalls(100);
    WBallPool::InstanceShooter().InstantiateNewDeadBalls(10);
}

void WMain::StartInitialBallRoll() {
    const auto& level = GameData::CurrentLevel;
    auto predefined = WGameSettings::predefinedFirstEnteringBalls.find(GameData::LevelToPlay());
    // Index of the next predefined list to hand out; paths take them in order, so with two lists
    // the first path gets list 0 and the second list 1.
    size_t listsTaken = 0;
    for (WLevelPath* path : LevelPaths()) {
        auto& coc = path->chainOfAllBalls;
        if (!coc) coc = WChainOfChains::Create(path);
        // The list's front end is the rear of the path, so the chain added here is the one
        // RearChain returns on the next line, and it is the one that gets the starting roll.
        coc->AddFirst(coc->NewChain());
        WChain* rear = coc->RearChain();
        rear->SetSlowDownBEGINNING(StartGameSpeed, ForwardSpeed);
        rear->causeOfMovement = WChain::FORWARD;
        if (predefined != WGameSettings::predefinedFirstEnteringBalls.end()) {
            // A path beyond the entry's lists starts without predefined balls.
            if (listsTaken < predefined->second.size())
                path->predefinedFirstEnteringBallsForThisLevel = predefined->second[listsTaken++];
        } else if (level && level->levelType == LevelType::DRAGONFLY && !level->typeOfballs.empty()) {
            // Without a predefined entry, a DRAGONFLY level opens with exactly one set ball, of
            // the first type in its list.
            path->predefinedFirstEnteringBallsForThisLevel = {level->typeOfballs.front()};
        } else {
            // Cleared explicitly, since the path object may still hold a list from an earlier
            // start.
            path->predefinedFirstEnteringBallsForThisLevel.clear();
        }
    }
}

void WMain::StartLevel() {
    const auto& level = GameData::CurrentLevel;
    // Without level data the method leaves before the gate flag is set, so on a fresh component
    // Tick keeps returning at once.
    if (!level) {
        engine::Log::Error("WMain: no level data; the level does not start");
        return;
    }
    // Writes into the level data itself, so the later reads of the percentages in the speed-up
    // code see the filled-in values.
    FixSpeedUpParams(*level);
    SetRandomnessFactorMatrix();
    // Points into the level data rather than copying it, so the pointer is good only as long as
    // that level object lives, and DecrementRequirement changes the level's own table.
    lvlRequirement = level->levelType == LevelType::COLLECT ? &level->levelRequirements : nullptr;
    if (auto* pieces = WLevelServices::SpecialPieces()) pieces->InitializeLevelPieces();
    SetSpeed();
    StartRoutine(UpdateEverySec());
    // Set last: Tick and the once-a-second routine do their work only when this is true, and by
    // now the speeds and the run matrix are ready.
    gameIsStarted = true;
}

// ---- the tick ----

void WMain::Tick() {
    if (isGamePaused || !gameIsStarted) return;
    // The time-is-up flag keeps the paths stepping even though the game has ended. Otherwise an
    // ended game goes to the end-game ball entry, except on a TIMED level that was not lost.
    if (!WEndLevel::endGame || PopupTimeIsUpShown) {
        if (GameFlowManager::GF() != Flow::FORWARD) {
            if (PowerUpManager::powerUpActive != PowerUpManager::PowerUpType::NO) HandlePowerUpDeactivation();
            if (PowerUpManager::isInRewindActive) HandleStoppingRewind();
        }
        // Runs after the rewind check and before any path is stepped, so a speed changed here
        // already applies to this tick's movement.
        CheckSpeedUp();
        // True for the first path only. It is passed down so that callees can tell the one pass
        // per tick from the repeats on further paths.
        bool firstPass = true;
        for (WLevelPath* path : LevelPaths()) {
            ChainFixedUpdateBefore(*path);
            ThisFixedUpdate(*path, firstPass);
            ChainFixedUpdateAfter(*path);
            firstPass = false;
        }
    } else if (!(GameData::CurrentLevelType() == LevelType::TIMED &&
                 WEndLevel::endGameCause != WEndLevel::EndGameCause::LOOSE)) {
        WEndLevel::HandleEndGameBallsEntering();
    }
    // Reached from every branch above, so re-chaining goes on after the game has ended too.
    WRechainer::RechainWithoutDestroyedBalls_All();
}

void WMain::ChainFixedUpdateBefore(WLevelPath& levelPath) {
    if (!levelPath.chainOfAllBalls) return;
    for (auto* n = levelPath.chainOfAllBalls->FirstRaw(); n; n = n->NextRaw()) n->Value->MyFixedUpdateBefore();
}

void WMain::ThisFixedUpdate(WLevelPath& levelPath, bool firstPass) {
    // New balls stop at the end of the game, while the balls already on the path still move.
    if (!WEndLevel::endGame) levelPath.ControlInsertingBalls(firstPass);
    WChainOfChains* coc = levelPath.chainOfAllBalls.get();
    if (coc) coc->MoveAllBalls();
    // Tested after the chains have moved, so the shot is compared with this tick's ball positions.
    if (shooterFlyingBall) HandleFlyingBall(levelPath, firstPass);
    // Kept at its largest size, so the tick doesn't allocate.
    collisionHandled.assign(coc ? static_cast<size_t>(coc->Count()) : 0, false);
    // The flags were sized just above from the current chain count, so the rules find one cleared
    // flag for each chain.
    if (coc)
        if (auto* rules = WLevelServices::ChainRules()) rules->CheckComboAndCollision(*coc, false);
    // Advanced once per path, so on a level with n paths this clock runs n times as fast as real time; the
    // power-up schedule is tuned to that pace.
    timeSinceLevelStarted += engine::Time::fixedDeltaTime;
}

void WMain::ChainFixedUpdateAfter(WLevelPath& levelPath) {
    // Held for the call: the end rules may replace the path's list.
    const std::shared_ptr<WChainOfChains> coc = levelPath.chainOfAllBalls;
    if (!coc) return;
    for (auto* n = coc->FirstRaw(); n; n = n->NextRaw()) n->Value->MyFixedUpdateAfter();
    WChainChecker::CheckEverything(*coc);
}

void WMain::HandleFlyingBall(WLevelPath& levelPath, bool firstPass) {
    // This check may also take the shot out of play. It then clears the reference, so the
    // remaining paths of the tick skip the shot and a miss resets the combo and strike counters
    // once.
    if (!CheckIsBallOnMap(shooterFlyingBall.Get())) {
        if (auto* combos = WLevelServices::Combos()) {
            combos->SetComboCounter(0);
            combos->ResetStrikeCounter();
        }
        return;
    }
    auto* rules = WLevelServices::ChainRules();
    auto coc = levelPath.chainOfAllBalls;
    if (!rules || !coc) return;
    // A FLYING shot is tested against each path in turn. Once it is FLYINGINPATH it belongs to the
    // path it struck, and only that path may finish fitting it in.
    switch (shooterFlyingBall->ballState) {
        case WBall::BallState::FLYINGINPATH:
            if (collidedLevelPath == &levelPath) rules->CheckIfFlyingBallEndedFitting(*coc);
            break;
        case WBall::BallState::FLYING: rules->CheckIfFlyingBallStartedColiding(*coc, firstPass); break;
        default: break;
    }
}

bool WMain::CheckIsBallOutOfBounds(WBall* ball) {
    constexpr float r = 0.32f;
    // Before the screen has been measured, the design frame's half size.
    const float w = GameLoader::ScreenWorldWidth > 0 ? GameLoader::ScreenWorldWidth : 6.83f;
    const float h = GameLoader::ScreenWorldHeight > 0 ? GameLoader::ScreenWorldHeight : 3.84f;
    // Order is right, left, top, bottom. The ball's radius is added so that a ball counts as out
    // only when wholly past the edge: with the fallback width, once x exceeds 6.83 + 0.32 = 7.15.
    // Recomputed on each call, so it follows a change of the measured screen size.
    bounds = {w + r, -w - r, h + r, -h - r};
    const engine::Vector3 p = ball->Position();
    return p.x > bounds[0] || p.x < bounds[1] || p.y > bounds[2] || p.y < bounds[3];
}

// Not a plain query: a ball beyond the bounds is handed back to the shooter pool and the shot
// reference is dropped. A ball at the dead position lies outside play by intent and is reported as
// on the map, so it is not pooled here.
bool WMain::CheckIsBallOnMap(WBall* ball) {
    if (!ball) return false;
    if (!CheckIsBallOutOfBounds(ball)) return true;
    if (ball->IsAtDeadPosition()) return true;
    WBallPool::InstanceShooter().Add(ball);
    shooterFlyingBall.Reset();
    return false;
}

bool WMain::BallFlying() const {
    // A shot whose state is already INPATH has landed and no longer counts as flying, even while
    // the reference is still set.
    return shooterFlyingBall && shooterFlyingBall->ballState != WBall::BallState::INPATH;
}

engine::Routine WMain::UpdateEverySec() {
    while (true) {
        if (!isGamePaused && gameIsStarted) {
            const auto& level = GameData::CurrentLevel;
            if (level && !level->powerUpArray.empty()) PowerUpManager::CheckPowerUps();
            // While running, the power-up check comes once per waitTime. While paused or not
            // started, the loop looks again every frame, so it picks up in the first frame it sees
            // the game running.
            co_await engine::Wait::Seconds(waitTime);
        } else {
            co_await engine::Wait::NextFrame();
        }
    }
}

void WMain::DecrementRequirement(WBall& ball) {
    if (lvlRequirement) {
        auto it = lvlRequirement->find(ball.type);
        // Types missing from the table are left alone, as operator[] would insert them. The HUD is
        // told about the ball in either case, also on levels without requirements.
        if (it != lvlRequirement->end()) it->second -= 1;
    }
    if (auto* hud = WLevelServices::Hud()) hud->UpdateHudRequirements(ball);
}

WBall* WMain::GetBallOfType(WBallType type) const {
    for (WLevelPath* path : LevelPaths())
        if (path->chainOfAllBalls)
            if (WBall* b = path->chainOfAllBalls->Find(type)) return b;
    return nullptr;
}

// Neighbours in chain order without the ball itself, cut off at the chain's ends. In a chain of
// five, index 1 with range 2 gives indexes 0, 2 and 3. The result is empty when the ball has no
// chain or is not found in it.
std::vector<WBall*> WMain::GetSurroundingBalls(WBall& ball, int range) const {
    std::vector<WBall*> out;
    if (!ball.myChain) return out;
    auto balls = ball.myChain->ToArray();
    int index = -1;
    for (size_t i = 0; i < balls.size(); ++i)
        if (balls[i].Get() == &ball) index = static_cast<int>(i);
    if (index < 0) return out;
    for (int i = std::max(0, index - range); i <= std::min(static_cast<int>(balls.size()) - 1, index + range); ++i)
        if (i != index)
            if (WBall* b = balls[static_cast<size_t>(i)].Get()) out.push_back(b);
    return out;
}

engine::Vector2 WMain::GetCoordsOfIthBallFromBeginning(int i, int chain, WLevelPath& levelPath) const {
    if (!levelPath.chainOfAllBalls) return {};
    WBall* ball = levelPath.chainOfAllBalls->GetIthBallFromBeginning(i, chain);
    // The zero vector stands for "no such ball", so a caller cannot tell it from a ball at the
    // origin.
    return ball ? engine::Vector2(ball->Position()) : engine::Vector2{};
}

void WMain::DestroyAllBalls() {
    for (WLevelPath* path : LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        for (auto* n = path->chainOfAllBalls->FirstRaw(); n; n = n->NextRaw()) {
            WChain& chain = *n->Value;
            // Chains are walked from rear to front and each non-empty one overwrites the value, so
            // the path ends up with the position of its frontmost ball.
            if (WBall* front = chain.LastBall()) path->indexOfLastDestroyedBall = front->positionInPath;
            // Loops over a copy of the chain's contents, so the walk does not depend on what
            // pooling a ball does to the chain.
            for (auto& ref : chain.ToArray()) WBallPool::InstancePath().Add(ref.Get());
        }
    }
    if (shooterFlyingBall) WBallPool::InstanceShooter().Add(shooterFlyingBall.Get());
    shooterFlyingBall.Reset();
    if (auto* shooter = WLevelServices::Shooter()) shooter->ReleaseLoadedBalls();
}

// ---- speeds ----

void WMain::SetSpeed() {
    const auto& level = GameData::CurrentLevel;
    const int s = level ? level->speedOfBallInPath : 0;
    // A missing level or a speed of zero or less selects the default table.
    if (s > 0) {
        ForwardSpeed = s;
        // Worked out in float and cut toward zero: a speed of 30 gives -50, and 20 gives -33.
        BackwardSpeed = -static_cast<int>(static_cast<float>(s) * 5.0f / 3.0f);
        SlowSpeed = s / 2;
        BackwardAfterInsertSpeed = -5 * s;
        BackwardAfterNoComboSpeed = -2 * s;
        StartGameSpeed = 15 * s;
        SpeedUpSpeed = 22 * s;
        EndGameSpeed = 12 * s;
        // The integer division comes first, so the result is in steps of two: 30 gives 20, but 20
        // gives 6 * 2 = 12. A speed below 3 gives 0.
        InsertBallIncreaseSpeed = (s / 3) * 2;
        NoComboIncrease = (s / 3) * 2;
        ComboBackwardDecreaseSpeed = (s / 3) * 2;
    } else {
        ForwardSpeed = WGameSettings::ForwardSpeedDefault;
        BackwardSpeed = WGameSettings::BackwardSpeedDefault;
        SlowSpeed = WGameSettings::SlowSpeedDefault;
        BackwardAfterInsertSpeed = WGameSettings::BackwardAfterInsertSpeedDefault;
        BackwardAfterNoComboSpeed = WGameSettings::BackwardAfterNoComboSpeedDefault;
        StartGameSpeed = WGameSettings::StartGameSpeedDefault;
        SpeedUpSpeed = WGameSettings::SpeedUpSpeedDefault;
        EndGameSpeed = WGameSettings::EndGameSpeedDefault;
        InsertBallIncreaseSpeed = WGameSettings::InsertBallIncreaseSpeedDefault;
        NoComboIncrease = WGameSettings::NoComboIncreaseDefault;
        ComboBackwardDecreaseSpeed = WGameSettings::ComboBackwardDecreaseSpeedDefault;
    }
    // These two do not scale with the level's speed.
    RewindSpeed = WGameSettings::RewindSpeedDefault;
    ComboBackwardMinSpeed = WGameSettings::ComboBackwardMinSpeedDefault;
}

void WMain::FixSpeedUpParams(WLevel& level) {
    // Zero is read as "not set", so a level cannot ask for a threshold of 0 percent.
    if (level.percentageForStartingSpeedUp == 0) level.percentageForStartingSpeedUp = 15;
    if (level.percentageForEndingSpeedUp == 0) level.percentageForEndingSpeedUp = 15;
}

float WMain::GetMaxPositionOfLastBallInPathPercentage() const {
    const auto& paths = LevelPaths();
    // -1 lies below any threshold from 0 up, so having no paths counts as not yet advanced.
    if (paths.empty()) return -1;
    float best = 0;
    bool any = false;
    for (WLevelPath* path : paths) {
        const int n = path->StepCount();
        const int product = path->GetPositionOfLastBallInPath() * 100;
        const float share = n > 0 ? static_cast<float>(product) / static_cast<float>(n) : 0.0f;
        // The flag lets the first path's share replace the initial 0 even when it is negative.
        // Step 600 of 4000 gives 15; a path without steps counts as 0.
        if (!any || share > best) best = share;
        any = true;
    }
    return best;
}

bool WMain::SpeedUpModeCondition() const {
    const auto& level = GameData::CurrentLevel;
    if (!level) return false;
    // Strictly below: with a threshold of 15, a share of exactly 15 no longer starts the speed-up.
    if (!(GetMaxPositionOfLastBallInPathPercentage() < level->percentageForStartingSpeedUp)) return false;
    if (level->levelType == LevelType::DESTROY_ALL || level->levelType == LevelType::DRAGONFLY) {
        const float forward = timerInstance ? timerInstance->timeFORWARD : 0.0f;
        // On these level types balls enter for a limited time, and a speed-up needs more than 3 of
        // it left: 60 with 56 used passes, 60 with 57 used does not.
        return static_cast<float>(level->timeForInsertingBalls) - forward > 3.0f;
    }
    return true;
}

bool WMain::AreAllChainsSimpleMovement() const {
    for (WLevelPath* path : LevelPaths())
        if (path->chainOfAllBalls)
            for (auto* n = path->chainOfAllBalls->FirstRaw(); n; n = n->NextRaw())
                if (!n->Value->IsSimpleMovement()) return false;
    return true;
}

// Sets the speed of each path's rear chain, the first in its list. With canStop the chains ahead
// are halted, so the rear one can run up to them; without it they keep whatever speed they have.
void WMain::SetChainSpeed(int speed, bool canStop) {
    for (WLevelPath* path : LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        bool rear = true;
        for (auto* n = path->chainOfAllBalls->FirstRaw(); n; n = n->NextRaw()) {
            if (rear)
                n->Value->SetSpeedForward(speed);
            else if (canStop)
                n->Value->SetStop();
            rear = false;
        }
    }
}

void WMain::SetDefaultForwardMovement() {
    GameFlowManager::GF(Flow::FORWARD);
    isInSpeedUpMode = false;
    PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::NO;
    PowerUpManager::isInRewindActive = false;
}

void WMain::CheckSpeedUp() {
    const auto& level = GameData::CurrentLevel;
    if (!level) return;
    const float m = GetMaxPositionOfLastBallInPathPercentage();
    const float pEnd = level->percentageForEndingSpeedUp;
    if (isInSpeedUpMode) {
        if (WEndLevel::CheckIfShouldInsertBalls()) {
            // Up to the end threshold the full speed is set again each tick, which also halts
            // chains that have split off ahead since the last one.
            if (m <= pEnd) {
                SetChainSpeed(SpeedUpSpeed, true);
            } else {
                // Past the threshold the speed ramps down by 8 a tick and ends exactly on
                // ForwardSpeed. With a level speed of 30 it falls from 660, and on the 79th tick
                // reaches 28, which is raised to 30 and ends the mode.
                SpeedUpModeSpeed -= 8;
                if (SpeedUpModeSpeed <= ForwardSpeed) {
                    isInSpeedUpMode = false;
                    SpeedUpModeSpeed = ForwardSpeed;
                }
                SetChainSpeed(SpeedUpModeSpeed, false);
            }
        } else {
            // With no more balls to insert, the mode ends at once, without the ramp, and only the
            // rear chains are put back to normal speed.
            isInSpeedUpMode = false;
            for (WLevelPath* path : LevelPaths())
                if (path->chainOfAllBalls && path->chainOfAllBalls->Count() > 0)
                    path->chainOfAllBalls->RearChain()->SetSpeedForward(ForwardSpeed);
        }
        return;
    }
    if (IsStartSlowDownOn || !AreAllChainsSimpleMovement() || !SpeedUpModeCondition()) return;
    SetDefaultForwardMovement();
    PowerUpManager::DeactivatePowerUp();
    // Has to follow SetDefaultForwardMovement, which clears this same flag.
    isInSpeedUpMode = true;
    if (auto* hud = WLevelServices::Hud()) {
        for (WLevelPath* path : LevelPaths()) {
            // Also protects the index below: size() - 1 on an empty array would wrap round to a
            // huge number.
            if (path->pathCordinatesArray.empty()) continue;
            // The label stands at step 3000, or at the path's end on a shorter path.
            const size_t step = std::min<size_t>(3000, path->pathCordinatesArray.size() - 1);
            const auto& sample = path->pathCordinatesArray[step];
            hud->IncreseScore(0, {sample[0], sample[1], 0}, LocalizationManager::Get("clear_bonus"),
                              engine::Color(1, 1, 1, 1), "", 0);
        }
    }
    // Starting point of the later ramp down, and what GetForwardSpeed returns while the mode is
    // on.
    SpeedUpModeSpeed = SpeedUpSpeed;
    SetChainSpeed(SpeedUpSpeed, true);
}

void WMain::HandlePowerUpDeactivation() {
    if (powerUpTimeLeft < TimerInstance().timeNoBoosterBlocking || WEndLevel::NoBallsOnPath())
        PowerUpManager::DeactivatePowerUp();
}

void WMain::StartRewind() {
    // From here on Tick goes by the end-of-game flag alone.
    PopupTimeIsUpShown = false;
    const auto& level = GameData::CurrentLevel;
    if (level && ((level->levelType == LevelType::TIMED && level->timeToCompleteLevel != 0) ||
                  (level->levelType == LevelType::DRAGONFLY && level->dragonflyToCollect != 0)))
        if (auto* hud = WLevelServices::Hud()) hud->AddTimeInLevel(20);
    WRechainer::HandleSpecialBehaviour(WBallType::rewind_ball, {});
    WEndLevel::Initialize();
    // Puts every ball on the paths back to the plain in-path state, whatever state the end of the
    // level left it in.
    for (WLevelPath* path : LevelPaths())
        if (path->chainOfAllBalls)
            for (WBall* ball : path->chainOfAllBalls->GetAllBalls()) ball->ballState = WBall::BallState::INPATH;
}

void WMain::HandleStoppingRewind() {
    rewindAmount = 0.5;
    // The rewind ends once every path's front ball is back within the rewind share, so that on a level of
    // several paths the path that lost is rolled back too.
    for (WLevelPath* path : LevelPaths()) {
        auto& coc = path->chainOfAllBalls;
        if (!coc || coc->Count() == 0) continue;
        const WBall* front = coc->FrontChain()->LastBall();
        if (!front) continue;
        // On a path of 4000 steps the limit is 2000: a front ball at 2001 keeps the rewind going,
        // one at 2000 does not. Paths without balls are skipped, so they cannot hold the rewind
        // up.
        if (rewindAmount * static_cast<double>(path->StepCount()) < static_cast<double>(front->positionInPath))
            return;
    }
    StopRewind();
}

void WMain::StopRewind() {
    // The rear chain pushes forward again while the chains ahead wait to be reached.
    SetChainSpeed(ForwardSpeed, true);
    SetDefaultForwardMovement();
    if (auto* hud = WLevelServices::Hud()) hud->SetBoosterButtonsInteractable(true);
}

void WMain::SetSpeedByGameFlow() {
    if (!WChain::ballsEntered) return;
    bool pullBackRunning = false;
    for (WLevelPath* path : LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        path->chainOfAllBalls->SetSpeedByGameFlow();
        // The loop does not stop at the first hit, because every path still has to get its own
        // speeds.
        for (auto* n = path->chainOfAllBalls->FirstRaw(); n; n = n->NextRaw())
            if (n->Value->causeOfMovement == WChain::COMBOBACKWARD) pullBackRunning = true;
    }
    // While any chain on any path is being pulled back by a combo, the counter is kept, so a match
    // made when it arrives can still add to it.
    if (pullBackRunning) return;
    if (auto* combos = WLevelServices::Combos()) {
        // The counter is handled before it is cleared: a count of 4 is handled and then zeroed, a
        // count of 2 is only zeroed.
        if (combos->ComboCounter() >= 3) combos->HandleComboCounter();
        combos->SetComboCounter(0);
    }
}

void WMain::SetRandomnessFactorMatrix() {
    matrixLength = 0;
    randMatrix.clear();
    const auto& level = GameData::CurrentLevel;
    if (!level || level->randomesFactorForBallsInPath.empty()) {
        engine::Log::Error("WMain: level has no colour-run lengths; every run is one ball long");
        matrixLength = 1;
        // One run of length 1 and none longer, which keeps the matrix non-empty for its readers.
        randMatrix = {{1, 0}};
        return;
    }
    const auto& runs = level->randomesFactorForBallsInPath;
    int longest = 0;
    for (int v : runs) longest = std::max(longest, v);
    if (longest != runs.back())
        engine::Log::Error("WMain: the level's last colour-run length is not its longest; using {}", longest);
    // The level loader clamps the runs already; this guards levels built in code.
    matrixLength = std::clamp(longest, 1, WLevel::maxColourRun);
    randMatrix.assign(static_cast<size_t>(matrixLength), {0, 0});
    for (int v : runs) {
        // The check keeps the index v - 1 inside the matrix; runs above the clamped length are
        // dropped, not shortened.
        if (v < 1 || v > matrixLength) {
            engine::Log::Error("WMain: colour-run length {} outside 1 to {} ignored", v, matrixLength);
            continue;
        }
        randMatrix[static_cast<size_t>(v - 1)][0] += 1;
    }
    // Row i describes runs of length i + 1: how many have exactly that length, then how many are
    // longer. Runs 1, 1, 2, 3 give {2, 2}, {1, 1}, {1, 0}.
    for (int i = 0; i < matrixLength; ++i) {
        int longer = 0;
        for (int k = i + 1; k < matrixLength; ++k) longer += randMatrix[static_cast<size_t>(k)][0];
        randMatrix[static_cast<size_t>(i)][1] = longer;
    }
}

void WMain::ResetLevelStatics() {
    // These repeat the initial values in WMain.h, so change both together. They are not what
    // SetSpeed derives from a speed of 30, which gives a StartGameSpeed of 450, not 500.
    ForwardSpeed = 30;
    BackwardSpeed = -30;
    SlowSpeed = 15;
    RewindSpeed = -120;
    BackwardAfterInsertSpeed = -150;
    BackwardAfterNoComboSpeed = -60;
    StartGameSpeed = 500;
    SpeedUpSpeed = 750;
    EndGameSpeed = 250;
    InsertBallIncreaseSpeed = 20;
    NoComboIncrease = 20;
    ComboBackwardDecreaseSpeed = 20;
    ComboBackwardMinSpeed = -275;
    PopupTimeIsUpShown = false;
    Tansy::LevelPause::Reset();
    ballSizeInPath = -1;
    collisionHandled.clear();
    WChain::ResetStatics();
    WChainOfChains::isBallCollided = false;
    WChainOfChains::addingAfter = false;
    WLevelPath::hasReversedBalls = false;
    WLevelPath::createdBallIsPredefined = false;
    WGap::ClearGaps();
    PowerUpManager::ResetState();
    // Stays STANDING only until Awake, which sets the flow to FORWARD.
    GameFlowManager::gameFlow = Flow::STANDING;
    WRechainer::ResetState();
    WBallPool::Initialize();
    WBall::idCounter = 0;
    WBall::SyncAllTransforms();  // empties the list of balls waiting for their transforms
    ResetInstance();
}
