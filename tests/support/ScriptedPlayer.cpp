#include "tests/support/ScriptedPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "chain/GameData.h"
#include "chain/GameLoader.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "level_flow/WLevelTimer.h"
#include "chain/PathGeometry.h"
#include "chain/PathLoader.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WChainOfChains.h"
#include "chain/WChainRules.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "foundation/scenes/LevelRandom.h"
#include "level_flow/LevelClock.h"
#include "level_flow/WEndLevel.h"
#include "shooter/BoosterManager.h"
#include "shooter/ComboManager.h"
#include "shooter/PowerUpSchedule.h"
#include "shooter/StrikeBonusManager.h"
#include "shooter/DetachableBallsManager.h"
#include "shooter/WBallLooks.h"
#include "shooter/WLevelEffects.h"
#include "shooter/WShooter.h"
#include "shooter/WSpecialPieces.h"
#include "shooter/WZozidir.h"

using Tansy::Data::GameData;
using Tansy::GameLogic::GameFlowManager;

namespace tansy::test {

// ---- the player ----

namespace {
bool SameColour(const WBall* a, WBallType kind) { return a && WBall::AreCompatibleTypes(*a, ToInt(kind)); }
}  // namespace

namespace {
// Inside the stretch of path that takes hits, with a ball's margin, on screen and reachable.
bool Reachable(const WShooter& shooter, WLevelPath& path, WBall& ball) {
    const int n = path.StepCount();
    if (ball.ballState != WBall::BallState::INPATH) return false;
    if (ball.positionInPath < 1600 || ball.positionInPath >= n - 1280) return false;
    if (!WChainOfChains::PathCrossOK(ball.positionInPath, path.pathCrossesBackward)) return false;
    const engine::Vector3 p = ball.transform()->position();
    if (p.x < -6.5f || p.x > 6.5f || p.y < -3.6f || p.y > 3.6f) return false;
    return shooter.CheckIfBallCanBeReached(&ball);
}
}  // namespace

WBall* ScriptedPlayer::ChooseNut(const WShooter& shooter) {
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        for (WBall* ball : path->chainOfAllBalls->GetAllBalls())
            if ((WBall::IsCrackable(*ball) || ball->type == WBallType::candy_wrap) && Reachable(shooter, *path, *ball))
                return ball;
    }
    return nullptr;
}

WBall* ScriptedPlayer::ChooseRear(const WShooter& shooter) {
    WBall* best = nullptr;
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        for (WBall* ball : path->chainOfAllBalls->GetAllBalls())
            if (Reachable(shooter, *path, *ball) && (!best || ball->positionInPath < best->positionInPath)) best = ball;
    }
    return best;
}

WBall* ScriptedPlayer::ChooseFront(const WShooter& shooter) {
    WBall* best = nullptr;
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        for (WBall* ball : path->chainOfAllBalls->GetAllBalls())
            if (Reachable(shooter, *path, *ball) && (!best || ball->positionInPath > best->positionInPath)) best = ball;
    }
    return best;
}

WBall* ScriptedPlayer::ChooseTarget(const WShooter& shooter, WBallType kind, bool* paired) {
    if (paired) *paired = false;
    WBall* best = nullptr;
    int bestScore = 0;
    for (WLevelPath* path : WMain::LevelPaths()) {
        auto coc = path->chainOfAllBalls;
        if (!coc) continue;
        const int n = path->StepCount();
        for (auto* c = coc->FirstRaw(); c; c = c->NextRaw()) {
            for (auto* node = c->Value->FirstRaw(); node; node = node->NextRaw()) {
                WBall* ball = node->Value.Get();
                if (!ball || ball->ballState != WBall::BallState::INPATH || !SameColour(ball, kind)) continue;
                // Inside the stretch of path that takes hits, with a ball's margin.
                if (ball->positionInPath < 1600 || ball->positionInPath >= n - 1280) continue;
                if (!WChainOfChains::PathCrossOK(ball->positionInPath, path->pathCrossesBackward)) continue;
                const engine::Vector3 p = ball->transform()->position();
                if (p.x < -6.5f || p.x > 6.5f || p.y < -3.6f || p.y > 3.6f) continue;
                if (!shooter.CheckIfBallCanBeReached(ball)) continue;
                const bool pair = (node->PreviousRaw() && SameColour(node->PreviousRaw()->Value.Get(), kind)) ||
                                  (node->NextRaw() && SameColour(node->NextRaw()->Value.Get(), kind));
                // Pairs first, then the ball nearest the hole.
                const int score = (pair ? 1000000 : 0) + ball->positionInPath;
                if (!best || score > bestScore) {
                    best = ball;
                    bestScore = score;
                    if (paired) *paired = pair;
                }
            }
        }
    }
    return best;
}

float ScriptedPlayer::AimError() {
    // Box-Muller on the generator's own words, so a seed gives the same shots with any standard library.
    const double u1 = (static_cast<double>(aimRandom_()) + 0.5) / 4294967296.0;
    const double u2 = (static_cast<double>(aimRandom_()) + 0.5) / 4294967296.0;
    return static_cast<float>(aimErrorDegrees * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2));
}

void ScriptedPlayer::Act(WShooter& shooter) {
    // A person takes a moment between shots (a swap is part of the next shot): the frame just run counts.
    sinceShot_ += engine::Time::deltaTime;
    if (!shoots || !shooter.CanShoot()) return;
    WBall* loaded = shooter.currentBallToShoot.Get();
    if (!loaded) return;
    if (sinceShot_ < reactionSeconds) return;
    // A swap asked for plays its clip first; wait for it (or give up on it after half a second).
    if (swapWait_ > 0) {
        if (loaded == swappedFrom_ && --swapWait_ > 0) return;
        swapWait_ = 0;
    }
    bool paired = false;
    WBall* target = ChooseTarget(shooter, loaded->type, &paired);
    // The next ball would make a match where the loaded one makes none, or has somewhere to go where the
    // loaded one has none: swap the two first.
    if (!paired && swaps && loaded != swappedFrom_) {
        if (WBall* next = shooter.nextBallToShoot.Get(); next && next->type != loaded->type) {
            bool nextPaired = false;
            WBall* nextTarget = ChooseTarget(shooter, next->type, &nextPaired);
            if ((nextPaired || (!target && nextTarget)) && shooter.ReplaceBallForShootAndCurrentBall()) {
                ++swapsMade;
                swappedFrom_ = loaded;
                if (shooter.currentBallToShoot.Get() == loaded) {
                    swapWait_ = 30;
                    return;
                }
                loaded = shooter.currentBallToShoot.Get();
                target = ChooseTarget(shooter, loaded->type, &paired);
            }
        }
    }
    engine::Vector2 aim;
    if (WBall* front = loaded->type == WBallType::chakra_ball ? ChooseFront(shooter) : nullptr) {
        // The stone's ball clears all round where it lands: the chain's front, nearest the hole.
        aim = engine::Vector2(front->transform()->position());
    } else if (WZozidir* boss = WZozidir::Instance();
        !paired && boss && boss->currentState == WZozidir::ZozidirStates::STANDING && boss->ZozidirCharactedInGame) {
        aim = engine::Vector2(boss->ZozidirCharactedInGame->transform()->position());
    } else if (WBall* nut = paired ? nullptr : ChooseNut(shooter)) {
        aim = engine::Vector2(nut->transform()->position());
    } else if (target) {
        aim = engine::Vector2(target->transform()->position());
    } else if (WBall* rear = ChooseRear(shooter)) {
        // No ball of the loaded colour in reach: get rid of it at the back of a chain, far from the hole,
        // rather than hold the shooter while the chains roll on.
        aim = engine::Vector2(rear->transform()->position());
    } else {
        return;
    }
    if (aimErrorDegrees > 0) {
        // Off the aimed line by the shot's error, turned about the shooter.
        const engine::Vector3 s = shooter.transform()->position();
        const float a = AimError() * engine::Mathf::Deg2Rad;
        const float dx = aim.x - s.x, dy = aim.y - s.y;
        aim = engine::Vector2(s.x + dx * std::cos(a) - dy * std::sin(a), s.y + dx * std::sin(a) + dy * std::cos(a));
    }
    shooter.SetRotationTowardsWorld(aim);
    // As the input's release does: fire, then load the next ball.
    if (shooter.ShotCurentBall()) {
        shooter.CreateBallForShooter();
        ++shotsFired;
        swappedFrom_ = nullptr;
        sinceShot_ = 0;
    }
}

// ---- the level ----

// The level HUD's clock without the HUD: the same component slot in the frame (before the level's own
// objects) and the same step.
class ScriptedLevel::ClockHud : public engine::Component, public ILevelHud {
public:
    float clock = 0;
    void Update() override {
        if (Tansy::LevelFlow::LevelClock::Runs()) Tansy::LevelFlow::LevelClock::Step(clock, engine::Time::deltaTime);
    }
    float TempTimeInLevel() const override { return clock; }
    void AddTimeInLevel(float s) override { clock += s; }
    void SetBoosterButtonsInteractable(bool) override {}
    void IncreseScore(int, engine::Vector3, const std::string&, engine::Color, const std::string&, int) override {}
    void ClearBoosterUnlockedTutorial() override {}
    void OnStoppedInsertingBalls() override {}
};

class ScriptedLevel::Results : public ILevelResults {
public:
    int level = 1;
    int GetNextLevelToPlay() const override { return level; }
    int CompletedLevelsCount() const override { return level - 1; }
    void SetPlayerStats(int) override {}
    void HandleCookbook() override {}
    void QueueOnboardingPopup(bool) override {}
    // The player turns the continue offer down, as the game's autoplay does; the level declines it
    // after the frame, where the offer's popup would close.
    void OpenRewindPopup() override { continueOffered = true; }
    void OpenRetryPopup() override {}
    bool continueOffered = false;
    void LogLevelPlayed(int, bool, int, int, int, int) override {}
};

ScriptedLevel::ScriptedLevel() : results_(std::make_unique<Results>()) {
    ballAdded_ = WLevelPath::OnBallAdded.Connect([this](WBall*) { ++ballsFed_; });
}

ScriptedLevel::~ScriptedLevel() {
    WLevelServices::ClearAll();
    GameData::nextLevelToPlay = nullptr;
}

bool ScriptedLevel::Build(int levelIndex, const std::string& folder) {
    // As the level scene's loaders do when it wakes: nothing of an earlier level carries over, and the
    // level's random numbers start from the level's seed.
    WLevelServices::ClearAll();
    GameData::Reset();
    GameData::CurrentLevel = WLevel::LoadLevel(levelIndex, folder);
    Tansy::LevelInit::GameLoader::BeginLevel(levelIndex);
    if (!GameData::CurrentLevel) return false;
    // A fixture folder may hold its own path files beside its levels ("extractedpath8.json").
    std::shared_ptr<const engine::Json> json;
    const std::filesystem::path fixturePath =
        folder.empty() ? std::filesystem::path()
                       : std::filesystem::path(folder).parent_path() /
                             ("extractedpath" + std::to_string(GameData::CurrentLevel->pathIndex) + ".json");
    if (!fixturePath.empty() && std::filesystem::exists(fixturePath)) {
        std::ifstream in(fixturePath);
        std::stringstream text;
        text << in.rdbuf();
        if (auto parsed = engine::ParseJson(text.str())) json = std::make_shared<const engine::Json>(std::move(*parsed));
    } else {
        json = engine::Resources::LoadJson(LevelElements::ResourcePath(GameData::CurrentLevel->pathIndex));
    }
    std::string error;
    if (!json || !engine::FromJson(*json, GameData::LevelElements, &error) ||
        GameData::LevelElements.paths.empty())
        return false;
    results_->level = levelIndex;
    GameData::nextLevelToPlay = [levelIndex] { return levelIndex; };
    WLevelServices::SetResults(results_.get());

    // The level scene's playing objects, in the scene's order, made first and woken together as a scene
    // is; the HUD (here only its clock) stands before them, as in the scene.
    engine::World::BeginConstruction();
    std::vector<engine::GameObject*> roots;
    roots.push_back(engine::GameObject::Create("GameHUD"));
    hud_ = roots.back()->AddComponent<ClockHud>();
    hud_->clock = static_cast<float>(GameData::CurrentLevel->timeToCompleteLevel);
    WLevelServices::SetHud(hud_);
    auto* mainObject = engine::GameObject::Create("Main");
    roots.push_back(mainObject);
    main = mainObject->AddComponent<WMain>();
    // Headless play has nothing to draw: plain balls, no template.
    main->ballPrefab.clear();
    mainObject->AddComponent<WChainRules>();
    mainObject->AddComponent<WLevelEffects>();
    mainObject->AddComponent<WSpecialPieces>();
    mainObject->AddComponent<WBallLooks>();
    mainObject->AddComponent<DetachableBallsManager>();
    engine::GameObject::Create("Paths", mainObject->transform());
    main->BallsRoot = engine::GameObject::Create("Balls", mainObject->transform());
    roots.push_back(engine::GameObject::Create("PathLoader"));
    roots.back()->AddComponent<Tansy::LevelInit::PathLoader>();
    roots.push_back(engine::GameObject::Create("Boosters"));
    roots.back()->AddComponent<Tansy::GameLogic::BoosterManager>();
    roots.back()->AddComponent<Tansy::GameLogic::ComboManager>();
    roots.back()->AddComponent<Tansy::GameLogic::StrikeBonusManager>();
    roots.back()->AddComponent<Tansy::GameLogic::PowerUpSchedule>();
    // The stone that charges with matches and hands the shooter its ball.
    if (auto* stone = engine::Templates::Instantiate("Prefabs/Boosters/ChakraStone")) roots.push_back(stone);
    auto* shooterObject = engine::GameObject::Create("Shooter");
    roots.push_back(shooterObject);
    shooterObject->transform()->SetPosition({0, 0, -1});
    shooter = shooterObject->AddComponent<WShooter>();
    engine::World::EndConstruction();
    engine::World::ActivateAll(roots);
    return true;
}

void ScriptedLevel::BuildPathsIfMissing() {
    if (pathsBuilt_) return;
    pathsBuilt_ = true;
    auto* loader = Tansy::LevelInit::PathLoader::Instance();
    if (!loader || !loader->LevelPaths.empty()) return;
    // A path loader that does not build the paths itself: build them from the path file here.
    int index = 0;
    for (const BallPath& file : GameData::LevelElements.paths) {
        auto* go = engine::GameObject::Create("LevelPath" + std::to_string(++index));
        auto* path = go->AddComponent<WLevelPath>();
        path->rand.seed(Tansy::LevelRandom::SeedFor("feed", index - 1));
        path->pathCordinatesArray = Tansy::LevelInit::PathGeometry::SamplePath(file);
        Tansy::LevelInit::PathGeometry::CalculatePathCrosses(path->pathCordinatesArray, 320, path->pathCrosses,
                                                             path->pathCrossesBackward);
        std::reverse(path->pathCrossesBackward.begin(), path->pathCrossesBackward.end());
        loader->LevelPaths.emplace_back(path);
    }
    Tansy::LevelInit::PathLoader::OnPathLoaded.Invoke();
}

void ScriptedLevel::Frame(engine::ManualClock& clock) {
    constexpr double dt = 1.0 / 60.0;
    clock.Advance(dt);
    engine::Engine::RunFrame();
    if (results_->continueOffered) {
        results_->continueOffered = false;
        WEndLevel::DeclineContinue();
    }
    BuildPathsIfMissing();
    if (WEndLevel::endGame && endedAt_ < 0 && main) endedAt_ = main->timeSinceLevelStarted;
    played_ += static_cast<float>(dt);
    if (shooter) player.Act(*shooter);
}

void ScriptedLevel::PlayUntilEnd(engine::ManualClock& clock, float maxSeconds) {
    while (played_ < maxSeconds) {
        Frame(clock);
        // Ended, and the remaining balls have gone (a win's roll-out, a loss's run into the hole).
        if (WEndLevel::endGame && main && !main->gameIsStarted) break;
    }
}

bool ScriptedLevel::Won() const { return WEndLevel::endGame && WEndLevel::endGameCause == WEndLevel::EndGameCause::WIN; }
bool ScriptedLevel::Lost() const { return WEndLevel::endGame && WEndLevel::endGameCause == WEndLevel::EndGameCause::LOOSE; }

void ClearPlayedLevel() {
    engine::World::Clear();
    WBallPool::Initialize();
    WChainEffects::ClearAll();
    DetachableBallsManager::ResetInstance();
    WMain::ResetLevelStatics();
    WSpecialPieces::ResetLevelStatics();
}

RoundResult PlayFreshRound(const RoundSettings& settings) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Time::SetClock(clock);
    engine::Engine::Init({true, 0});
    engine::Random::Seed(settings.seed);
    RoundResult result;
    {
        ScriptedLevel level;
        result.built = level.Build(settings.level);
        level.player.aimErrorDegrees = settings.aimErrorDegrees;
        level.player.reactionSeconds = settings.reactionSeconds;
        level.player.SeedAim(settings.seed);
        if (result.built) {
            level.PlayUntilEnd(*clock, settings.maxSeconds);
            result.won = level.Won();
            result.lost = level.Lost();
            result.shots = level.player.shotsFired;
            result.seconds = level.PlayedSeconds();
            result.ballsFed = level.BallsFed();
            result.endedAt = level.EndedAt();
        }
    }
    // Nothing of the round is left for the next one.
    ClearPlayedLevel();
    engine::Engine::Shutdown();
    engine::Time::SetClock(nullptr);
    return result;
}

std::string RoundLine(int level, uint64_t seed, int attempt, const RoundResult& round) {
    char text[160];
    std::snprintf(text, sizeof text, "round: level %d seed %llu attempt %d: %s, %d shots, %d balls fed, ended at %.2f s",
                  level, static_cast<unsigned long long>(seed), attempt,
                  round.won ? "won" : round.lost ? "lost" : "unfinished", round.shots, round.ballsFed, round.endedAt);
    return text;
}

}  // namespace tansy::test
