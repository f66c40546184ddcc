#pragma once
// The older scene loader, kept for the frame-rate display, which listens to its begin-load event. The
// game's own scene changes go through SceneController; nothing in the game's flow calls LoadScene here.

#include <functional>
#include <string>

#include "engine/Engine.h"

class WSceneLoading : public engine::Component {
public:
    static constexpr const char* kObjectName = "SceneLoader";

    engine::Event<> SceneBeginLoad;
    static inline std::string sceneToLoad;

    // The loader's object, made on first use and kept across scenes.
    static WSceneLoading* Instance();

    // Raises SceneBeginLoad, then loads the scene at once (not in the background) and runs actionToDo.
    static void LoadScene(const std::string& scene, std::function<void()> actionToDo);
    static std::string GetActiveScene();
    static bool IsActiveScene(const std::string& name);

    void OnDestroy() override;

private:
    engine::Routine LoadSceneRoutine(std::string scene, std::function<void()> actionToDo);

    static inline engine::Ref<WSceneLoading> instance_;
};
