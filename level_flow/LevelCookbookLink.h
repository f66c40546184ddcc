#pragma once
// What a won level hands to the cookbook, and what the level complete popup shows of it. The cookbook's
// controller registers itself here when it starts; while none is registered a won level hands nothing
// over and the popup shows no cookbook line.

#include <string>

namespace Tansy::LevelFlow {

class ILevelCookbook {
public:
    virtual ~ILevelCookbook() = default;
    // The win's three cookbook steps, in order: the level's ingredients go to the active recipes (place
    // "WEndLevel.OnWin"), the level's recipe unlocks, and the cookbook's popup is queued for the map.
    virtual void OnLevelWon() = 0;
    // The progress bar's fill (0 to 1) towards the next recipe after this many completed levels.
    virtual float RecipeProgress(int completedLevels) const = 0;
    // The completed-level count at which the next recipe unlocks, or -1 when none lies ahead.
    virtual int NextRecipeMoment(int completedLevels) const = 0;
    // The picture of the recipe that unlocks at this count; empty when there is none or it could not be
    // found (the popup then shows its line without a picture).
    virtual std::string RecipeImage(int completedLevels) const = 0;
};

class LevelCookbookLink {
public:
    static ILevelCookbook* Get() { return cookbook_; }
    static void Set(ILevelCookbook* cookbook) { cookbook_ = cookbook; }
    static void Unset(ILevelCookbook* cookbook) {
        if (cookbook_ == cookbook) cookbook_ = nullptr;
    }

private:
    static inline ILevelCookbook* cookbook_ = nullptr;
};

}  // namespace Tansy::LevelFlow
