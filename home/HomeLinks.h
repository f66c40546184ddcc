#pragma once
// What the map asks of the characters and of the story, which stand on the map. Each registers itself
// when it wakes and leaves when it goes; while one is missing the map runs without it: no task is ever
// in progress, nobody walks, and the camera starts on the scene's own start point.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Tansy {

class IMapCharacters {
public:
    virtual ~IMapCharacters() = default;
    // Places the characters from their save record (the first step of the map's start).
    virtual void Begin() = 0;
    // Where the main character stands, made if she does not exist yet.
    virtual std::optional<engine::Vector2> MainCharacterPosition() = 0;
    // Writes the characters' state (before a level is started from the map).
    virtual void SaveCharactersData() = 0;
    // Plays a state on the main character; returns its clip's length in seconds (0 without one).
    virtual float PlayMainCharacterAnimation(const std::string& state) = 0;
};

class IMapStory {
public:
    virtual ~IMapStory() = default;
    // Loads the saved day and sets up its tasks (the last step of the map's start).
    virtual void Begin() = 0;
    virtual bool TaskInProgress() const = 0;
    virtual bool NewTasksAvailable() const = 0;
};

class HomeLinks {
public:
    static void SetCharacters(IMapCharacters* c) { characters_ = c; }
    static void UnsetCharacters(IMapCharacters* c) {
        if (characters_ == c) characters_ = nullptr;
    }
    static IMapCharacters* Characters() { return characters_; }

    static void SetStory(IMapStory* s) { story_ = s; }
    static void UnsetStory(IMapStory* s) {
        if (story_ == s) story_ = nullptr;
    }
    static IMapStory* Story() { return story_; }

    static bool TaskInProgress() { return story_ && story_->TaskInProgress(); }
    static bool NewTasksAvailable() { return story_ && story_->NewTasksAvailable(); }

private:
    static inline IMapCharacters* characters_ = nullptr;
    static inline IMapStory* story_ = nullptr;
};

}  // namespace Tansy
