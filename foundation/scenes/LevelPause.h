#pragma once
// The global pause flag of a level in play. Popups and tutorials of the foundation set it, so it lives
// here, below the chain engine, which reads it as WMain::isGamePaused.
//
// Many things pause a level: popups, tutorials, the small settings menu, and the effects of special shots.
// Popups and tutorials stack, so they pause through Hold and Release: the flag stays set while any of
// them is still open, whatever order they close in. The short effect pauses of the chain engine and the
// shooter still write the flag itself; a Release, or the level's reset, puts it back in line with the
// owners that are left.

#include <algorithm>
#include <vector>

namespace Tansy {

struct LevelPause {
    static inline bool isGamePaused = false;

    // The owner (a popup, a tutorial, a menu) pauses the level until it releases it; holding twice is
    // holding once.
    static void Hold(const void* owner) {
        if (std::find(owners_.begin(), owners_.end(), owner) == owners_.end()) owners_.push_back(owner);
        isGamePaused = true;
    }
    // The level resumes only when no owner is left. Releasing an owner that holds nothing changes the flag
    // only when no one else holds it.
    static void Release(const void* owner) {
        owners_.erase(std::remove(owners_.begin(), owners_.end(), owner), owners_.end());
        isGamePaused = !owners_.empty();
    }
    static bool IsHeldBy(const void* owner) {
        return std::find(owners_.begin(), owners_.end(), owner) != owners_.end();
    }
    static int HolderCount() { return static_cast<int>(owners_.size()); }
    // A new level starts unpaused with no owner (the level scene's reset point and tests).
    static void Reset() {
        owners_.clear();
        isGamePaused = false;
    }

private:
    static inline std::vector<const void*> owners_;
};

}  // namespace Tansy
