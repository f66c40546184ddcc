#pragma once
// The map's links to parts that stand beside or above the home world: the story's task system, the
// map camera, the characters and a character's idle behaviour. Each registers itself; the map asks
// through here and does without when nothing is registered (no task is ever in progress, nobody walks,
// and the camera starts on the scene's own start point).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/records/CharactersSave.h"

namespace Tansy {

// The story's task system, for the map's start-up and for whoever holds back while a task plays.
class IMapTaskSystem {
public:
    virtual ~IMapTaskSystem() = default;
    // Loads the saved day and starts what must start, unless a task is running.
    virtual void Begin() = 0;
    virtual bool TaskInProgress() const = 0;
    // Some active task waits on the tablet with a card the player has not seen (the HUD's new-task mark).
    virtual bool NewTasksAvailable() const { return false; }
    // Aborts the running subtask without completing it (the player backed out of a furniture choice).
    virtual void CancelCurrentTask() {}
    // A day of the story is loaded (none when the story has no day left, or none ships).
    virtual bool HasDay() const { return false; }
};

// The map camera's start-up placement.
class IMapCamera {
public:
    virtual ~IMapCamera() = default;
    // Centres the camera on the main character (who is placed before this is called).
    virtual void SetCameraPosOnSceneLoad() = 0;
    // Keeps the camera on a walking character (a story walk with its camera flag), or stops following
    // it (null). A camera without following ignores it.
    virtual void Follow(engine::Transform* /*target*/) {}
};

// The map's cast, for the camera's start placement, a furniture transition's closing jump and the HUD's
// save before a level.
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

// What a character does on its own between story tasks (walk to a piece and comment on it).
class ICharacterIdleAction {
public:
    virtual ~ICharacterIdleAction() = default;
    virtual void Start() = 0;
    virtual void UpdateAction() = 0;
    virtual void Cancel() = 0;
};

// Builds idle actions from the story's actions (the story registers it); without it characters have no
// idle behaviour.
class ICharacterIdleActions {
public:
    virtual ~ICharacterIdleActions() = default;
    // A walk of the character to the point, then each line said in a bubble on the map, in order.
    virtual std::shared_ptr<ICharacterIdleAction> CommentWalk(CharacterType character, engine::Vector2 point,
                                                              const std::vector<std::string>& lines,
                                                              float secondsPerLine) = 0;
};

class CharacterIdleActionsLink {
public:
    static void Set(ICharacterIdleActions* builder) { builder_ = builder; }
    static ICharacterIdleActions* Get() { return builder_; }

private:
    static inline ICharacterIdleActions* builder_ = nullptr;
};

class MapTaskLink {
public:
    // The task system must live for the whole run: a task's scene-load action leaves the map while the
    // task runs and finishes it afterwards. An owner still in a scene is moved out of it here.
    static void Set(IMapTaskSystem* system, engine::Component* owner) {
        system_ = system;
        if (owner && owner->gameObject()->scene() != &engine::World::PersistentScene()) {
            engine::Log::Warning("MapTaskLink: the task system {} was in a scene; it now outlives scene changes",
                                 owner->name());
            engine::DontDestroyOnLoad(owner->transform()->root()->gameObject());
        }
    }
    static void Unset(IMapTaskSystem* system) {
        if (system_ == system) system_ = nullptr;
    }
    static IMapTaskSystem* Get() { return system_; }
    static bool TaskInProgress() { return system_ && system_->TaskInProgress(); }
    static bool NewTasksAvailable() { return system_ && system_->NewTasksAvailable(); }

private:
    static inline IMapTaskSystem* system_ = nullptr;
};

class MapCameraLink {
public:
    static void Set(IMapCamera* camera) { camera_ = camera; }
    static void Unset(IMapCamera* camera) {
        if (camera_ == camera) camera_ = nullptr;
    }
    static IMapCamera* Get() { return camera_; }

private:
    static inline IMapCamera* camera_ = nullptr;
};

class MapCharactersLink {
public:
    static void Set(IMapCharacters* characters) { characters_ = characters; }
    static void Unset(IMapCharacters* characters) {
        if (characters_ == characters) characters_ = nullptr;
    }
    static IMapCharacters* Get() { return characters_; }

private:
    static inline IMapCharacters* characters_ = nullptr;
};

}  // namespace Tansy
