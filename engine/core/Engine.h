#pragma once
// The main loop: fixed ticks of 0.02 s from an accumulator (at most 5 a frame), Update, LateUpdate,
// drawing, end-of-frame routines, deferred destruction and scene changes, with a frame cap.

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A platform facility the loop drives (input, drawing, audio, network polling).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}  // before anything else: input, network polling
    virtual void Render() {}      // after LateUpdate
    virtual void EndFrame() {}    // after end-of-frame routines
    virtual void Shutdown() {}
};

// True on the thread the game runs on (the one that started the program); the scene graph, the game's
// lists and the drawing are used from it alone.
bool IsMainThread();

struct EngineConfig {
    bool headless = false;
    int targetFrameRate = 60;  // 0 for no cap
    // Seconds each frame of Run lasts, on a manual clock, with no waiting; 0 follows the real clock.
    // Headless runs step 1/60 s, so the same flags and seed give the same run on any machine.
    double frameStep = 0;
};

class Engine {
public:
    static void Init(const EngineConfig& config);
    static const EngineConfig& Config();
    static void AddSystem(std::shared_ptr<EngineSystem> system);
    static void RemoveSystem(const EngineSystem* system);
    template <class T>
    static std::shared_ptr<T> GetSystem() {
        for (auto& s : Systems())
            if (auto t = std::dynamic_pointer_cast<T>(s)) return t;
        return nullptr;
    }

    // One frame with the real delta from the clock source.
    static void RunFrame();
    // Runs frames until Quit (or maxFrames frames when it is above 0), keeping the frame cap, or stepping
    // the configured frame step.
    static void Run(long long maxFrames = 0);
    static void Quit();
    static bool QuitRequested();
    static void SetApplicationPaused(bool paused);
    // Ends the run: application-quit callbacks, every object destroyed, systems shut down.
    static void Shutdown();

    static int FixedTicksLastFrame();

private:
    static std::vector<std::shared_ptr<EngineSystem>>& Systems();
};

}  // namespace engine
