#pragma once
// PROVISIONAL: the level's paths, until the path loader lands.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class WLevelPath;

namespace Tansy::LevelInit {

class PathLoader : public engine::Component {
public:
    static PathLoader* Instance() {
        if (!instance_) instance_ = engine::FindObjectOfType<PathLoader>(true);
        return instance_.Get();
    }
    void Awake() override { instance_ = this; }
    std::vector<engine::Ref<WLevelPath>> LevelPaths;
    static inline engine::Event<> OnPathLoaded;

private:
    static inline engine::Ref<PathLoader> instance_;
};

}  // namespace Tansy::LevelInit
