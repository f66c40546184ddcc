#pragma once
// The level scene's gameplay tutorials: when the scene wakes it reads the step file of every gameplay
// tutorial and adds, to its own object, one component of the file's kind for each tutorial of the level
// being played. A broken file is logged and left out; the level plays on without it.

#include <vector>

#include "engine/Engine.h"

namespace Tansy::Tutorials {

class GameplayTutorial;

class GameplayTutorials : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    // Adds the tutorials of this level (the current level's number); also for tests.
    std::vector<GameplayTutorial*> AddTutorialsOfLevel(int levelIndex);
};

}  // namespace Tansy::Tutorials
