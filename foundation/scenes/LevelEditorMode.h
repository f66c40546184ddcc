#pragma once
// Whether this run started in the designers' level editor. Set when the editor scene wakes and kept to
// the end of the run: the level scene then returns to the editor instead of the map and skips the
// recipe unlock of a won level. The flag lives here so the level flow can read it without the tools.

namespace Tansy {

struct LevelEditorMode {
    static inline bool active = false;
    static constexpr const char* editorScene = "SceneLevelEditor";
};

}  // namespace Tansy
