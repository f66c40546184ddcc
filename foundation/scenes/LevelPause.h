#pragma once
// The global pause flag of a level in play. Popups and tutorials of the foundation set it, so it lives
// here, below the chain engine, which reads it as WMain::isGamePaused.

namespace Tansy {

struct LevelPause {
    static inline bool isGamePaused = false;
};

}  // namespace Tansy
