/*
 * Moves and zooms one orthographic camera for two masters: the player's input and scripted moves.
 * Update turns input into a zoom step and then a drag step, and after them runs one follow step,
 * which moves the camera through the same PanToPoint and SetCameraPosition that scripts use.
 * Starting a pan or a zoom switches the player's steps off, and they stay off until
 * EnableUserControl or a finished tutorial.
 */
#include "home/camera/CameraController.h"

#include <algorithm>

#include "foundation/popups/PopupController.h"
#include "foundation/tutorials/TutorialManager.h"
#include "home/MapLinks.h"
#include "home/camera/Lerper.h"
#include "home/input/SingletonInputController.h"

namespace Tansy {

using DevelopmentHelpers::Lerper;
using engine::Vector3;

namespace {

// std::clamp needs lo <= hi, which fails here once the view is larger than the bounds. With lo 3
// and hi 1, a v of 2 gives 3 and a v of 5 gives 1.
float ClampLowerFirst(float v, float lo, float hi) {
    // With a rectangle narrower than the view the lower limit wins below it, the upper one otherwise.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

bool AnyPopupShowing() {
    auto* popups = Popups::PopupController::Instance();
    return popups && popups->IsAnyPopupShowing();
}

// A followed object as the follow step wants it.
struct FollowedTransform : ICameraTarget {
    engine::Transform* target;
    explicit FollowedTransform(engine::Transform* t) : target(t) {}
    Vector3 FollowPosition() const override { return target->position(); }
};
}  // namespace

void CameraController::Awake() {
    if (mainCamera) camera_ = mainCamera->GetComponent<engine::Camera>();
    if (!camera_) camera_ = GetComponent<engine::Camera>();
    if (UICamera) uiCamera_ = UICamera->GetComponent<engine::Camera>();
    screenCoef_ = ScreenCoef();
    MapCameraLink::Set(this);
}

void CameraController::OnDestroy() { MapCameraLink::Unset(this); }

void CameraController::Start() {
    allowedUserInput_ = true;
    SetBloomVolume(false);
}

void CameraController::OnEnable() {
    tutorialStarted_ =
        Tutorials::TutorialManager::OnTutorialStarted.Connect([this](Tutorials::TutorialName n) { DisableUserControl(n); });
    tutorialFinished_ =
        Tutorials::TutorialManager::OnTutorialFinished.Connect([this](Tutorials::TutorialName n) { EnableUserControl(n); });
}

void CameraController::OnDisable() {
    tutorialStarted_.Disconnect();
    tutorialFinished_.Disconnect();
}

// World units per screen pixel, the view being twice orthographicSize high. At size 1.5 on 1000
// pixels that is 0.003, so a 100 pixel drag is 0.3 units.
float CameraController::ScreenCoef() const {
    if (!camera_) return 0;
    const int h = camera_->pixelHeight();
    return h > 0 ? 2.f * camera_->orthographicSize / static_cast<float>(h) : 0.f;
}

Vector3 CameraController::cameraPosition() const {
    return camera_ ? camera_->transform()->position() : Vector3{0, 0, 0};
}

float CameraController::orthographicSize() const { return camera_ ? camera_->orthographicSize : 0.f; }

void CameraController::Update() {
    InputController* input = SingletonInputController::Current();
    if (!camera_ || !input) return;
    if (allowedUserInput_ && !AnyPopupShowing() && !MapTaskLink::TaskInProgress()) {
        inputPosLastFrame_ = inputPosThisFrame_;
        inputPosThisFrame_ = input->GetPosition();
        ZoomStep();
        DragStep();
    }
    // Outside the condition above: a follow goes on while a popup, a story task or disabled
    // control holds the player's steps back.
    if (auto* target = followed_.Get()) CheckIfCameraFinishedPaninig(true, FollowedTransform(target));
    if (!input->InputActive()) {
        firstDeltaCross_ = false;
        isUserZooming_ = false;
        isUserMoving_ = false;
    }
}

void CameraController::LateUpdate() {
    if (viewOverlay && camera_) {
        const float s = camera_->orthographicSize;
        viewOverlay->transform()->localScale = {s, s, 1};
    }
}

void CameraController::ZoomStep() {
    InputController* input = SingletonInputController::Current();
    const float axis = input->GetAxis();
    if (axis != 0) {
        startedZoom_ = true;
        screenCoef_ = ScreenCoef();
        if (!isUserZooming_) zoomPoint_ = input->GetZoomPoint();
        camera_->orthographicSize -= axis * input->ZoomIntensity();
        UpdateUICameraOrthographicSize();
        CorrectBounds();
    }
    if (startedZoom_) {
        // Any input count but two ends the zoom in the same frame, so DragStep is held back only
        // by a pinch.
        isUserZooming_ = input->GetInputCount() == 2;
        if (!isUserZooming_) {
            startedZoom_ = false;
            zoomPoint_ = {0, 0, 0};
            // DragStep did not run during the pinch, so its origin and basePos_ are old; zero
            // makes it take both anew for a finger that stays down.
            clickOrigin_ = {0, 0, 0};
        }
    }
    // Runs without zoom input too, so a scripted size of 3 drops to maxZoom (2.1 by default) in
    // the first frame the player's steps run again.
    camera_->orthographicSize = std::clamp(camera_->orthographicSize, minZoom, maxZoom);
    UpdateUICameraOrthographicSize();
}

void CameraController::DragStep() {
    if (isUserZooming_) return;
    InputController* input = SingletonInputController::Current();
    const Vector3 zero{0, 0, 0};
    if (input->InputActive()) {
        if (clickOrigin_ == zero) {
            clickOrigin_ = input->GetPosition();
            basePos_ = cameraPosition();
        }
        dragOrigin_ = input->GetPosition();
    } else {
        clickOrigin_ = zero;
        return;
    }
    const Vector3 d = clickOrigin_ - dragOrigin_;
    // delta is compared with a squared distance: at 50, a move of (7, 0) gives 49 and is ignored,
    // (7, 2) gives 53 and counts.
    if (d.x * d.x + d.y * d.y > delta) {
        if (!firstDeltaCross_) {
            firstDeltaCross_ = true;
            clickOrigin_ = input->GetPosition();
        }
        isUserMoving_ = true;
        screenCoef_ = ScreenCoef();
        Vector3 p = cameraPosition();
        // Origin minus touch, so the map goes with the finger. Working from basePos_ each frame
        // keeps rounding from adding up.
        p.x = basePos_.x + (clickOrigin_.x - dragOrigin_.x) * screenCoef_;
        p.y = basePos_.y + (clickOrigin_.y - dragOrigin_.y) * screenCoef_;
        camera_->transform()->SetPosition(p);
        CorrectBounds();
    } else {
        isUserMoving_ = false;
    }
}

// Limits the centre so that the view's edges stay inside: half the height is s, half the width s *
// a. With s 1.5, aspect 2 and x bounds -10 and 10, the centre stays within -7 and 7.
void CameraController::CorrectBounds() {
    if (!camera_ || !lowerLeftBound || !upperRightBound) return;
    const float s = camera_->orthographicSize;
    const float a = camera_->aspect();
    const Vector3 ll = lowerLeftBound->transform()->position();
    const Vector3 ur = upperRightBound->transform()->position();
    Vector3 p = cameraPosition();
    p.x = ClampLowerFirst(p.x, ll.x + s * a, ur.x - s * a);
    p.y = ClampLowerFirst(p.y, ll.y + s, ur.y - s);
    camera_->transform()->SetPosition(p);
}

void CameraController::Follow(engine::Transform* target) {
    // A walk asks for its character every frame: asking again for the one followed keeps the pan going.
    if (target && followed_.Get() == target) return;
    followed_ = target;
    cameraFinished_ = false;
    cameraTime_ = 0;
}

void CameraController::SetCameraPosOnSceneLoad() {
    engine::Vector2 at = startPosition;
    if (auto* characters = MapCharactersLink::Get())
        if (auto pos = characters->MainCharacterPosition()) at = *pos;
    SetCameraPosition({at.x, at.y, 0});
}

void CameraController::SetCameraPosition(Vector3 position) {
    // Running routines stop first, or the next tick of a pan would overwrite the new position. The
    // position is not held to the bounds here.
    StopRoutine(panCo_);
    StopRoutine(zoomCo_);
    StopRoutine(slideCo_);
    if (!camera_) return;
    const Vector3 p = cameraPosition();
    camera_->transform()->SetPosition({position.x, position.y, p.z});
}

void CameraController::PanToPoint(Vector3 point, float duration) {
    DisableUserControl();
    StopRoutine(panCo_);
    if (!camera_) return;
    const Vector3 p = cameraPosition();
    const Vector3 end{point.x, point.y, p.z};
    // PanRoutine's loop would not run once for a duration of 0, so the camera is put there
    // directly, without CorrectBounds.
    if (duration <= 0) {
        camera_->transform()->SetPosition(end);
        return;
    }
    panCo_ = StartRoutine(PanRoutine(end, duration));
}

engine::Routine CameraController::PanRoutine(Vector3 end, float duration) {
    const Vector3 start = cameraPosition();
    float t = 0;
    while (t < duration) {
        // Time is added before the move, so the last step reaches the end: a duration of 0.05 with
        // ticks of 0.02 gives 0.4, 0.8 and 1.2, which counts as 1.
        t += engine::Time::fixedDeltaTime;
        camera_->transform()->SetPosition(Lerper::SmoothLerp(start, end, t / duration));
        CorrectBounds();
        co_await engine::Wait::FixedTick();
    }
}

void CameraController::ZoomTo(float amount, float duration) {
    DisableUserControl();
    StopRoutine(zoomCo_);
    if (!camera_) return;
    // 0 stands for minZoom; other amounts are taken as given, even outside the player's range.
    if (amount == 0) amount = minZoom;
    if (duration <= 0) {
        camera_->orthographicSize = amount;
        UpdateUICameraOrthographicSize();
        return;
    }
    zoomCo_ = StartRoutine(ZoomRoutine(amount, duration));
}

engine::Routine CameraController::ZoomRoutine(float amount, float duration) {
    const float start = camera_->orthographicSize;
    float t = 0;
    while (t < duration) {
        t += engine::Time::fixedDeltaTime;
        camera_->orthographicSize = Lerper::SmoothLerp(start, amount, t / duration);
        UpdateUICameraOrthographicSize();
        screenCoef_ = ScreenCoef();
        CorrectBounds();
        co_await engine::Wait::FixedTick();
    }
}

float CameraController::GetCameraDistanceToCharacter(const ICameraTarget& target) {
    const Vector3 c = cameraPosition(), t = target.FollowPosition();
    // Kept for CheckIfCameraFinishedPaninig, which reads charPos_ after this call. The result is
    // squared to compare with sqrMovementThreshold: 0.0001 is a distance of 0.01.
    camPos_ = {c.x, c.y};
    charPos_ = {t.x, t.y};
    return (camPos_ - charPos_).SqrMagnitude();
}

void CameraController::CheckIfCameraFinishedPaninig(bool toMoveCamera, const ICameraTarget& target) {
    if (!toMoveCamera) return;
    const float d2 = GetCameraDistanceToCharacter(target);
    // A follow that reached its character is done only while the character stays there: once it walks
    // off again (the next walk of this visit) the camera follows it anew.
    if (cameraFinished_) {
        if (d2 <= sqrMovementThreshold) return;
        cameraFinished_ = false;
    }
    // With frames of 0.0167 s and a step of 0.01, the first frame only counts time and each later
    // one starts a new pan until the character is reached.
    if (cameraTime_ > cameraUpdateStep && d2 > sqrMovementThreshold) {
        PanToPoint({charPos_.x, charPos_.y, 0}, cameraUpdateStep);
        cameraTime_ = 0;
    } else if (d2 <= sqrMovementThreshold) {
        SetCameraPosition({charPos_.x, charPos_.y, 0});
        cameraFinished_ = true;
    }
    cameraTime_ += engine::Time::deltaTime;
}

void CameraController::SetBloomVolume(bool flag) {
    if (bloomVolume) bloomVolume->SetActive(flag);
}

void CameraController::UpdateUICameraOrthographicSize() {
    if (uiCamera_ && camera_) uiCamera_->orthographicSize = camera_->orthographicSize;
}

}  // namespace Tansy
