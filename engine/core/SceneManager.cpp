/*
 * Changes the active scene, either at once or through a single pending request that ProcessPending
 * carries out. A scene comes from a registered builder or, failing that, from a JSON file, and
 * both ways end in Build, which swaps the scene, fills it and raises the events. An asynchronous
 * load takes at least two ProcessPending calls, one to read and one to build.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace engine {
namespace {
struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;  // null for LoadScene
    int stage = 0;
    std::shared_ptr<const Json> json;
};
struct State {
    std::map<std::string, std::function<void(Scene&)>> builders;
    std::optional<PendingLoad> pending;
    int buildIndex = 0;
};
State& S() {
    static State* s = new State;
    return *s;
}
std::string ScenePath(const std::string& name) { return "Scenes/" + name; }

bool Build(const std::string& name, const std::shared_ptr<const Json>& json) {
    // Copied, because the old scene's name is still needed after the scene has been replaced.
    const std::string unloaded = World::ActiveScene().name;
    Scene& scene = World::ReplaceActiveScene(name);
    SceneManager::sceneUnloaded(unloaded);
    // A running count of builds (0, 1, 2 and so on), so loading the same scene again gives it a
    // new number.
    scene.buildIndex = S().buildIndex++;
    bool ok = true;
    if (auto b = S().builders.find(name); b != S().builders.end()) {
        b->second(scene);
    } else if (json) {
        // A false result does not undo the change: the new scene stays active and sceneLoaded is
        // still raised.
        ok = Templates::BuildScene(*json, ScenePath(name));
    }
    SceneManager::sceneLoaded(scene);
    return ok;
}
}  // namespace

bool SceneManager::Exists(const std::string& name) {
    return S().builders.count(name) || Resources::Exists(ScenePath(name), {".json"});
}

void SceneManager::RegisterBuilder(const std::string& name, std::function<void(Scene&)> builder) {
    S().builders[name] = std::move(builder);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("scene \"{}\" does not exist", name);
        return false;
    }
    std::shared_ptr<const Json> json;
    if (!S().builders.count(name)) {
        // Read before Build, so that a file that fails to load leaves the current scene in place.
        json = Resources::LoadJson(ScenePath(name));
        if (!json) return false;
    }
    return Build(name, json);
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("scene \"{}\" does not exist", name);
        return false;
    }
    // There is one slot, so a later request replaces one that is still waiting.
    S().pending = PendingLoad{name, nullptr, 0, nullptr};
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Exists(name)) {
        Log::Error("scene \"{}\" does not exist", name);
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    S().pending = PendingLoad{name, op, 0, nullptr};
    return op;
}

bool SceneManager::IsLoading() { return S().pending.has_value(); }

void SceneManager::ProcessPending() {
    auto& s = S();
    if (!s.pending) return;
    PendingLoad& p = *s.pending;
    if (!p.op) {
        auto name = p.name;
        // The slot is cleared before the build, so a builder or event handler may request the next
        // scene without it being wiped here. The name is copied first because p refers into the
        // slot.
        s.pending.reset();
        LoadSceneNow(name);
        return;
    }
    // Asynchronous: read on one frame, build on a later one (once activation is allowed).
    if (p.stage == 0) {
        if (!s.builders.count(p.name)) p.json = Resources::LoadJson(ScenePath(p.name));
        p.op->progress = 0.9f;
        p.stage = 1;
        return;
    }
    // While activation is held back, progress stays at 0.9 and each call returns here.
    if (!p.op->allowSceneActivation) return;
    auto op = p.op;
    auto name = p.name;
    auto json = std::move(p.json);
    s.pending.reset();
    Build(name, json);
    op->progress = 1;
    op->isDone = true;
    op->completed();
}

}  // namespace engine
