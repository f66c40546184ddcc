#pragma once
// The older screen-orientation tracker, with the scene names of an earlier scene scheme. No game code
// asks it for its instance or state; the game's scene changes go through SceneController.

#include <mutex>
#include <string>

#include "engine/Engine.h"

class WSceneController : public engine::Component {
public:
    enum class ScreenOrientationState { NONE = -1, PORTRAIT = 0, LANDSCAPE = 1 };

    static constexpr const char* sceneWelcome = "SceneWelcome";
    static constexpr const char* sceneLoading = "SceneLoading";
    static constexpr const char* scenePlay = "ScenePlay";
    static constexpr const char* sceneMap = "SceneMap";
    static constexpr const char* sceneIntro = "IntroScene";
    static constexpr const char* sceneGame = "SceneGame";
    static constexpr const char* sceneGarden = "SceneGarden";
    static constexpr const char* sceneInGameLoading = "SceneLoading";

    static inline ScreenOrientationState state = ScreenOrientationState::LANDSCAPE;
    static inline int currWidth = 1;
    static inline int currHeight = 1;

    // Found in the scene or made on an object kept across scenes; nullptr once destroyed at quit.
    static WSceneController* Instance();
    // The orientation, worked out again at most once a frame.
    static ScreenOrientationState GetState();
    static std::string GetCurrentLoadedScene();
    // Back to the initial state (tests).
    static void ResetState();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<WSceneController> instance_;
    static inline bool applicationIsQuitting_ = false;
    static inline long long stateFrame_ = -1;
    static inline std::mutex lock_;
};

ENGINE_ENUM_NAMES(WSceneController::ScreenOrientationState, NONE, PORTRAIT, LANDSCAPE)
