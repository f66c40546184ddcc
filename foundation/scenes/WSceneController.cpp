/*
 * Keeps one tracker object across scenes and derives portrait or landscape from the window's size,
 * remembering the size at the last change of shape.
 */
#include "foundation/scenes/WSceneController.h"

#include "engine/render/Screen.h"

WSceneController* WSceneController::Instance() {
    if (applicationIsQuitting_) return nullptr;
    std::lock_guard<std::mutex> guard(lock_);
    if (!instance_) {
        auto found = engine::FindObjectsOfType<WSceneController>();
        if (!found.empty()) {
            instance_ = found.front();
        } else {
            auto* go = engine::GameObject::Create("(singleton) WSceneController");
            instance_ = go->AddComponent<WSceneController>();
        }
        engine::DontDestroyOnLoad(instance_->gameObject());
    }
    return instance_.Get();
}

// A desktop window has no device orientation to follow or auto-rotation to allow, so only the window's
// shape decides the state here.
void WSceneController::Awake() {
    if (instance_ && instance_.Get() != this) {
        // A second copy removes its whole object, not just this component.
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

void WSceneController::OnDestroy() {
    // A duplicate removed in Awake must stop here; otherwise it would set the quitting flag and
    // make Instance() return nullptr from then on.
    if (instance_.Get() != this) return;
    instance_.Reset();
    applicationIsQuitting_ = true;
}

WSceneController::ScreenOrientationState WSceneController::GetState() {
    if (stateFrame_ == engine::Time::frameCount) return state;
    stateFrame_ = engine::Time::frameCount;
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    // A change counts only when the shape flips against the stored size. From the initial 1x1, a
    // 1920x1080 window gives LANDSCAPE; 1080x1920 then gives PORTRAIT. A square window matches
    // neither test and keeps the last state.
    if (currHeight <= currWidth && height > width) {
        currWidth = width;
        currHeight = height;
        state = ScreenOrientationState::PORTRAIT;
    }
    if (currWidth <= currHeight && width > height) {
        currWidth = width;
        currHeight = height;
        state = ScreenOrientationState::LANDSCAPE;
    }
    return state;
}

std::string WSceneController::GetCurrentLoadedScene() { return engine::SceneManager::GetActiveScene().name; }

void WSceneController::ResetState() {
    state = ScreenOrientationState::LANDSCAPE;
    currWidth = 1;
    currHeight = 1;
    stateFrame_ = -1;
    applicationIsQuitting_ = false;
    instance_.Reset();
}
