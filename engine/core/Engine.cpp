/*
 * Runs the main loop: measures time, then takes web requests, systems, fixed ticks, updates,
 * rendering and cleanup through a fixed order each frame. Init resets the clocks, Run repeats
 * RunFrame until Quit or a frame limit, and Shutdown takes the world down before the systems. All
 * of them share one LoopState, whose microsecond counters are the source of the float values
 * published in Time.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/EngineRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"

namespace engine {

namespace {
// Static initialisation runs on the thread that starts the program.
const std::thread::id gMainThread = std::this_thread::get_id();
}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == gMainThread; }
namespace {
struct LoopState {
    EngineConfig config;
    std::vector<std::shared_ptr<EngineSystem>> systems;
    bool quit = false;
    bool started = false;
    double lastNow = 0;
    // Game time is accounted in whole microseconds so ticks never drift.
    long long accumulatorUs = 0;
    long long scaledUs = 0;
    long long unscaledUs = 0;
    long long fixedUs = 0;
    int ticksLastFrame = 0;
};
LoopState& L() {
    static LoopState* l = new LoopState;
    return *l;
}
constexpr int kMaxTicksPerFrame = 5;
}  // namespace

std::vector<std::shared_ptr<EngineSystem>>& Engine::Systems() { return L().systems; }

// Systems already added are kept; only the configuration, the flags and the time counters start
// over.
void Engine::Init(const EngineConfig& config) {
    RegisterEngineComponents();
    auto& l = L();
    l.config = config;
    l.quit = false;
    l.started = false;
    l.accumulatorUs = l.scaledUs = l.unscaledUs = l.fixedUs = 0;
    Time::Reset();
}

const EngineConfig& Engine::Config() { return L().config; }

// The order of adding is the order of BeginFrame, Render and EndFrame; Shutdown goes in reverse.
void Engine::AddSystem(std::shared_ptr<EngineSystem> system) { L().systems.push_back(std::move(system)); }

void Engine::RemoveSystem(const EngineSystem* system) {
    std::erase_if(L().systems, [&](auto& s) { return s.get() == system; });
}

int Engine::FixedTicksLastFrame() { return L().ticksLastFrame; }

void Engine::RunFrame() {
    auto& l = L();
    double now = Time::RealNow();
    // Without this the first frame would measure from a stale or zero lastNow; instead its delta
    // is 0, and Update still runs.
    if (!l.started) {
        l.started = true;
        l.lastNow = now;
    }
    double real = std::max(0.0, now - l.lastNow);
    l.lastNow = now;

    long long realUs = std::llround(real * 1e6);
    // Only simulated time is capped and scaled. With maximumDeltaTime 0.1 and timeScale 0.5, a
    // one-second stall adds 1000000 to unscaledUs but only 50000 to scaledUs. A negative timeScale
    // counts as 0.
    long long simUs = std::min(realUs, std::llround(Time::maximumDeltaTime * 1e6));
    long long scaledUs = std::llround(static_cast<double>(simUs) * std::max(0.f, Time::timeScale));
    l.unscaledUs += realUs;
    Time::realtimeSinceStartup += real;
    Time::unscaledDeltaTime = static_cast<float>(real);
    Time::unscaledTime = static_cast<float>(l.unscaledUs / 1e6);
    ++Time::frameCount;

    // Web requests are polled once a frame, before anything that might wait on them resumes.
    Http::Poll();
    // A copy, so systems may be added or removed during the frame. A removed one stays alive and
    // still gets this frame's Render and EndFrame; an added one begins next frame.
    auto systems = l.systems;
    for (auto& s : systems) s->BeginFrame();

    World::RunStarts();

    // Fixed ticks.
    const long long tickUs = std::llround(Time::fixedDeltaTime * 1e6);
    // The remainder carries over: with 20000 us ticks, 15000 left over plus a 50000 us frame makes
    // 65000, which runs three ticks and leaves 5000.
    l.accumulatorUs += scaledUs;
    int ticks = 0;
    while (l.accumulatorUs >= tickUs && ticks < kMaxTicksPerFrame) {
        l.accumulatorUs -= tickUs;
        l.fixedUs += tickUs;
        ++ticks;
        ++Time::fixedTickCount;
        Time::inFixedTimeStep = true;
        Time::fixedTime = static_cast<float>(l.fixedUs / 1e6);
        // Within a tick, time and deltaTime hold the fixed values; the frame's own values are put
        // back after the loop, before Update.
        Time::time = Time::fixedTime;
        Time::deltaTime = Time::fixedDeltaTime;
        World::RunFixedUpdate();
        Routines::Resume(Routines::Phase::AfterFixedTick);
        Time::inFixedTimeStep = false;
    }
    // A frame longer than five ticks drops the surplus instead of falling ever further behind.
    if (ticks == kMaxTicksPerFrame && l.accumulatorUs >= tickUs) l.accumulatorUs %= tickUs;
    l.ticksLastFrame = ticks;

    l.scaledUs += scaledUs;
    Time::time = static_cast<float>(l.scaledUs / 1e6);
    Time::deltaTime = static_cast<float>(scaledUs / 1e6);

    // Called again so that whatever the fixed ticks added is covered before Update.
    World::RunStarts();
    World::RunUpdate();
    Routines::Resume(Routines::Phase::AfterUpdate);
    World::RunLateUpdate();

    for (auto& s : systems) s->Render();
    Routines::Resume(Routines::Phase::EndOfFrame);
    for (auto& s : systems) s->EndFrame();

    // Left until after EndFrame, so nothing handled here disappears in the middle of updates or
    // rendering.
    World::ProcessDestroys();
    SceneManager::ProcessPending();
}

// A maxFrames of 0 or less means no limit. Quit is looked at between frames, so the current frame
// always completes.
void Engine::Run(long long maxFrames) {
    auto& l = L();
    std::shared_ptr<ManualClock> stepped;
    if (l.config.frameStep > 0) {
        // Each frame then measures exactly frameStep however long it really takes: three frames at
        // 0.02 cover 0.04 seconds, as the first adds none.
        stepped = std::make_shared<ManualClock>();
        Time::SetClock(stepped);
    }
    long long frames = 0;
    while (!l.quit && (maxFrames <= 0 || frames < maxFrames)) {
        // The first frame only starts the clock, as a real run's does.
        if (stepped && frames > 0) stepped->Advance(l.config.frameStep);
        double frameStart = Time::RealNow();
        RunFrame();
        ++frames;
        int cap = l.config.targetFrameRate;
        // Sleeping makes sense only on the real clock; a stepped run goes as fast as it can. At a
        // cap of 50, a frame that took 5 ms waits 15 ms.
        if (cap > 0 && dynamic_cast<SystemClock*>(&Time::GetClock())) {
            double wait = 1.0 / cap - (Time::RealNow() - frameStart);
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
}

void Engine::Quit() { L().quit = true; }
bool Engine::QuitRequested() { return L().quit; }

void Engine::SetApplicationPaused(bool paused) { World::BroadcastApplicationPause(paused); }

void Engine::Shutdown() {
    World::BroadcastApplicationQuit();
    // Goes before the systems' shutdown, so components being torn down can still use them, as an
    // AudioSource does to release its voice.
    World::Clear();
    Http::AbortAll();
    // The copy keeps the loop valid if a system removes itself while shutting down.
    auto systems = L().systems;
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) (*it)->Shutdown();
    L().systems.clear();
}

}  // namespace engine
