#pragma once
// Every change of scene goes through the scene controller: a loading overlay over the old scene, the
// old scene's music faded out, the deferred queue cleared when the map is left, popups force-closed, the
// new scene loaded, then the overlay's end, the new music and the two scene events.

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

namespace engine {
class Animator;
class Canvas;
class Text;
}  // namespace engine

namespace Tansy {

class ISceneChangeServices;

class SceneController : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<SceneController> {
public:
    enum class SceneName { SceneLoadGame = 0, SceneMap = 1, SceneGame = 2, SceneLevelEditor = 3 };
    using SceneLoadHandler = engine::Event<SceneName>;

    static inline SceneLoadHandler OnSceneLoaded;
    static inline SceneLoadHandler OnSceneLoadAnimationCompleted;

    engine::Ref<engine::GameObject> animationRoot;
    engine::Ref<engine::Text> loadingText;

    template <class V>
    void Fields(V& v) {
        v("animationRoot", animationRoot);
        v("loadingText", loadingText);
    }

    void Start() override;
    void OnDestroy() override;

    void LoadScene(SceneName scene);
    // The change itself. A change asked for while another one runs is logged and ignored.
    engine::Routine LoadSceneCoroutine(SceneName scene);
    bool IsChangingScene() const { return changeRunning_; }

    static SceneName GetActiveScene();
    static bool isSceneGame() { return GetActiveScene() == SceneName::SceneGame; }
    static bool isSceneMap() { return GetActiveScene() == SceneName::SceneMap; }
    static bool isSceneLoading() { return GetActiveScene() == SceneName::SceneLoadGame; }

    void StopMusic();
    void StartMusic(SceneName scene);
    void ClearQueue(SceneName scene);
    void SetupCamera();
    static void AddStartEvent();

    // nullptr puts the default services back.
    static void SetServices(ISceneChangeServices* services);
    static ISceneChangeServices& Services();

private:
    float PlayOverlay(const std::string& state);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Canvas> _canvas;
    engine::Connection sceneLoadedConnection_;
    static inline bool changeRunning_ = false;
    static inline ISceneChangeServices* services_ = nullptr;
};

ENGINE_ENUM_NAMES(SceneController::SceneName, SceneLoadGame, SceneMap, SceneGame, SceneLevelEditor)

// What a scene change asks of other subsystems. The default one forwards to the audio manager, the
// deferred queue, the popup controller and analytics; tests put a recording one in its place.
class ISceneChangeServices {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    virtual ~ISceneChangeServices() = default;
    virtual void StopSceneMusic(SceneController::SceneName scene, float fadeOutTime) = 0;
    virtual void StartSceneMusic(SceneController::SceneName scene, float fadeTime) = 0;
    virtual void ClearDeferredQueue() = 0;
    virtual void ForceCloseAllPopups() = 0;
    virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;
};


}  // namespace Tansy
