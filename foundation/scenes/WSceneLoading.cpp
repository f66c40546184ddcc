/*
 * Loads scenes through a single persistent object that is created on demand and runs the load as a
 * routine.
 */
#include "foundation/scenes/WSceneLoading.h"

#include "foundation/debug/CustomDebug.h"

WSceneLoading* WSceneLoading::Instance() {
    if (!instance_) {
        auto* go = engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(go);
        instance_ = go->AddComponent<WSceneLoading>();
    }
    return instance_.Get();
}

void WSceneLoading::OnDestroy() {
    // The check keeps another copy's destruction from clearing the reference to the live loader.
    if (instance_.Get() == this) instance_.Reset();
}

void WSceneLoading::LoadScene(const std::string& scene, std::function<void()> actionToDo) {
    auto* loader = Instance();
    loader->StartRoutine(loader->LoadSceneRoutine(scene, std::move(actionToDo)));
}

engine::Routine WSceneLoading::LoadSceneRoutine(std::string scene, std::function<void()> actionToDo) {
    SceneBeginLoad();
    // sceneToLoad still holds the previous request here, so the log line appears for the first
    // load and for one that follows ScenePlay. Assigning it earlier would change that test.
    if (sceneToLoad.empty() || sceneToLoad == "ScenePlay")
        Tansy::CustomDebug::Log("WSceneLoading: loading " + scene);
    sceneToLoad = scene;
    engine::SceneManager::LoadScene(scene);
    if (actionToDo) actionToDo();
    co_return;
}

std::string WSceneLoading::GetActiveScene() { return engine::SceneManager::GetActiveScene().name; }

bool WSceneLoading::IsActiveScene(const std::string& name) { return GetActiveScene() == name; }
