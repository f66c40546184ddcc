#pragma once
// Scenes by name. A scene is the file "Scenes/<name>" under the resources root, or a builder registered
// in code. Loading replaces the active scene at the end of the current frame; objects moved to the
// persistent scene with DontDestroyOnLoad survive.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {

class AsyncOperation {
public:
    bool isDone = false;
    float progress = 0;  // 0 to 0.9 while loading, 1 when done
    bool allowSceneActivation = true;
    Event<> completed;
};

class SceneManager {
public:
    // Raised after a scene's objects have been built and woken, before their Start.
    static inline Event<Scene&> sceneLoaded;
    // Raised with the old scene's name once its objects have been destroyed by a scene change.
    static inline Event<const std::string&> sceneUnloaded;

    static Scene& GetActiveScene() { return World::ActiveScene(); }
    // Requests a change at the end of this frame. Returns false when no such scene exists.
    static bool LoadScene(const std::string& name);
    // Loads over the following frames; the operation reports progress and completion.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Builds the scene now (start-up and tests). Returns false when the scene is missing or broken.
    static bool LoadSceneNow(const std::string& name);

    static bool Exists(const std::string& name);
    // A scene made by code rather than a file (developer and test scenes).
    static void RegisterBuilder(const std::string& name, std::function<void(Scene&)> builder);

    // The engine loop advances pending loads once per frame.
    static void ProcessPending();
    static bool IsLoading();
};

}  // namespace engine
