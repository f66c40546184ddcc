#pragma once
// The link to the map scene's HUD while it stands. The HUD registers itself when it wakes and leaves
// when it goes; code that changed the player record refreshes the HUD through here, and reward flights
// land on its counters. Outside the map there is no HUD, so nothing is refreshed and nothing is made.

namespace engine {
class Text;
}
class ButtonVisibility;

namespace Tansy {

class IMapHud {
public:
    virtual ~IMapHud() = default;
    // Rewrites lives, coins, stars and the level number from the player record.
    virtual void UpdateCollectables() = 0;
    // The top bar's counters and the level number; any may be null.
    virtual engine::Text* GoldText() const = 0;
    virtual engine::Text* LivesText() const = 0;
    virtual engine::Text* StarsText() const = 0;
    virtual engine::Text* CurrentLevelNumberText() const = 0;
    // Shows or hides the mark on the cookbook button (a cake is baked, a recipe or collection is new).
    virtual void SetCookbookBadge(bool shown) = 0;
    // Lifts the play button above the popups and puts it back; null when the HUD has none.
    virtual ButtonVisibility* PlayButtonVisibility() const = 0;
};

class MapHudLink {
public:
    static void Set(IMapHud* hud) { hud_ = hud; }
    static void Unset(IMapHud* hud) {
        if (hud_ == hud) hud_ = nullptr;
    }
    static IMapHud* Get() { return hud_; }
    // Refreshes the HUD's counters when the map's HUD stands.
    static void UpdateCollectables() {
        if (hud_) hud_->UpdateCollectables();
    }

private:
    static inline IMapHud* hud_ = nullptr;
};

}  // namespace Tansy
