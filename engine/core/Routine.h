#pragma once
// Routines: C++20 coroutines that wait across frames.
//
//   engine::Routine Blink() { while (true) { Toggle(); co_await engine::Wait::Seconds(0.5f); } }
//   StartRoutine(Blink());
//
// A routine runs at once until its first wait. It belongs to the component that started it and is
// stopped when that component's object is destroyed or deactivated. A routine may co_await another
// routine; the caller resumes when the callee finishes.
//
// Compiler note: GCC 12 destroys a lambda temporary that stands inside a co_await expression twice when
// its captures have destructors (a captured shared_ptr or string). Bind such a predicate to a named
// local first and await that:  auto ready = [t] { return t->IsDone(); }; co_await Wait::Until(ready);

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;

struct WaitSpec {
    enum class Kind { None, NextFrame, EndOfFrame, FixedTick, Seconds, Realtime, Until };
    Kind kind = Kind::None;
    double amount = 0;  // seconds for Seconds/Realtime, turned into a deadline when the wait starts
    std::function<bool()> predicate;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

private:
    Handle handle_;
};

struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

namespace Wait {
// Game time: stops while Time::timeScale is 0.
WaitAwaiter Seconds(float seconds);
// Real time, unaffected by the time scale.
WaitAwaiter Realtime(float seconds);
WaitAwaiter NextFrame();
// After the frame has been drawn.
WaitAwaiter EndOfFrame();
// After the next fixed tick.
WaitAwaiter FixedTick();
// Checked once a frame, after Update, from the next frame on.
WaitAwaiter Until(std::function<bool()> predicate);  // see the compiler note above
WaitAwaiter While(std::function<bool()> predicate);
}  // namespace Wait

// Identifies a started routine; empty once it has finished or been stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routines {
public:
    enum class Phase { AfterFixedTick, AfterUpdate, EndOfFrame };

    // owner: the component (or any key) the routine belongs to; nullptr for a free routine.
    static RoutineHandle Start(Routine routine, const void* owner = nullptr);
    static void Stop(RoutineHandle handle);
    static void StopAllOwnedBy(const void* owner);
    static bool IsRunning(RoutineHandle handle);
    static void Resume(Phase phase);
    static size_t Count();
    static void StopAll();
};

}  // namespace engine
