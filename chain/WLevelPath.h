#pragma once
// One path of a level: its samples, its chains and the feed that puts new balls at its start, choosing
// their kinds from the level's predefined first balls, the balls that rolled back out of the start, or
// a random rule that reproduces the level's sample of colour-run lengths. Each frame it opens the hole
// as the front ball comes near.

#include <array>
#include <memory>
#include <algorithm>
#include <random>
#include <stack>
#include <vector>

#include "chain/WBallType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"

class WBall;
class WChainOfChains;

class WLevelPath : public engine::Component {
public:
    using Sample = std::array<float, 3>;  // world x, world y, heading in degrees

    bool hasStoppedInsertingBalls = false;
    // The drawing, made by the path loader: start tunnel, patterned line, and the bridge and tunnel
    // templates of the path template with the rim sprite of bridges and tunnel.
    engine::Ref<engine::LineRenderer> pathStartMask, pathPatternLine, pathMask, pathHole;
    engine::Sprite holeRim;
    std::vector<engine::Ref<engine::LineRenderer>> pathCrossesChunks;
    // Each bridge's deck (the over-pass's track across the tunnel roof) and its shadow, children of
    // their bridge; they fade with the line.
    std::vector<engine::Ref<engine::LineRenderer>> pathCrossesDecks;
    std::vector<float> remappedCrossValues;
    std::shared_ptr<WChainOfChains> chainOfAllBalls;
    // The hole's animator (from the path template, when it has one), driven by "HoleOpened".
    engine::Ref<engine::Animator> holeAnimator;
    // The hole's "HoleOpened" parameter: 0 closed, 1 open.
    float holeOpened = 0;
    float distanceToHole = 0;
    float hidePathSpeed = 1;
    int indexOfLastDestroyedBall = 0;
    int currentStateBallInserting = 0;
    WBallType lastInsertedBallType = WBallType::any;
    int lastInsertedBallTypeIndex = 0;
    std::vector<int> pathCrosses;
    std::vector<int> pathCrossesBackward;
    std::vector<Sample> pathCordinatesArray;
    // The balls pushed back out of the start, the last one out on top. They are back in their pool (and
    // may be taken again) by the time the feed reads them, so what they were is kept, not the ball.
    struct ReversedBall {
        WBallType type = WBallType::any;
        int savedCrackableCounter = 0;
    };
    std::stack<ReversedBall, std::vector<ReversedBall>> reversedBalls;
    std::vector<WBallType> predefinedFirstEnteringBallsForThisLevel;
    std::mt19937 rand;
    float fadeValue = 0;

    static inline engine::Event<WBall*> OnBallAdded;
    static inline engine::Event<> OnStoppedInsertingBalls;
    static inline bool hasReversedBalls = false;
    static inline bool createdBallIsPredefined = false;

    WLevelPath();

    template <class V>
    void Fields(V& v) {
        v("hidePathSpeed", hidePathSpeed);
        v("pathPatternLine", pathPatternLine);
        v("pathMask", pathMask);
        v("pathHole", pathHole);
        v("holeRim", holeRim);
        v("holeAnimator", holeAnimator);
    }

    int StepCount() const { return static_cast<int>(pathCordinatesArray.size()); }
    // The step, held within the path's samples.
    int ClampStep(int step) const { return std::clamp(step, 0, std::max(0, StepCount() - 1)); }
    // The sample at a step (which must be on the path), in world units.
    engine::Vector2 PointAtStep(int step) const {
        const auto& s = pathCordinatesArray[static_cast<size_t>(step)];
        return {s[0], s[1]};
    }

    void Awake() override;
    void LateUpdate() override;

    void ControlInsertingBalls(bool firstPass);
    int GetPositionOfBallToInsert() const;
    void CreateNewBallInPath(int positionOfNextBall);
    WBallType GetNextBallType();
    static bool SpecialBallInCurrentLevel(WBallType ballType);
    static void FixBallTypesInShooter();
    int GetPositionOfLastBall() const;
    WBall* GetLastBallInPath() const;
    int GetPositionOfLastBallInPath() const;
    void MoveAllBalls();
    void OpenHole();
    void ResetSpecialBallsTimers();
    // The fade-out of the path after a won level (WMainBonus.cpp).
    engine::Routine HidePathCoroutine();
};
