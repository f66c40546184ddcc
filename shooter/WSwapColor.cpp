/*
 * Makes marked balls change to a partner colour at timed moments of the level. InitSwapColor draws
 * the first moment, SetSwapThisNewBall marks balls by chance, and SwapColor, once nextTime is
 * reached, starts the animation on each marked ball and sets the next moment. The colour itself
 * changes inside that animation, at its brightest point.
 */
#include "shooter/WSwapColor.h"

#include <algorithm>

#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/PieceArt.h"

using namespace SpecialPieceRules;

// Each pair is entered in both directions, so two swaps bring a ball back to its first type. The
// bases repeat the pairs for other type ranges: base 10 gives 11 and 12, 13 and 15, 14 and 16. The
// map is built once, on first use.
const std::map<WBallType, WBallType>& WSwapColor::swapMatrix() {
    static const std::map<WBallType, WBallType> matrix = [] {
        std::map<WBallType, WBallType> m;
        const int pairs[3][2] = {{1, 2}, {3, 5}, {4, 6}};
        for (int base : {0, 10, 100, 120, 140, 180})
            for (const auto& p : pairs) {
                m[ToBallType(base + p[0])] = ToBallType(base + p[1]);
                m[ToBallType(base + p[1])] = ToBallType(base + p[0]);
            }
        return m;
    }();
    return matrix;
}

void WSwapColor::ResetLevel() {
    randomGenerator = NewGenerator("swap colour");
    nextTime = 0;
}

bool WSwapColor::IsSwapColorLevel() {
    const WLevel* level = Level();
    return level && level->SwapColorAverageChange != 0 && level->SwapColorBallPercentage != 0;
}

void WSwapColor::InitSwapColor() {
    const WLevel* level = Level();
    // With an average of 10 at level time 0, the first swap falls between 0 and 20.
    nextTime = LevelTime() + U(randomGenerator, 0, 2 * (level ? level->SwapColorAverageChange : 0));
}

bool WSwapColor::SetSwapThisNewBall(WBall& ball) {
    if (ball.isSwapColor) return true;
    const WLevel* level = Level();
    const auto& m = swapMatrix();
    auto it = m.find(ball.type);
    if (!level || ToInt(ball.type) > 200 || it == m.end()) return false;
    // At a percentage of 30, a draw of 0.25 passes and 0.3 doesn't. The draw comes before the
    // colour tests, so moving it would change the sequence of random numbers for later balls.
    if (!(level->SwapColorBallPercentage > 100 * U(randomGenerator, 0, 1))) return false;
    const auto has = [&](WBallType t) {
        return std::find(level->typeOfballs.begin(), level->typeOfballs.end(), t) != level->typeOfballs.end();
    };
    // The partner's basic colour must also belong to the level, or a swap would bring in a colour
    // the level doesn't use.
    if (!has(ball.type) || !has(ToBallType(WBall::UnPowerUpType(ToInt(it->second))))) return false;
    ball.isSwapColor = true;
    return true;
}

void WSwapColor::SwapColor() {
    const WLevel* level = Level();
    if (!level || nextTime > LevelTime()) return;
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        for (WBall* ball : path->chainOfAllBalls->GetAllBalls()) {
            if (!ball->isSwapColor) continue;
            // The overlay is made at the ball's first swap and reused for later ones.
            if (!ball->swapColorRoot) {
                auto* overlay = PieceArt::AddPicture(ball->transform(), "SwapColorRoot", PieceArt::Get("swap"), 13,
                                                     {0, 0, -0.03f});
                overlay->gameObject()->AddComponent<WSwapColorFromAnimation>();
                ball->swapColorRoot = overlay->gameObject();
            }
            if (auto* anim = ball->swapColorRoot->GetComponent<WSwapColorFromAnimation>()) {
                anim->ball = ball;
                anim->PlaySwapBall();
            }
        }
    }
    const float A = level->SwapColorAverageChange;
    // Later levels swap at a fixed interval. Up to the limit the wait is drawn instead: with an
    // average of 10, between 1 and 21.
    if (level->levelIndex > WGameSettings::lastLevelForRandomSwapColor)
        nextTime = LevelTime() + A;
    else
        nextTime = LevelTime() + U(randomGenerator, 1, 2 * A + 1);
}

bool WSwapColor::SwapColor(const WBall& ball) { return ball.isSwapColor; }

void WSwapColorFromAnimation::SwapColorFromAnim() {
    WBall* b = ball.Get();
    if (!b) return;
    const auto& m = WSwapColor::swapMatrix();
    // The type is looked up at the moment of the change, so a ball whose type has since left the
    // matrix keeps it. The texture id must follow the type, or the ball would show its old colour.
    if (auto it = m.find(b->type); it != m.end()) {
        b->type = it->second;
        b->ballTextureId = WBall::GetTextureIDByType(ToInt(b->type));
    }
}

void WSwapColorFromAnimation::PlaySwapBall() { StartRoutine(SwapBall()); }

engine::Routine WSwapColorFromAnimation::SwapBall() {
    auto* r = GetComponent<engine::SpriteRenderer>();
    float t = 0;
    bool swapped = false;
    while (t < 0.6f) {
        if (!swapped && t >= 0.3f) {
            SwapColorFromAnim();
            swapped = true;
        }
        // The overlay fades in and out around 0.3 s: alpha is 0 at the start, 0.5 at 0.15 s, 1 at
        // 0.3 s and 0.5 again at 0.45 s. The colour changes as the overlay peaks.
        if (r) r->color.a = 1 - std::abs(t - 0.3f) / 0.3f;
        co_await engine::Wait::NextFrame();
        t += engine::Time::deltaTime;
    }
    // A long frame can jump past the whole second half, for example from 0.2 s to 0.7 s, and the
    // swap must still happen once. The last alpha set in the loop may be above 0, so it is cleared
    // afterwards.
    if (!swapped) SwapColorFromAnim();
    if (r) r->color.a = 0;
}

// Runs after the frame's updates and resets the rotation, so the overlay doesn't keep a turn from
// the rolling ball.
void WSwapColorFromAnimation::LateUpdate() { transform()->SetRotation(0); }
