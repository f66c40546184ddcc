#pragma once
// The map's camera: drag pans, pinch and wheel zoom within [minZoom, maxZoom], the view always kept inside
// the bounds; scripted pans and zooms for the story, a follow of a walking character, and the start
// placement over the main character. The player's control is off while a tutorial, a popup or a story task
// runs.

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "foundation/records/TutorialName.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "home/MapLinks.h"

namespace Tansy {

// What the camera follows: anything with a position on the map (a walking character's controller).
class ICameraTarget {
public:
    virtual ~ICameraTarget() = default;
    virtual engine::Vector3 FollowPosition() const = 0;
};

class CameraController : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<CameraController>,
                         public IMapCamera {
public:
    float delta = 50;  // squared screen pixels a touch moves before the camera does
    float maxZoom = 2.1f;
    float minZoom = 1.3f;
    float slideDrag = 0.4f;
    float startingSlideVelocity = 0.3f;
    float maxSlideVelocity = 0.35f;
    float sqrMovementThreshold = 0.0001f;
    float cameraUpdateStep = 0.01f;
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::GameObject> UICamera;
    engine::Ref<engine::GameObject> upperRightBound;
    engine::Ref<engine::GameObject> lowerLeftBound;
    engine::Ref<engine::GameObject> bloomVolume;
    // Where the camera starts when no main character stands on the map.
    engine::Vector2 startPosition{0, 0};
    // A child of the camera that covers its view (the time-of-day overlay): scaled with the zoom.
    engine::Ref<engine::GameObject> viewOverlay;

    template <class V>
    void Fields(V& v) {
        v("delta", delta);
        v("maxZoom", maxZoom);
        v("minZoom", minZoom);
        v("slideDrag", slideDrag);
        v("startingSlideVelocity", startingSlideVelocity);
        v("maxSlideVelocity", maxSlideVelocity);
        v("sqrMovementThreshold", sqrMovementThreshold);
        v("cameraUpdateStep", cameraUpdateStep);
        v("mainCamera", mainCamera);
        v("UICamera", UICamera);
        v("upperRightBound", upperRightBound);
        v("lowerLeftBound", lowerLeftBound);
        v("bloomVolume", bloomVolume);
        v("startPosition", startPosition);
        v("viewOverlay", viewOverlay);
    }

    // Registers as the map's camera while it stands.
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    engine::Camera* cameraComponent() const { return camera_.Get(); }
    engine::Camera* UICameraComponent() const { return uiCamera_.Get(); }
    bool isUserZooming() const { return isUserZooming_; }
    bool isUserMoving() const { return isUserMoving_; }
    bool isUserZoomingOrMooving() const { return isUserZooming_ || isUserMoving_; }
    bool allowedUserInput() const { return allowedUserInput_; }
    bool cameraFinished() const { return cameraFinished_; }
    engine::Vector3 cameraPosition() const;
    float orthographicSize() const;

    void SetCameraPosOnSceneLoad() override;
    // Follows the target every frame (a story walk with its camera flag) until it is null.
    void Follow(engine::Transform* target) override;
    void SetCameraPosition(engine::Vector3 position);
    void PanToPoint(engine::Vector3 point, float duration);
    void ZoomTo(float amount, float duration);
    // One follow step; a walking action calls it every frame while its character walks.
    void CheckIfCameraFinishedPaninig(bool toMoveCamera, const ICameraTarget& target);
    float GetCameraDistanceToCharacter(const ICameraTarget& target);
    void EnableUserControl() { allowedUserInput_ = true; }
    void DisableUserControl() { allowedUserInput_ = false; }
    void EnableUserControl(Tutorials::TutorialName) { EnableUserControl(); }
    void DisableUserControl(Tutorials::TutorialName) { DisableUserControl(); }
    void SetBloomVolume(bool flag);
    void UpdateUICameraOrthographicSize();
    void CorrectBounds();

private:
    void ZoomStep();
    void DragStep();
    float ScreenCoef() const;
    engine::Routine PanRoutine(engine::Vector3 end, float duration);
    engine::Routine ZoomRoutine(float amount, float duration);

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Camera> uiCamera_;
    engine::RoutineHandle slideCo_, panCo_, zoomCo_;
    engine::Vector3 zoomPoint_{0, 0, 0};
    engine::Vector3 dragOrigin_{0, 0, 0};
    engine::Vector3 clickOrigin_{0, 0, 0};
    engine::Vector3 basePos_{0, 0, 0};
    engine::Vector3 inputPosLastFrame_{0, 0, 0};
    engine::Vector3 inputPosThisFrame_{0, 0, 0};
    float screenCoef_ = 0;
    bool startedZoom_ = false;
    bool firstDeltaCross_ = false;
    bool allowedUserInput_ = true;
    bool isUserZooming_ = false;
    bool isUserMoving_ = false;
    engine::Vector2 camPos_{0, 0}, charPos_{0, 0};
    bool cameraFinished_ = false;
    float cameraTime_ = 0;
    engine::Connection tutorialStarted_, tutorialFinished_;
    engine::Ref<engine::Transform> followed_;
};

}  // namespace Tansy
