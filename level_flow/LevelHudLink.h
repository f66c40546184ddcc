#pragma once
// What the level's popups need of the game scene HUD: its requirement pictures and its star counter. The
// HUD registers itself when it is enabled; while none is there the popups keep their own pictures.

#include "chain/WBallType.h"
#include "engine/render/Sprite.h"

namespace Tansy::LevelFlow {

class ILevelHudView {
public:
    virtual ~ILevelHudView() = default;
    virtual engine::Sprite RequirementIconSprite(WBallType type) const = 0;
    virtual void SetStarsText(int stars) = 0;
};

class LevelHudLink {
public:
    static ILevelHudView* Get() { return hud_; }
    static void Set(ILevelHudView* hud) { hud_ = hud; }
    static void Unset(ILevelHudView* hud) {
        if (hud_ == hud) hud_ = nullptr;
    }

private:
    static inline ILevelHudView* hud_ = nullptr;
};

}  // namespace Tansy::LevelFlow
