/*
 * Measures the frame rate in windows of about one second of unscaled time and keeps a single
 * sampler alive across scene loads. Update counts frames, and the Sample routine divides the count
 * by the elapsed time. A scene load stops that routine and Restart begins a fresh one, so a window
 * never spans two scenes.
 */
#include "tools/debug_menu/FPSdata.h"

#include <cmath>
#include <cstdio>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/debug/WUtil.h"
#include "foundation/scenes/WSceneLoading.h"

void FPSdata::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void FPSdata::Start() {
    // A duplicate that Awake has given up must not subscribe or start a second routine.
    if (instance.Get() != this) return;
    engine::DontDestroyOnLoad(gameObject());
    debug = FPS_on && Tansy::CustomDebug::GetDebugSettings().isCustomDebugActive;
    if (fpsText) fpsText->gameObject()->SetActive(debug);
    activeScene = engine::SceneManager::GetActiveScene().name;
    // The older loader announces a change before it happens; the sampling pauses until the new scene is in.
    beginLoad_ = WSceneLoading::Instance()->SceneBeginLoad.Connect([this] { StopRoutine(fpsCoroutine); });
    sceneLoaded_ = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene& scene) {
        activeScene = scene.name;
        sendEvents = 0;
        Restart();
    });
    platform = WUtil::GetPlayingPlatform();
    Restart();
}

void FPSdata::Restart() {
    StopRoutine(fpsCoroutine);
    fpsCoroutine = StartRoutine(Sample());
}

void FPSdata::Update() {
    if (!FPS_on) return;
    ++frames_;
}

engine::Routine FPSdata::Sample() {
    co_await engine::Wait::Seconds(1);
    // Frames counted during the first second's wait are dropped, so count and time both start from
    // zero.
    frames_ = 0;
    float elapsed = 0;
    while (true) {
        co_await engine::Wait::NextFrame();
        if (!FPS_on) continue;
        elapsed += engine::Time::unscaledDeltaTime;
        if (elapsed < 1) continue;
        // Divides by the real length of the window: 61 frames in 1.02 seconds give 59.8, shown as
        // "60 FPS".
        fps = static_cast<float>(frames_) / elapsed;
        frames_ = 0;
        elapsed = 0;
        if (debug && fpsText) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.0f FPS", std::round(fps));
            fpsText->text = buf;
        }
    }
}

void FPSdata::OnDestroy() {
    beginLoad_.Disconnect();
    sceneLoaded_.Disconnect();
    // A duplicate being destroyed leaves the survivor's reference alone.
    if (instance.Get() == this) instance.Reset();
}
