/*
 * Keeps a list of started coroutines and resumes them when their waits are over. Start runs a
 * routine up to its first wait; from then on Resume, called with a phase, asks Ready about the
 * waiting tasks and hands the ready ones to RunTask. The awaiters store the innermost suspended
 * frame and its wait in the task, which is how the scheduler knows where to go on. Finished tasks
 * stay in the list, marked done, while anything is being resumed, and Compact removes them
 * afterwards.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

struct RoutineTask {
    uint64_t id = 0;
    const void* owner = nullptr;
    // root is the outermost frame, the one to destroy; leaf is the innermost suspended frame, the
    // one to resume. They are the same until the routine awaits another routine.
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitSpec wait;
    long long waitFrame = 0;      // frame in which the wait started
    long long waitTick = 0;       // fixed tick count when the wait started
    bool running = false;
    bool cancelled = false;
    bool done = false;
};

namespace {
struct Scheduler {
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    uint64_t nextId = 1;
    // A depth, not a flag, because a routine body may call Start: a Resume pass makes it 1, the
    // task it runs 2, and a routine started by that task 3.
    int resuming = 0;
};
Scheduler& S() {
    static Scheduler s;
    return s;
}

void DestroyTask(RoutineTask& t) {
    if (t.root) {
        // The handle is emptied before the destroy, so a second call for this task finds no frame
        // to destroy.
        auto root = std::exchange(t.root, {});
        root.destroy();  // destroys the whole chain: each frame owns its awaited child
    }
    t.done = true;
}

void Compact() {
    auto& s = S();
    if (s.resuming > 0) return;
    std::erase_if(s.tasks, [](const std::unique_ptr<RoutineTask>& t) { return t->done; });
}

void RunTask(RoutineTask& t) {
    t.wait = {};
    t.running = true;
    ++S().resuming;
    t.leaf.resume();
    --S().resuming;
    t.running = false;
    // A routine stopped while its body ran is destroyed only here, once resume() has returned and
    // the frame is suspended.
    if (t.cancelled || t.done) DestroyTask(t);
}

bool Ready(RoutineTask& t, Routines::Phase phase) {
    using K = WaitSpec::Kind;
    switch (t.wait.kind) {
        // A wait begun at tick count 10 is over once the count reaches 11.
        case K::FixedTick: return phase == Routines::Phase::AfterFixedTick && Time::fixedTickCount > t.waitTick;
        // There is no frame check, so a wait begun during Update ends in the same frame.
        case K::EndOfFrame: return phase == Routines::Phase::EndOfFrame;
        case K::NextFrame: return phase == Routines::Phase::AfterUpdate && Time::frameCount > t.waitFrame;
        // The frame check makes even Seconds(0) last until the next frame.
        case K::Seconds:
            return phase == Routines::Phase::AfterUpdate && Time::frameCount > t.waitFrame &&
                   Time::time >= t.wait.amount;
        case K::Realtime:
            return phase == Routines::Phase::AfterUpdate && Time::frameCount > t.waitFrame &&
                   Time::realtimeSinceStartup >= t.wait.amount;
        case K::Until:
            return phase == Routines::Phase::AfterUpdate && Time::frameCount > t.waitFrame && t.wait.predicate &&
                   t.wait.predicate();
        case K::None: return false;
    }
    return false;
}
}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) return p.parent;  // the parent's frame destroys this one after resuming
    if (p.task) p.task->done = true;
    // Nothing is left to run, so control goes back to the resume() call in RunTask.
    return std::noop_coroutine();
}

// Returning the child's handle starts it at once, without a pass through the scheduler. The child
// takes over the parent's task, so a wait inside it suspends the whole chain.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.task = parent.promise().task;
    child.parent = parent;
    if (child.task) child.task->leaf = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->waitFrame = Time::frameCount;
    t->waitTick = Time::fixedTickCount;
    t->wait = std::move(spec);
    // Turns the duration into a deadline: Seconds(0.5) begun at time 12 is due at 12.5.
    if (t->wait.kind == WaitSpec::Kind::Seconds) t->wait.amount += Time::time;
    if (t->wait.kind == WaitSpec::Kind::Realtime) t->wait.amount += Time::realtimeSinceStartup;
}

namespace Wait {
WaitAwaiter Seconds(float seconds) { return {{WaitSpec::Kind::Seconds, seconds, {}}}; }
WaitAwaiter Realtime(float seconds) { return {{WaitSpec::Kind::Realtime, seconds, {}}}; }
WaitAwaiter NextFrame() { return {{WaitSpec::Kind::NextFrame, 0, {}}}; }
WaitAwaiter EndOfFrame() { return {{WaitSpec::Kind::EndOfFrame, 0, {}}}; }
WaitAwaiter FixedTick() { return {{WaitSpec::Kind::FixedTick, 0, {}}}; }
WaitAwaiter Until(std::function<bool()> predicate) { return {{WaitSpec::Kind::Until, 0, std::move(predicate)}}; }
WaitAwaiter While(std::function<bool()> predicate) {
    return {{WaitSpec::Kind::Until, 0, [p = std::move(predicate)] { return !p(); }}};
}
}  // namespace Wait

RoutineHandle Routines::Start(Routine routine, const void* owner) {
    if (!routine.Valid()) return {};
    auto& s = S();
    auto task = std::make_unique<RoutineTask>();
    task->id = s.nextId++;
    task->owner = owner;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    // The reference outlives the move and any growth of the list, since the list holds pointers to
    // the tasks.
    RoutineTask& t = *task;
    s.tasks.push_back(std::move(task));
    RunTask(t);
    if (t.done) {
        Compact();
        return {};
    }
    return {t.id};
}

void Routines::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& t : S().tasks) {
        if (t->id != handle.id || t->done) continue;
        // A running frame can't be destroyed from inside itself, so it is only marked and RunTask
        // does the rest.
        t->cancelled = true;
        if (!t->running) DestroyTask(*t);
    }
    Compact();
}

void Routines::StopAllOwnedBy(const void* owner) {
    if (!owner) return;
    // Index loop: destroying a frame may stop further routines and grow nothing, but stay safe anyway.
    for (size_t i = 0; i < S().tasks.size(); ++i) {
        auto& t = *S().tasks[i];
        if (t.owner != owner || t.done) continue;
        t.cancelled = true;
        if (!t.running) DestroyTask(t);
    }
    Compact();
}

bool Routines::IsRunning(RoutineHandle handle) {
    if (!handle) return false;
    for (auto& t : S().tasks)
        if (t->id == handle.id) return !t->done && !t->cancelled;
    return false;
}

void Routines::Resume(Phase phase) {
    auto& s = S();
    // Holds off Compact for the whole pass, so that the indexes below stay valid.
    ++s.resuming;
    size_t count = s.tasks.size();  // routines started during this pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& t = *s.tasks[i];
        if (t.done || t.cancelled || t.running) continue;
        if (Ready(t, phase)) RunTask(t);
    }
    --s.resuming;
    Compact();
}

size_t Routines::Count() {
    size_t n = 0;
    for (auto& t : S().tasks) n += (!t->done && !t->cancelled) ? 1 : 0;
    return n;
}

void Routines::StopAll() {
    for (size_t i = 0; i < S().tasks.size(); ++i) {
        auto& t = *S().tasks[i];
        t.cancelled = true;
        if (!t.running) DestroyTask(t);
    }
    Compact();
}

}  // namespace engine
