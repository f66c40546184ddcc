// The end-of-level bonus of a won level: coins for how far the chains were from the holes, then the
// curve-clear sequence (hide the game UI, pop the remaining balls in order, coins along the paths, the
// paths fade, the shooter's closing animation, the level-complete popup).

#include "chain/GameData.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

using Tansy::Data::GameData;

namespace {
// The front-most ball's step, or -1 on an empty path.
int FrontStep(const WLevelPath& path) {
    // The last chain is the one furthest along the path, so the walk starts there. A chain without
    // balls yields no last ball and the search falls back to the one behind it.
    auto coc = path.chainOfAllBalls;
    if (!coc) return -1;
    for (auto* n = coc->LastRaw(); n; n = n->PreviousRaw())
        if (WBall* b = n->Value->LastBall()) return b->positionInPath;
    return -1;
}
}  // namespace

// Each path is cut into five equal stretches, and the stretch holding its front ball decides how
// many partitions it earns: five in the first, one in the last, none at or past the end. If the
// maximum were 20, two paths would get 20 / 10 = 2 coins per partition. A front ball at step 250
// of 1000 misses the first limit (200) but is under the second (400), so it earns 2 * 4 = 8 coins,
// spaced (1000 - 250) / 8 = 93 steps apart.
int WMain::CalculateBonusGold() {
    const auto paths = LevelPaths();
    const int count = static_cast<int>(paths.size());
    levelBonus = 0;
    coinStep.assign(paths.size(), 0);
    lastBalls.assign(paths.size(), 0);
    bonusCoinsPerPartition = count > 0 ? WGameSettings::maximumNumberOfBonusCoins / (count * 5) : 0;
    int total = 0;
    for (int i = 0; i < count; ++i) {
        const WLevelPath& path = *paths[static_cast<size_t>(i)];
        const int n = path.StepCount();
        int pos = FrontStep(path);
        // With no ball left on the path, the place of the last destroyed ball stands in for the
        // front.
        if (pos < 0) pos = path.indexOfLastDestroyedBall + coinStepDefault;
        lastDestroyedBallPositionInPath = pos;
        // Kept per path because the coin sequence runs after the balls have been popped and can't
        // measure the front again.
        lastBalls[static_cast<size_t>(i)] = pos;
        for (int j = 0; j < 5; ++j) {
            if (static_cast<double>(pos) < static_cast<double>(n) / 5.0 * (j + 1)) {
                const int bonus = bonusCoinsPerPartition * (5 - j);
                // With five or more paths a path's share rounds down to no coins, and no coin spacing.
                if (bonus > 0) coinStep[static_cast<size_t>(i)] = (n - pos) / bonus;
                total += bonus;
                break;
            }
        }
    }
    // The cap applies to the sum over all paths. The spacing in coinStep was worked out from the
    // uncapped shares and isn't adjusted.
    levelBonus = std::min(total, maxBonusCoins);
    return levelBonus;
}

void WMain::StartCurveClearBonus() {
    // Stopping an earlier run first keeps two bonus sequences from running side by side.
    StopRoutine(endLevelBonusCoroutine);
    endLevelBonusCoroutine = StartRoutine(CurveClearBonusCoroutine());
}

// Collects every ball of every chain, path by path, with no test for visibility. The pointers are
// raw, so a caller that waits between uses must hold them as Refs, as PopAllBallsInOrder does.
std::vector<WBall*> WMain::GetAllBallsOnScreen() const {
    std::vector<WBall*> out;
    for (WLevelPath* path : LevelPaths())
        if (auto coc = path->chainOfAllBalls)
            for (WBall* b : coc->GetAllBalls()) out.push_back(b);
    return out;
}

// CalculateBonusGold must have run before this, since levelBonus, lastBalls and coinStep are only
// read here.
engine::Routine WMain::CurveClearBonusCoroutine() {
    auto* hud = WChainEffects::BonusHud();
    if (hud) {
        hud->PlayHideGameUI(GameData::CurrentLevelType() == LevelType::COLLECT);
        hud->ShowSkipButton(false, [this] { SkipBonusPart(); });
    }
    // A shot still in flight belongs to no chain, so PopAllBallsInOrder would not find it; it is
    // put away separately.
    if (WBall* shot = shooterFlyingBall.Get()) {
        if (WBallPool::HasInstanceShooter())
            WBallPool::InstanceShooter().Add(shot);
        else
            shot->gameObject()->SetActive(false);
    }
    co_await PopAllBallsInOrder();
    // The HUD is fetched again because it may have gone while the balls were popping.
    if ((hud = WChainEffects::BonusHud())) {
        hud->ShowSkipButton(true, [this] { SkipBonusPart(); });
        hud->ShowGoldCounter();
    }
    const auto paths = LevelPaths();
    const int count = static_cast<int>(paths.size());
    // The total is split evenly, whatever each path earned, and the remainder is dropped. A
    // levelBonus of 17 on two paths gives k = 8 labels per path, 0.0625 seconds apart, so a path
    // takes about half a second whatever its count.
    const int k = count > 0 ? levelBonus / count : 0;
    // No coins on any path (five or more paths): nothing to space out.
    const float interval = k > 0 ? 0.5f / static_cast<float>(k) : 0.0f;
    for (int i = 0; i < count && i < static_cast<int>(lastBalls.size()); ++i) {
        // Paths are looked up again after every wait: the scene may have been left meanwhile.
        int pos = lastBalls[static_cast<size_t>(i)];
        for (int c = 0; c < k; ++c) {
            auto now = LevelPaths();
            if (static_cast<size_t>(i) >= now.size()) break;
            WLevelPath* path = now[static_cast<size_t>(i)];
            // Ends this path's labels once the next one would lie beyond its last step; the loop
            // then goes on with the next path.
            if (pos >= path->StepCount() || pos < 0) break;
            const auto& s = path->pathCordinatesArray[static_cast<size_t>(pos)];
            engine::Vector3 screen(s[0], s[1], -1);
            if (engine::Camera* cam = engine::Camera::main()) screen = cam->WorldToScreenPoint({s[0], s[1], -1});
            if (auto* h = WChainEffects::BonusHud()) h->CreateBonusText(screen, bonusCoinsPerPartition);
            pos += coinStep[static_cast<size_t>(i)];
            co_await engine::Wait::Seconds(interval);
        }
    }
    // Started as a routine of its own and not stored in endLevelBonusCoroutine, so stopping the
    // bonus doesn't stop the closing sequence.
    StartRoutine(EndLevelAnimationSequence());
}

void WMain::SkipBonusPart() {
    // The bonus routine has to stop first, or it would reach its own end and start the closing
    // sequence a second time. levelBonus is untouched, so the popup still shows the full amount.
    StopRoutine(endLevelBonusCoroutine);
    if (auto* hud = WChainEffects::BonusHud()) {
        hud->DestroyBonusLabels();
        hud->SetGoldText(hud->GoldAmount() - 50);
        hud->ShowSkipButton(false, {});
    }
    StartRoutine(EndLevelAnimationSequence());
}

engine::Routine WMain::PopAllBallsInOrder() {
    // The list is fixed before the first wait, so changes to the chains can't upset the loop, and
    // a ball destroyed meanwhile simply reads as null. At 0.014 seconds each, 100 balls take at
    // least about 1.4 seconds.
    std::vector<engine::Ref<WBall>> balls;
    for (WBall* b : GetAllBallsOnScreen()) balls.emplace_back(b);
    for (auto& ref : balls) {
        co_await engine::Wait::Seconds(0.014f);
        WBall* ball = ref.Get();
        if (!ball) continue;
        if (auto* fx = WChainEffects::Effects()) fx->PlayPopEffect(ball->Position(), ball->type);
        // The pools are dropped once the level's last ball has gone; a ball left over is only hidden.
        if (WBallPool::HasInstancePath())
            WBallPool::InstancePath().Add(ball);
        else
            ball->gameObject()->SetActive(false);
    }
}

engine::Routine WMain::EndLevelAnimationSequence() {
    // The fades run side by side and aren't awaited; only the shooter's clip delays the popup.
    for (WLevelPath* path : LevelPaths()) path->StartRoutine(path->HidePathCoroutine());
    if (auto* hud = WChainEffects::BonusHud()) hud->ShowSkipButton(false, {});
    const float wait = WLevelServices::Shooter() ? WLevelServices::Shooter()->PlayLevelEndClip() : 0;
    if (wait > 0) co_await engine::Wait::Seconds(wait);
    engine::Vector3 shooterPosition{};
    // Looked up again after the wait. Without a shooter the popup is placed over the zero point.
    if (auto* shooter = WLevelServices::Shooter()) {
        shooter->ClearShooterArea();
        shooterPosition = shooter->Position();
    }
    if (auto* popups = WChainEffects::Popups())
        popups->ShowPopupOver("PopupLevelComplete", shooterPosition, levelBonus);
    else
        engine::Log::Error("Popup is null: Prefabs/Popups/PopupLevelComplete");
}

// hidePathSpeed is a duration in seconds: at 2, the fade stands at 0.25 after half a second. A
// bridge is hidden in a frame where its value lies between fade - 0.022 and fade + 0.001, here
// 0.228 to 0.251, so the fade must advance by less than that width per frame to meet every bridge.
engine::Routine WLevelPath::HidePathCoroutine() {
    float elapsed = 0;
    fadeValue = 0;
    if (pathStartMask) pathStartMask->gameObject()->SetActive(false);
    while (elapsed <= hidePathSpeed) {
        fadeValue = hidePathSpeed > 0 ? elapsed / hidePathSpeed : 1.0f;
        if (pathPatternLine) pathPatternLine->material().SetFloat("_cutout", fadeValue);
        for (auto& deck : pathCrossesDecks)
            if (deck) deck->material().SetFloat("_cutout", fadeValue);
        // The bridges go as the cut passes them.
        for (size_t i = 0; i < pathCrossesChunks.size() && i < remappedCrossValues.size(); ++i)
            if (remappedCrossValues[i] > fadeValue - 0.022f && remappedCrossValues[i] < fadeValue + 0.001f)
                if (auto& bridge = pathCrossesChunks[i]) bridge->gameObject()->SetActive(false);
        elapsed += engine::Time::deltaTime;
        co_await engine::Wait::NextFrame();
    }
    // The loop's last frame usually falls short of the full fade, so the end value is set
    // outright.
    fadeValue = 1;
    if (pathPatternLine) pathPatternLine->SetEnabled(false);
    if (auto* anim = GetComponent<engine::Animation>()) anim->Play("HidePathAnimation");
}
