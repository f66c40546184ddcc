#pragma once
// The map's links to parts that stand beside or above the home world: the story's task system, the
// map camera and a character's idle behaviour. Each registers itself; the map asks through here and
// does without when nothing is registered.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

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

// What a character does on its own between story tasks (walk to a piece and comment on it).
class ICharacterIdleAction {
public:
    virtual ~ICharacterIdleAction() = default;
    virtual void UpdateAction() = 0;
    virtual void Cancel() = 0;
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

}  // namespace Tansy
