#pragma once
// The colour the shooter shows for a ball kind (aim line, trail): the kind's plain colour, white for
// kinds without one.

#include "chain/WBall.h"
#include "engine/core/Math.h"

class WBallLooks {
public:
    static engine::Color GetColorByBallType(WBallType type) {
        switch (WBall::UnspecialType(ToInt(type))) {
            case 1: return engine::Color::FromRGBA8(235, 64, 52);
            case 2: return engine::Color::FromRGBA8(52, 120, 235);
            case 3: return engine::Color::FromRGBA8(76, 190, 70);
            case 4: return engine::Color::FromRGBA8(250, 215, 60);
            case 5: return engine::Color::FromRGBA8(160, 80, 210);
            case 6: return engine::Color::FromRGBA8(250, 150, 40);
            default: return engine::Color::white();
        }
    }
};
