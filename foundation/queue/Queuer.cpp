#include "foundation/queue/Queuer.h"

#include "foundation/queue/TaskLink.h"

namespace Tansy::QueuerSystem {


void Queuer::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    if (!IsInstance()) return;  // a later copy, going away
    DeferredQueueLink::Set(this);
}

void Queuer::OnEnable() {
    if (!IsInstance()) return;
    sceneLoaded_ = SceneController::OnSceneLoadAnimationCompleted.Connect(
        [this](SceneController::SceneName scene) { CheckExecution(scene); });
    taskFinished_ = TaskLink::OnTaskFinished.Connect([this](int id) { ExecuteAll(id); });
}

void Queuer::OnDisable() {
    sceneLoaded_.Disconnect();
    taskFinished_.Disconnect();
}

void Queuer::OnDestroy() {
    DeferredQueueLink::Unset(this);
    MonoBehaviourSingletonPersistent::OnDestroy();
}

void Queuer::SaveQueue() { QueuerSave::Instance().Save(true); }

void Queuer::Add(std::shared_ptr<Queued> action) {
    if (!action) return;
    Queue().Add(std::move(action), true);
    SaveQueue();
}

void Queuer::AddAsFirst(std::shared_ptr<Queued> action) {
    if (!action) return;
    Queue().Add(std::move(action), false);
    SaveQueue();
}

void Queuer::Insert(std::shared_ptr<Queued> action, int priority) {
    if (!action) return;
    Queue().Insert(std::move(action), priority);
    SaveQueue();
}

void Queuer::Remove(const std::shared_ptr<Queued>& action) {
    Queue().Remove(action);
    SaveQueue();
}

bool Queuer::QueueEmpty() { return Queue().size() == 0; }

void Queuer::Clear() {
    std::erase_if(Queue().buffer, [](const auto& entry) { return !entry.value || !entry.value->KeptWhenMapLeft(); });
}

void Queuer::ExecuteAll() {
    if (IsExecuting()) return;
    executeCoroutine = StartRoutine(ExecuteCoroutine());
    // A routine that found the queue empty has already ended.
    if (!engine::Routines::IsRunning(executeCoroutine)) executeCoroutine = {};
}

void Queuer::ExecuteAll(int /*finishedTaskID*/) { ExecuteAll(); }

void Queuer::CheckExecution(SceneController::SceneName loadedSceneName) {
    if (loadedSceneName == SceneController::SceneName::SceneMap) ExecuteAll();
}

engine::Routine Queuer::ExecuteCoroutine() {
    while (!QueueEmpty()) {
        // Held here, so an item cleared from the queue while it runs stays alive until it reports.
        std::shared_ptr<Queued> item = Queue().Peek();
        item->Execute();
        while (!item->finished && item->isExecuting) co_await engine::Wait::NextFrame();
        if (item->Released()) {
            // Its work was thrown away unshown: it keeps its place and runs again with the next run.
            engine::Log::Info("Queuer: a queued item was released unfinished; the queue waits for its next run");
            break;
        }
        Queue().Remove(item);
        SaveQueue();
    }
    executeCoroutine = {};
}

}  // namespace Tansy::QueuerSystem
