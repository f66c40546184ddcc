/*
 * Runs scene changes one at a time behind an animated overlay, and reports app starts and entered
 * scenes to analytics. A change stops the old scene's music, covers the screen, closes the popups,
 * loads the scene, uncovers it and then starts the new music. Music, popups, the deferred queue
 * and analytics are reached through a replaceable services object, so the sequence itself does not
 * depend on those controllers being there.
 */
#include "foundation/scenes/SceneController.h"

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/DeferredQueueLink.h"
#include "foundation/scenes/UICamera.h"

namespace Tansy {
namespace {

// Each call looks its controller up anew and does nothing when there is none, so an event logged
// before analytics exists is dropped.
class DefaultSceneChangeServices final : public ISceneChangeServices {
public:
    void StopSceneMusic(SceneController::SceneName scene, float fadeOutTime) override {
        if (auto* audio = Audio::AudioManager::Instance()) audio->Stop(scene, fadeOutTime, 0);
    }
    void StartSceneMusic(SceneController::SceneName scene, float fadeTime) override {
        if (auto* audio = Audio::AudioManager::Instance()) audio->Play(scene, fadeTime, 0);
    }
    void ClearDeferredQueue() override {
        if (auto* queue = QueuerSystem::DeferredQueueLink::Get()) queue->Clear();
    }
    void ForceCloseAllPopups() override {
        if (auto* popups = Popups::PopupController::Instance()) popups->ForceCloseAllPopups();
    }
    void LogEvent(const std::string& eventName, const Parameters& parameters) override {
        auto* analytics = Analytics::AnalyticsController::Instance();
        if (!analytics) return;
        std::vector<Analytics::EventParameter> list;
        for (auto& [name, value] : parameters) list.emplace_back(name, value);
        analytics->AddEvent(eventName, list);
    }
};

// Never freed, so it stays usable while other static objects are destroyed at exit.
DefaultSceneChangeServices& DefaultServices() {
    static DefaultSceneChangeServices* services = new DefaultSceneChangeServices;
    return *services;
}

// The cast to float shortens the text: 12.3456789 seconds becomes "12.345679".
std::string SecondsText(double seconds) { return fmt::format("{}", static_cast<float>(seconds)); }

// Clears the running flag however the change ends, also when its routine is stopped.
struct ChangeGuard {
    // A reference to the controller's own flag, so the controller must outlive the routine that
    // holds the guard.
    bool& flag;
    explicit ChangeGuard(bool& f) : flag(f) { flag = true; }
    ~ChangeGuard() { flag = false; }
    ChangeGuard(const ChangeGuard&) = delete;
    ChangeGuard& operator=(const ChangeGuard&) = delete;
};

}  // namespace

// The pointer is borrowed: the object must live until another is set. Null brings the default
// services back.
void SceneController::SetServices(ISceneChangeServices* services) { services_ = services; }
ISceneChangeServices& SceneController::Services() { return services_ ? *services_ : DefaultServices(); }

void SceneController::Start() {
    if (!IsInstance()) return;  // a later copy, going away
    AddStartEvent();
    // The loop already runs without vertical sync at the configured 60 frames a second, and the
    // platform layer keeps the screen awake; nothing to switch here on the desktop.
    _animator = GetComponent<engine::Animator>();
    // The handler captures this, so OnDestroy has to disconnect it. The direct call that follows
    // covers the scene already loaded, which the signal will not report again.
    sceneLoadedConnection_ = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene&) { SetupCamera(); });
    SetupCamera();
}

void SceneController::OnDestroy() {
    sceneLoadedConnection_.Disconnect();
    MonoBehaviourSingletonPersistent::OnDestroy();
}

void SceneController::AddStartEvent() {
    auto& services = Services();
    // The key is written once the first-run events are logged, so later starts take the other
    // branch and log "isFirstStart" as "False" with no "DayStarted".
    if (!engine::PlayerPrefs::HasKey("first_run")) {
        services.LogEvent("AppFirstOpen", {});
        services.LogEvent("AppStarted", {{"isFirstStart", "True"}});
        services.LogEvent("DayStarted", {{"dayNumber", "0"}});
        engine::PlayerPrefs::SetInt("first_run", 1);
    } else {
        services.LogEvent("AppStarted", {{"isFirstStart", "False"}});
    }
    services.LogEvent("SceneEntered", {{"sceneName", "SceneLoadGame"},
                                       {"timeFromAppStart", SecondsText(engine::Time::realtimeSinceStartup)}});
}

void SceneController::SetupCamera() {
    _canvas = GetComponent<engine::Canvas>();
    if (_canvas) _canvas->worldCamera = SceneUICamera();
}

SceneController::SceneName SceneController::GetActiveScene() {
    auto scene = engine::EnumFromString<SceneName>(engine::SceneManager::GetActiveScene().name);
    // A scene whose name is not in the enum counts as SceneLoadGame, so StopMusic then asks for
    // that scene's music to stop.
    return scene.value_or(SceneName::SceneLoadGame);
}

void SceneController::StopMusic() { Services().StopSceneMusic(GetActiveScene(), 1.f); }

void SceneController::StartMusic(SceneName scene) {
    // The start-up scene starts its own music once its loading bar is full.
    if (scene != SceneName::SceneLoadGame) Services().StartSceneMusic(scene, 1.f);
}

// Takes the scene being left, not the one being entered: going from the map to a level clears the
// queue, coming back does not.
void SceneController::ClearQueue(SceneName scene) {
    if (scene == SceneName::SceneMap) Services().ClearDeferredQueue();
}

void SceneController::LoadScene(SceneName scene) { StartRoutine(LoadSceneCoroutine(scene)); }

// Returns how long the caller should wait for the overlay; without an animator that is 0, and the
// scene change goes on with no animation time.
float SceneController::PlayOverlay(const std::string& state) {
    if (!_animator) return 0.f;
    if (_animator->HasState(state)) _animator->Play(state, -1, 0.f);
    return _animator->GetClipLength(state);
}

engine::Routine SceneController::LoadSceneCoroutine(SceneName scene) {
    if (changeRunning_) {
        engine::Log::Warning("SceneController: change to {} ignored while another scene change runs",
                             engine::EnumToString(scene));
        co_return;
    }
    // Made only after the check above: a guard in a refused call would clear the flag of the
    // change still running.
    ChangeGuard guard(changeRunning_);

    if (loadingText) loadingText->text = Localization::LocalizationManager::Get("Loading");
    // This and the queue clearing ask for the active scene, so both must come before the load
    // replaces it.
    StopMusic();
    ClearQueue(GetActiveScene());

    if (animationRoot) animationRoot->SetActive(true);
    co_await engine::Wait::Seconds(PlayOverlay("StartLoad"));

    // Waits until the overlay's clip has had its time, so the popups go while the old scene is
    // still loaded.
    Services().ForceCloseAllPopups();

    auto load = engine::SceneManager::LoadSceneAsync(engine::EnumToString(scene));
    load->allowSceneActivation = true;
    // Polled rather than awaited through a predicate: this compiler destroys a lambda temporary of a
    // co_await expression twice.
    while (!load->isDone) co_await engine::Wait::NextFrame();

    // Looked up after the load has finished, so that the main camera is the new scene's and not
    // one that left with the old scene.
    if (_canvas) _canvas->worldCamera = engine::Camera::main();
    OnSceneLoaded(scene);

    co_await engine::Wait::Seconds(PlayOverlay("EndLoad"));
    if (animationRoot) animationRoot->SetActive(false);

    StartMusic(scene);
    Services().LogEvent("SceneEntered", {{"sceneName", engine::EnumToString(scene)},
                                         {"timeFromAppStart", SecondsText(engine::Time::realtimeSinceStartup)}});
    // The running flag is still set during this call and clears when the routine ends.
    OnSceneLoadAnimationCompleted(scene);
}

}  // namespace Tansy
