#pragma once
// Colour-swapping balls: marked chain balls flip to their partner colour (red and blue, green and purple,
// yellow and orange, and the same pairs of the firefly and power-up colours) at random moments. The level
// arms the timer at its start, but the feed never marks a ball and nothing runs the swap in the game's
// flow; the family is complete for a flow that would.

#include <map>

#include "chain/WBallType.h"
#include "engine/core/GameObject.h"
#include "shooter/SpecialPieceRules.h"

class WBall;

class WSwapColor {
public:
    static inline SpecialPieceRules::Generator randomGenerator;
    static inline float nextTime = 0;
    static const std::map<WBallType, WBallType>& swapMatrix();

    static void ResetLevel();
    static bool IsSwapColorLevel();
    static void InitSwapColor();
    static bool SetSwapThisNewBall(WBall& ball);
    // The timed swap of every marked ball of every path.
    static void SwapColor();
    static bool SwapColor(const WBall& ball);
};

// The overlay of a swap ball; its "SwapBall" clip changes the ball's colour halfway through.
class WSwapColorFromAnimation : public engine::Component {
public:
    engine::Ref<WBall> ball;
    void SwapColorFromAnim();
    void PlaySwapBall();
    void LateUpdate() override;

private:
    engine::Routine SwapBall();
};
