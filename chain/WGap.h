#pragma once
// The gaps between neighbouring chains at the moment a shot reaches a chain, cut into chords of at most
// gapStep path steps, and the test whether the shot's line went through one of them when it made a
// match. The bonus found goes to the HUD's score label.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class WGap {
public:
    struct GapData {
        engine::Vector2 left;
        engine::Vector2 right;
        int distance = 0;  // the whole gap's size in path steps
    };

    static constexpr int gapStep = 3000;
    static inline std::unique_ptr<std::vector<GapData>> listOfGaps;

    static void PopupateGaps();
    static void CheckGapNew(engine::Vector3 flyingBallPosition, engine::Vector3 shooterballPosition);
    static void ClearGaps();
    // The table key of a gap size: the free space in ball lengths, 1.5 or a whole number up to 10.
    static float round_gap_size(float x);
    static std::string GapKey(float roundedSize);
};
