/*
 * Feeds balls into one path and reports how far its front has come. ControlInsertingBalls asks for
 * a free step behind the rear ball, and CreateNewBallInPath fills it with a pooled ball whose kind
 * comes from the predefined list, the reversed stack or GetNextBallType, in that order. Steps
 * count up from the start, so the rear ball is a chain's FirstBall and the front one its LastBall.
 * Awake has to run before the feed, since new balls are linked into chainOfAllBalls.
 */
#include "chain/WLevelPath.h"

#include <algorithm>
#include <cmath>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/core/Log.h"
#include "foundation/scenes/LevelRandom.h"
#include "level_flow/WEndLevel.h"

using Tansy::Data::GameData;
using Tansy::GameLogic::GameFlowManager;

// The path's own generator takes its seed from the game's, so a seeded run feeds the same colours.
WLevelPath::WLevelPath() : rand(Tansy::LevelRandom::SeedFor("feed")) {}

void WLevelPath::Awake() {
    if (!chainOfAllBalls) chainOfAllBalls = WChainOfChains::Create(this);
    ResetSpecialBallsTimers();
}

void WLevelPath::LateUpdate() { OpenHole(); }

void WLevelPath::ResetSpecialBallsTimers() {
    if (auto* pieces = WLevelServices::SpecialPieces()) pieces->ResetSpecialBallsTimers();
}

// Adds at most one ball per call. Reversed balls keep the feed running even when the level wants
// no more. The stop is announced once, and again only if the feed has resumed in between.
void WLevelPath::ControlInsertingBalls(bool firstPass) {
    if (!reversedBalls.empty() || WEndLevel::CheckIfShouldInsertBalls()) {
        hasStoppedInsertingBalls = false;
        const int p = GetPositionOfBallToInsert();
        if (p >= 0) CreateNewBallInPath(p);
        return;
    }
    if (firstPass) FixBallTypesInShooter();
    if (!hasStoppedInsertingBalls) {
        hasStoppedInsertingBalls = true;
        OnStoppedInsertingBalls.Invoke();
        if (auto* hud = WLevelServices::Hud()) hud->OnStoppedInsertingBalls();
    }
}

// The step one ball size behind the rear ball, or 0 on an empty path. Negative means there is no
// room yet: with a ball size of 40, a rear ball at 30 gives -10 and the caller waits.
int WLevelPath::GetPositionOfBallToInsert() const {
    if (!chainOfAllBalls || chainOfAllBalls->Count() == 0) return 0;
    const WBall* rear = chainOfAllBalls->RearChain()->FirstBall();
    if (!rear) return 0;
    return rear->positionInPath - WMain::GetBallSizeInPath();
}

void WLevelPath::CreateNewBallInPath(int positionOfNextBall) {
    int p = positionOfNextBall;
    WBall* ball = WBallPool::InstancePath().Remove();
    if (!ball) return;
    WMain* main = WMain::Instance();
    const auto& level = GameData::CurrentLevel;
    ball->type = WBallType::any;
    if (main) main->ballsCreated += 1;
    createdBallIsPredefined = false;

    if (!predefinedFirstEnteringBallsForThisLevel.empty()) {
        createdBallIsPredefined = true;
        const WBallType bt = predefinedFirstEnteringBallsForThisLevel.front();
        // The entry is used up even if the level refuses its kind; the ball then stays "any" and
        // is given a kind below.
        predefinedFirstEnteringBallsForThisLevel.erase(predefinedFirstEnteringBallsForThisLevel.begin());
        const bool plainAllowed = WBall::IsPlainColour(ToInt(bt)) && level &&
                                  std::find(level->typeOfballs.begin(), level->typeOfballs.end(), bt) !=
                                      level->typeOfballs.end();
        if (plainAllowed || (WBall::IsSpecial(ToInt(bt)) && SpecialBallInCurrentLevel(bt))) ball->type = bt;
    }
    if (ball->type == WBallType::firefly_ball) ball->type = WBallType::any;
    // Read before the pop, so it is still true for the ball that empties the stack.
    hasReversedBalls = !reversedBalls.empty();

    if (ball->type == WBallType::any) {
        if (reversedBalls.empty()) {
            ball->type = GetNextBallType();
        } else {
            const ReversedBall back = reversedBalls.top();
            reversedBalls.pop();
            ball->type = back.type;
            const int kind = ToInt(ball->type);
            // Kinds 11 to 16 come back as 1 to 6 (13 becomes 3); special kinds are reduced by
            // UnspecialMe.
            if (kind >= 11 && kind <= 16)
                ball->type = ToBallType(kind - 10);
            else if (WBall::IsSpecial(kind))
                ball->UnspecialMe();
            // Tests the remembered kind, because ball->type may just have been changed.
            if (WBall::IsCrackable(ToInt(back.type))) ball->savedCrackableCounter = back.savedCrackableCounter;
        }
    }

    ball->SetBallTexture();
    if (ball->ballShadowRoot) ball->ballShadowRoot->SetActive(true);

    // A gap of a ball size or more means the new ball would not touch the rear one, so it starts
    // its own chain at step 0. With a ball size of 40, a rear ball at 95 gives p = 55 and a new
    // chain; at 55 it gives 15 and the ball joins the rear chain there. During a rewind it joins
    // in either case.
    if (p >= WMain::GetBallSizeInPath() && !PowerUpManager::isInRewindActive) {
        chainOfAllBalls->AddFirst(chainOfAllBalls->NewChain());
        GameFlowManager::GF(GameFlowManager::GameFlow::FORWARD);
        p = 0;
    }

    chainOfAllBalls->AddFirst(ball);
    ball->ballState = WBall::BallState::INPATH;
    if (!pathCordinatesArray.empty()) {
        // Only the drawn position is clamped; positionInPath keeps p.
        const auto& sample = pathCordinatesArray[static_cast<size_t>(std::clamp(p, 0, StepCount() - 1))];
        ball->transform()->SetPosition({sample[0], sample[1], -3});
    }
    // A pooled ball may have been used before, so its layers are cleared. This has to precede
    // OfferNewBall, or it would wipe what a piece has just put on.
    ball->candyWrap = WBall::CandyState::UNWRAPPED;
    ball->positionInPath = p;
    ball->_lastPositionInPath = p;
    ball->frozen = 0;
    ball->SetFrozenSprite();
    ball->gummy = false;
    ball->gummyInPath = true;
    ball->SetGummySprite(false);

    if (auto* pieces = WLevelServices::SpecialPieces()) pieces->OfferNewBall(*ball);
    OnBallAdded.Invoke(ball);
}

// Continues or ends the current colour run. Predefined and reversed balls bypass this method and
// leave the run's length unchanged.
WBallType WLevelPath::GetNextBallType() {
    WMain* main = WMain::Instance();
    const auto& level = GameData::CurrentLevel;
    const auto& colours = level ? level->typeOfballs : std::vector<WBallType>{};
    const int n = static_cast<int>(colours.size());
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(rand);
    if (n == 0) {
        engine::Log::ErrorOnce("WLevelPath.noColours", "WLevelPath: the level names no ball colours");
        return WBallType::any;
    }

    const int L = main ? main->matrixLength : 0;
    const int k = currentStateBallInserting;
    // k is the run's length so far. No run yet (0) or the longest length (L) goes straight to a
    // new run.
    if (k != 0 && k != L && main && k - 1 < static_cast<int>(main->randMatrix.size())) {
        const auto& row = main->randMatrix[static_cast<size_t>(k - 1)];
        const int total = row[0] + row[1];
        // q is the chance that the run ends at length k. A row of {3, 1} gives 0.75, so r = 0.8
        // repeats the colour and r = 0.5 ends the run. An empty row gives 1 and ends it.
        const double q = total > 0 ? static_cast<double>(row[0]) / static_cast<double>(total) : 1.0;
        if (r >= q) {
            currentStateBallInserting += 1;
            return lastInsertedBallType;
        }
    }

    // A new run takes one of the other colours with equal chance; with a single colour there is no
    // other, and the run keeps to the one there is.
    int a = 0;
    if (n > 1) {
        // Draws from one colour fewer and steps over the last one: with n = 4 and last index 1,
        // draws 0, 1, 2 become 0, 2, 3.
        a = std::uniform_int_distribution<int>(0, n - 2)(rand);
        if (a >= lastInsertedBallTypeIndex) a += 1;
    }
    currentStateBallInserting = 1;
    lastInsertedBallTypeIndex = a;
    lastInsertedBallType = colours[static_cast<size_t>(a)];
    return lastInsertedBallType;
}

bool WLevelPath::SpecialBallInCurrentLevel(WBallType ballType) {
    const auto& level = GameData::CurrentLevel;
    if (!level) return false;
    const int kind = ToInt(ballType);
    auto hasColour = [&](int colour) {
        return std::find(level->typeOfballs.begin(), level->typeOfballs.end(), ToBallType(colour)) !=
               level->typeOfballs.end();
    };
    // These coloured specials are allowed only if their underlying plain colour is in the level.
    if ((kind >= 101 && kind <= 105) || (kind >= 121 && kind <= 125) || (kind >= 141 && kind <= 145) ||
        (kind >= 181 && kind <= 185))
        return hasColour(WBall::UnspecialType(kind));
    if (kind == 201) return hasColour(201);
    if (kind < 202) return false;
    switch (kind) {
        case 350: return level->fireflyAverageShow != 0;
        case 600: case 601: case 602: return true;
        case 603: return level->chakraPerBallIncrease > 0;
        case 605: return level->pearlAverageShow != 0;
        case 651: return level->mineAverageShow != 0;
        case 1000: case 1001: case 1002: case 1500: case 1501: return level->ingredientCount != 0;
        default: return false;
    }
}

// Limits the shooter to the plain colours still on any path, so it does not offer balls that can
// match nothing.
void WLevelPath::FixBallTypesInShooter() {
    IShooter* shooter = WLevelServices::Shooter();
    if (!shooter || (!shooter->CurrentBallToShoot() && !shooter->NextBallToShoot())) return;
    std::vector<WBallType> colours;
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        for (WBall* ball : path->chainOfAllBalls->GetAllBalls()) {
            const int plain = WBall::UnspecialType(ToInt(ball->type));
            if (WBall::IsPlainColour(plain) && std::find(colours.begin(), colours.end(), ToBallType(plain)) == colours.end())
                colours.push_back(ToBallType(plain));
        }
    }
    const auto& level = GameData::CurrentLevel;
    // With no coloured ball left, the level's first colour keeps the list from being empty.
    if (colours.empty() && level && !level->typeOfballs.empty()) colours.push_back(level->typeOfballs.front());
    shooter->SetTypeOfBallsLeft(colours);
    auto stale = [&](WBall* ball) {
        // Kinds above 199 are kept whatever the colours; an empty slot is not stale.
        return ball && ToInt(ball->type) <= 199 && std::find(colours.begin(), colours.end(), ball->type) == colours.end();
    };
    if (stale(shooter->CurrentBallToShoot())) shooter->ReplaceCurrentBall();
    if (stale(shooter->NextBallToShoot())) shooter->ReplaceNextBall();
}

// Looks at the front chain only; -1 when there is no ball.
int WLevelPath::GetPositionOfLastBall() const {
    if (!chainOfAllBalls || chainOfAllBalls->Count() == 0) return -1;
    const WBall* front = chainOfAllBalls->FrontChain()->LastBall();
    return front ? front->positionInPath : -1;
}

// Walks from the front chain towards the rear, skipping chains without balls.
WBall* WLevelPath::GetLastBallInPath() const {
    if (!chainOfAllBalls) return nullptr;
    for (auto* n = chainOfAllBalls->LastRaw(); n; n = n->PreviousRaw())
        if (WBall* ball = n->Value->LastBall()) return ball;
    return nullptr;
}

int WLevelPath::GetPositionOfLastBallInPath() const {
    const WBall* ball = GetLastBallInPath();
    return ball ? ball->positionInPath : 0;
}

void WLevelPath::MoveAllBalls() {
    if (chainOfAllBalls) chainOfAllBalls->MoveAllBalls();
}

void WLevelPath::OpenHole() {
    const int n = StepCount();
    const int last = GetPositionOfLastBall();
    // With no front ball the distance is n + 1, farther than any step.
    distanceToHole = last < 0 ? static_cast<float>(n + 1) : static_cast<float>(n - last);
    const int f = GetPositionOfLastBallInPath();
    float h = 0;
    // Opens over the last tenth of the path. With n = 1000, a front ball at 900 leaves it at 0,
    // 950 gives |1 - 10 * 50 / 1000| = 0.5, and 1000 gives 1.
    if (n > 0 && static_cast<float>(f) > 0.9f * static_cast<float>(n))
        h = std::abs(1.0f - 10.0f * distanceToHole / static_cast<float>(n));
    holeOpened = h;
    if (holeAnimator) holeAnimator->SetFloat("HoleOpened", h);
}
