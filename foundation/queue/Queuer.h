#pragma once
// The deferred queue of popups, tutorials and task starts. Code anywhere puts items in (they are saved at
// once); on the map the queue runs them one at a time, in priority order, moving on only when the running
// item reports finished. It runs when the map's load animation has completed and whenever a story task
// finishes.

#include <memory>

#include "engine/Engine.h"
#include "foundation/records/Queued.h"
#include "foundation/records/QueuerSave.h"
#include "foundation/scenes/DeferredQueueLink.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

namespace Tansy::QueuerSystem {

class Queuer : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<Queuer>, public IDeferredQueue {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The queue lives in its save record, so items can be added before the queue object exists (a level
    // started straight from the command line) and after it has gone.
    static void Add(std::shared_ptr<Queued> action);
    static void AddAsFirst(std::shared_ptr<Queued> action);
    static void Insert(std::shared_ptr<Queued> action, int priority);
    static void Remove(const std::shared_ptr<Queued>& action);
    static bool QueueEmpty();
    static PriorityQueue<std::shared_ptr<Queued>>& Queue() { return QueuerSave::Instance().queuedActions; }

    // Empties the queue without saving (the scene controller, when the map is left); items that are kept
    // when the map is left (tutorials) stay, in their order.
    void Clear() override;

    void ExecuteAll();
    void ExecuteAll(int finishedTaskID);
    void CheckExecution(SceneController::SceneName loadedSceneName);
    bool IsExecuting() const { return engine::Routines::IsRunning(executeCoroutine); }

private:
    static void SaveQueue();
    engine::Routine ExecuteCoroutine();

    engine::RoutineHandle executeCoroutine;
    engine::Connection sceneLoaded_;
    engine::Connection taskFinished_;
};

}  // namespace Tansy::QueuerSystem
