/*
 * Moves a marble along its path and applies the rules for hits, wrappers, power-ups and removal.
 * Step advances positionInPath, handles both ends of the path and records a placement, which
 * MoveInPath writes to the transform at once and StepInPath leaves for SyncAllTransforms. Since
 * the transform can lag behind, methods that build on its current position call SyncTransform
 * first. Match3DestroyBall and SetForDestroying let AbsorbHit use up a protective layer before
 * they mark the ball. A shot ball is swung around the ball it struck by
 * FirstRotateToPositionInPath, then by RotateToPositionInPath, with IsInPlaceOnPath telling when
 * it has reached its slot.
 */
#include "chain/WBall.h"

#include <cmath>

#include "chain/GameData.h"
#include "chain/PowerUpManager.h"
#include "chain/WBallPool.h"
#include "chain/WChain.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WMaths.h"
#include "chain/WRechainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "level_flow/WEndLevel.h"

namespace {
// In each of these ranges the last digit, 1 to 6, is the plain colour, which is what lets
// UnspecialType use a remainder.
bool IsColourVariant(int t) {
    return (t >= 11 && t <= 16) || (t >= 101 && t <= 106) || (t >= 121 && t <= 126) || (t >= 141 && t <= 146) ||
           (t >= 181 && t <= 186);
}
}  // namespace

// For example 14 becomes 4 and 183 becomes 3, while 604 is in no variant range and comes back
// unchanged.
int WBall::UnspecialType(int type) { return IsColourVariant(type) ? type % 10 : type; }

// The variant is found by enum name, not by arithmetic: the plain kind's name, an underscore and
// the power-up's key must spell an existing WBallType. Renaming an enumerator therefore breaks the
// lookup, which then logs an error and keeps the current kind.
int WBall::GetPowerUpedType(int currentBallType, const std::string& powerUp) {
    if (IsSpecial(currentBallType)) return currentBallType;
    std::string name = engine::EnumToString(ToBallType(currentBallType)) + "_" + powerUp;
    if (auto t = engine::EnumFromString<WBallType>(name)) return ToInt(*t);
    engine::Log::Error("WBall: no ball kind named {}", name);
    return currentBallType;
}

// Reverses GetPowerUpedType by cutting the name at its first underscore. Only kinds 101 to 200 are
// tried, and a name that does not split into a known kind leaves the type as it was.
int WBall::UnPowerUpType(int type) {
    if (type <= 100 || type > 200) return type;
    std::string name = engine::EnumToString(ToBallType(type));
    auto underscore = name.find('_');
    if (underscore == std::string::npos || underscore <= 1 || underscore >= name.size() - 1) return type;
    if (auto t = engine::EnumFromString<WBallType>(name.substr(0, underscore))) return ToInt(*t);
    return type;
}

// A colour and its powered variants share one id, so 1 and 121 both give 4. Unlisted kinds fall
// back to 0, the id of colour 6.
int WBall::GetTextureIDByType(int type) {
    switch (type) {
        case 1: case 101: case 121: case 141: case 181: return 4;
        case 2: case 102: case 122: case 142: case 182: return 2;
        case 3: case 103: case 123: case 143: case 183: return 3;
        case 4: case 104: case 124: case 144: case 184: return 1;
        case 5: case 105: case 125: case 145: case 185: return 5;
        case 6: case 106: case 126: case 146: case 186: return 0;
        case 604: case 2000: case 2001: case 2002: case 2600: return 7;
        case 605: return 6;
        default: return 0;
    }
}

void WBall::SetBallTexture() {
    ballTextureId = GetTextureIDByType(ToInt(type));
    // A random start of the roll, so that neighbouring balls of one colour do not look stamped.
    rollAngle = engine::Random::Range(0.0f, 90.0f);
    if (auto* looks = WLevelServices::BallLooks()) looks->ShowKind(*this);
}

void WBall::RestorePlainLook() {
    if (sphereTransform) sphereTransform->gameObject()->SetActive(true);
    if (!specialBallSprite) return;
    if (auto* renderer = specialBallSprite->GetComponent<engine::SpriteRenderer>()) renderer->sprite = engine::Sprite();
    specialBallSprite->SetActive(false);
}

WLevelPath* WBall::MyPath() const { return myChain ? myChain->MyPath() : nullptr; }

// Without a path there is no length to check against, so only the step counter moves and no
// placement is made.
bool WBall::MoveInPath(int stepsOfMoving) {
    WLevelPath* path = MyPath();
    if (!path) {
        positionInPath += stepsOfMoving;
        return true;
    }
    return MoveInPath(stepsOfMoving, *path);
}

void WBall::ParkAtDeadPosition() {
    placementPending = false;  // where it stood on the path no longer matters
    transform()->SetPosition(WGameSettings::positionOfDeadBalls);
    parkedAtDeadPosition = true;
}

// The flag spares most balls a look at the transform. When it is set, the real position decides,
// after any pending placement is written, so a ball that was placed elsewhere clears its own flag
// here.
bool WBall::IsAtDeadPosition() {
    if (!parkedAtDeadPosition) return false;
    SyncTransform();
    if (transform()->position() == WGameSettings::positionOfDeadBalls) return true;
    parkedAtDeadPosition = false;  // placed elsewhere since
    return false;
}

bool WBall::MoveInPath(int stepsOfMoving, WLevelPath& path) { return Step(stepsOfMoving, path, false); }

bool WBall::StepInPath(int stepsOfMoving, WLevelPath& path) { return Step(stepsOfMoving, path, true); }

std::vector<engine::Ref<WBall>>& WBall::PendingPlacements() {
    static std::vector<engine::Ref<WBall>> pending;
    return pending;
}

// The rotation is written every time, but the position only if a step recorded one; a ball that is
// not in the INPATH state thus turns without being pulled onto the path.
void WBall::ApplyPlacement() const {
    placementPending = false;
    engine::Transform* t = ownTransform ? ownTransform : transform();
    t->localRotation = placementRotation;
    if (placementHasPosition) t->localPosition = placementPosition;
}

void WBall::SyncAllTransforms() {
    auto& pending = PendingPlacements();
    // A queued ball may be gone by now, in which case its reference yields null and is skipped.
    for (auto& ref : pending)
        if (WBall* ball = ref.Get()) ball->SyncTransform();
    pending.clear();
}

// Returns false for a ball that is parked or has just been pushed back off the start, and true
// otherwise, including at the end of the path. The counter is advanced before the parked check, so
// it changes even for a parked ball.
bool WBall::Step(int stepsOfMoving, WLevelPath& path, bool deferTransform) {
    positionInPath += stepsOfMoving;

    if (IsAtDeadPosition()) return false;

    const int length = path.StepCount();
    if (positionInPath >= length) {
        // Keeps the step a valid index: on a path of 5000 steps, 5003 becomes 4999.
        positionInPath = length - 1;
        gameObject()->SetActive(false);
        if (!PowerUpManager::isInRewindActive) WEndLevel::BallLeftPath = true;
        return true;
    }

    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
        // A skull ball that becomes active again needs its sprite attached anew, so the attached
        // mark is dropped first.
        if (type == WBallType::skull_ball) {
            IsSpecialEffectAttached = false;
            if (auto* pieces = WLevelServices::SpecialPieces()) pieces->AddSkullSprite(*this);
        }
    }

    // Rewound past the start, the ball is stored on the path's reversedBalls stack and parked. The
    // entry holds just a type and a crack count, so the type has to be settled before the push.
    if (positionInPath < 0) {
        const int kind = ToInt(type);
        if ((kind >= 1000 && kind <= 1002) || kind == 1500 || kind == 1501)
            if (auto* main = WMain::Instance()) main->ingredientEntered -= 1;
        // Records a visible firefly in the type number itself: 3 becomes 13, and 123 is first
        // reduced to 3 and then becomes 13.
        if (fireflySprite && fireflySprite->activeSelf()) type = ToBallType(UnspecialType(ToInt(type)) + 10);
        // The wrapper is removed here, so the stored entry carries the kind that was inside it.
        if (type == WBallType::candy_wrap) {
            type = ballTypeInCandyWrap;
            ballTypeInCandyWrap = WBallType::any;
            candyWrap = CandyState::UNWRAPPED;
            DestroyCandyWrapEffect();
        }
        if (IsCrackable(*this))
            if (auto* pieces = WLevelServices::SpecialPieces()) savedCrackableCounter = pieces->CrackCount(*this);
        path.reversedBalls.push({type, savedCrackableCounter});
        if (auto* main = WMain::Instance()) main->ballsCreated -= 1;
        ParkAtDeadPosition();
        return false;
    }

    const auto& sample = path.pathCordinatesArray[static_cast<size_t>(positionInPath)];
    // Measured from the last placed step, so the roll follows the distance really covered: going
    // from step 100 to 107 changes the angle by -2.
    rollAngle += static_cast<float>(_lastPositionInPath - positionInPath) / 3.5f;
    _lastPositionInPath = positionInPath;
    // Once the game is ending, a ball in another state also follows the path from here on.
    if (WEndLevel::endGame) ballState = BallState::INPATH;
    // As SetPositionOfBall, with the checks above already made.
    const bool onPath = ballState == BallState::INPATH;
    // Several steps before a write (several ticks in a frame) leave the last rotation and the last
    // position on the path, as writing at every step would.
    if (!placementPending) placementHasPosition = false;
    if (onPath) {
        // The depth term runs from 0 to just under 3: step 2000 of 6000 adds 1.0 to pathOffset.
        placementPosition = {sample[0], sample[1],
                             pathOffset + static_cast<float>(positionInPath) * 3.0f / static_cast<float>(length)};
        placementHasPosition = true;
    }
    placementRotation = sample[2];
    // Later steps before the write only overwrite the recorded values, so they do not queue the
    // ball again.
    if (!placementPending) {
        placementPending = true;
        if (deferTransform) PendingPlacements().emplace_back(this);
    }
    if (!deferTransform) ApplyPlacement();
    if (positionInPath < 1000) FadeinShadow(positionInPath);
    return true;
}

void WBall::SetPositionOfBall() {
    if (WLevelPath* path = MyPath()) SetPositionOfBall(*path);
}

void WBall::SetPositionOfBall(const WLevelPath& path) {
    // An older placement still waiting would otherwise be written later and undo the position set
    // below.
    SyncTransform();
    const int length = path.StepCount();
    if (ballState != BallState::INPATH || positionInPath < 0 || positionInPath >= length) return;
    const auto& sample = path.pathCordinatesArray[static_cast<size_t>(positionInPath)];
    // Depth grows toward the hole, so balls nearer the hole are drawn behind.
    transform()->localPosition = {sample[0], sample[1],
                                  pathOffset + static_cast<float>(positionInPath) * 3.0f / static_cast<float>(length)};
}

// Rises linearly from 0 at step 300 to 1 at step 999, with about 0.5 at step 650. The result is
// not clamped, so steps below 300 give negative values.
void WBall::FadeinShadow(int position) {
    shadowAlpha = static_cast<float>(position - 300) / static_cast<float>(999 - 300);
}

// Flies along the transform's own right axis, one fixed tick per call: with a shot speed of 10 and
// a tick of 0.02 s it moves 0.52 units. Without a level the speed is 0 and the ball stays put.
void WBall::Fly() {
    SyncTransform();
    const float shotSpeed = Tansy::Data::GameData::CurrentLevel
                                ? static_cast<float>(Tansy::Data::GameData::CurrentLevel->speedOfBallShot)
                                : 0.0f;
    transform()->localPosition += transform()->right() * (engine::Time::fixedDeltaTime * 2.6f * shotSpeed);
}

int WBall::GetBallSpeed() const {
    if (myChain) return myChain->chainSpeed();
    if (auto* main = WMain::Instance()) return main->GetForwardSpeed();
    return WMain::ForwardSpeed;
}

bool WBall::AreBallsCollided(const WBall& a, const WBall& b) {
    return AreBallsCollided(engine::Vector2(a.Position()),
                            engine::Vector2(b.Position()));
}

bool WBall::AreBallsCollided(engine::Vector2 a, engine::Vector2 b) { return engine::Vector2::Distance(a, b) <= 0.64f + 0.01f; }

bool WBall::AreBallsCollidedInPath(const WBall* a, const WBall* b) {
    if (!a || !b) return false;
    return std::abs(a->positionInPath - b->positionInPath) <= 640;
}

// Each hit removes one layer, ice before gum, so a gummy ball with frozen at 2 survives three
// hits. True means the hit was used up and the ball must stay.
bool WBall::AbsorbHit() {
    if (frozen > 0) {
        DecrementFrozen();
        return true;
    }
    if (gummy) {
        // Cleared before the call, because SetGummySprite reads this flag to decide on the burst.
        gummy = false;
        SetGummySprite(true);
        return true;
    }
    return false;
}

// False means a layer took the hit. The delayed form also reports to WRechainer when its time is
// up; the immediate form only sets the mark and leaves the reporting to the caller.
bool WBall::Match3DestroyBall(bool afterTime, float time) {
    if (AbsorbHit()) return false;
    if (afterTime)
        DestroyAfterTime(time);
    else
        IsForDestroying = true;
    return true;
}

// Returns true only if the ball was marked here. A wrapped ball loses its wrapper and survives as
// the kind inside, and a crackable one is handed to the special-piece service, which gives false
// whatever the crack leads to.
bool WBall::SetForDestroying() {
    if (!IsDestroyable(*this) && !IsCrackable(*this)) return false;
    if (AbsorbHit()) return false;
    if (!IsCrackable(*this)) {
        if (candyWrap != CandyState::UNWRAPPED) {
            UnwrapCandy();
            type = ballTypeInCandyWrap;
            ballTypeInCandyWrap = WBallType::any;
            candyWrap = CandyState::UNWRAPPED;
            DestroyCandyWrapEffect();
            return false;
        }
        IsForDestroying = true;
        return true;
    }
    if (auto* pieces = WLevelServices::SpecialPieces()) {
        pieces->Crack(*this);
        pieces->CheckIfShouldBreak(*this);
    }
    return false;
}

void WBall::DestroyInstant() {
    IsForDestroying = true;
    WRechainer::SomethingDestroyed(0, 0, 0, {});
}

void WBall::DestroyAfterTime(float time) {
    // A new request replaces a running countdown, so the latest delay is the one that counts.
    StopRoutine(destroyRoutine_);
    destroyRoutine_ = StartRoutine(DestroyAfterTimeRoutine(time));
}

engine::Routine WBall::DestroyAfterTimeRoutine(float time) {
    co_await engine::Wait::Seconds(time);
    IsForDestroying = true;
    WRechainer::SomethingDestroyed(0, 0, 0, {});
}

void WBall::DecrementFrozen() {
    frozen -= 1;
    SetFrozenSprite();
    SpawnFrozenFX();
}

void WBall::SetFrozenSprite() {
    if (auto* looks = WLevelServices::BallLooks()) looks->ShowFrozen(*this);
}

void WBall::SpawnFrozenFX() {
    if (auto* looks = WLevelServices::BallLooks()) looks->SpawnFrozenFX(*this);
}

void WBall::SetGummySprite(bool wasGummy) {
    bool burst = false;
    if (gummy) {
        // The burst plays only for a ball that was not flagged gummyInPath. The flag is used up by
        // the first call, so a later call on a ball that is still gummy does burst.
        burst = !gummyInPath;
        gummyInPath = false;
    }
    if (auto* looks = WLevelServices::BallLooks()) looks->ShowGummy(*this, wasGummy, burst);
}

void WBall::SetCandyWrapSprite() {
    // The kind must be saved before it is overwritten. Wrapping an already wrapped ball would save
    // candy_wrap itself and lose the kind inside.
    ballTypeInCandyWrap = type;
    type = WBallType::candy_wrap;
    candyWrap = CandyState::WRAPPED;
    if (auto* looks = WLevelServices::BallLooks()) looks->ShowCandyWrap(*this);
}

// Acts only on the WRAPPED state, so the effect is not spawned twice. The type stays candy_wrap
// until FreeWrappedBall or SetForDestroying restores the hidden kind.
void WBall::UnwrapCandy() {
    if (candyWrap != CandyState::WRAPPED) return;
    candyWrap = CandyState::READYFORUNWRAPPING;
    DestroyCandyWrapEffect();
    if (auto* looks = WLevelServices::BallLooks()) looks->SpawnCandyUnwrapFX(*this);
}

void WBall::FreeWrappedBall() {
    type = ballTypeInCandyWrap;
    ballTypeInCandyWrap = WBallType::any;
    candyWrap = CandyState::UNWRAPPED;
    DestroyCandyWrapEffect();
}

void WBall::DestroyCandyWrapEffect() {
    if (candyWrapEffect) engine::Destroy(candyWrapEffect.Get());
    candyWrapEffect.Reset();
    if (auto* looks = WLevelServices::BallLooks()) looks->RemoveCandyWrap(*this);
}

void WBall::PowerUpCoroutine(float timeOfPower, const std::string& /*typeOfPowerUp*/) {
    StopRoutine(powerUpRoutine_);
    powerUpRoutine_ = StartRoutine(PowerUpRoutine(timeOfPower));
}

// Fades the power-up look in by 0.01 a frame while more than a second remains, holds it, fades it
// out in the last second, then restores the plain type. With 5 seconds the fade-out starts once
// the timer passes 4; with 1 second or less there is no fade-in.
engine::Routine WBall::PowerUpRoutine(float timeOfPower) {
    float timer = 0;
    float alpha = 0;
    float last = engine::Time::time;
    // Adds the game time since the previous call, so the waits between calls are counted whatever
    // their real length.
    auto advance = [&] {
        timer += engine::Time::time - last;
        last = engine::Time::time;
    };
    auto show = [&](bool clear) {
        if (auto* looks = WLevelServices::BallLooks()) looks->SetPowerUpAlpha(*this, alpha, clear);
    };
    show(false);
    while (true) {
        if (timer >= timeOfPower) {
            alpha = 0;
            type = ToBallType(UnPowerUpType(ToInt(type)));
            show(true);
            co_return;
        }
        if (WMain::isGamePaused) {
            // The timer is not advanced while paused, so the paused time is added at the next advance.
            co_await engine::Wait::Seconds(0.1f);
            continue;
        }
        while (alpha < 1 && timeOfPower - timer > 1) {
            alpha += 0.01f;
            advance();
            show(false);
            co_await engine::Wait::NextFrame();
        }
        advance();
        while (alpha > 0 && timeOfPower - timer < 1) {
            alpha -= 0.01f;
            advance();
            show(false);
            co_await engine::Wait::NextFrame();
        }
        co_await engine::Wait::Seconds(0.1f);
    }
}

// Makes three full pulses over the whole time: with timeOfPower 6 it is 0 at second 0, 1 at second
// 1 and 0 again at second 2. timeOfPower must not be zero.
float WBall::GetPowerUpAlpha(float timer, float timeOfPower) {
    return (1.0f - std::cos(timer * 3.14159265f * 6.0f / timeOfPower)) * 0.5f;
}

// A stopped routine does not reach its last lines: a powered type is not turned back and a pending
// destruction is not marked.
void WBall::StopBallRoutines() {
    StopRoutine(powerUpRoutine_);
    StopRoutine(destroyRoutine_);
}

engine::GameObject* WBall::InstantiateAddon(const std::string& templatePath) {
    return engine::Templates::Instantiate(templatePath, transform());
}

// Lists only direct children that are active right now, so it must run while they are still in
// their default state.
void WBall::CaptureDefaultActive() {
    defaultActive.clear();
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->activeSelf()) defaultActive.emplace_back(child->gameObject());
}

// ---- turning a shot ball into its slot ----

namespace {
constexpr int kBallSteps = 640;      // one ball, path steps
constexpr float kBallDiameter = 0.64f;  // world units
engine::Vector2 Pos2(const WBall& b) { return engine::Vector2(b.Position()); }
}  // namespace

// Starts the swing of a shot ball around the ball it hit. Angles are taken about the hit ball's
// centre, and the sign of theta, from the target slot to the shot ball, fixes the direction of
// turn for the whole swing.
void WBall::FirstRotateToPositionInPath(bool isAfterBall) {
    WMain* main = WMain::Instance();
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    WLevelPath* path = main ? main->collidedLevelPath.Get() : nullptr;
    if (!hit || !path) return;
    const engine::Vector2 h = Pos2(*hit), f = Pos2(*this);
    const double a0 = std::atan2(static_cast<double>(f.y - h.y), static_cast<double>(f.x - h.x));
    currentAngle = a0;
    const auto& level = Tansy::Data::GameData::CurrentLevel;
    const float perTick = static_cast<float>(level ? level->speedOfBallShot : 0) * ballRotateSpeedAtCollision;
    double e = static_cast<double>(perTick) * DEG_TO_RAD;
    if (main->isInSpeedUpMode) e *= 3;

    // The target slot is one ball ahead of or behind the hit ball: for a hit at step 2000 it is
    // 2640 or 1360.
    const int s = hit->positionInPath + (isAfterBall ? kBallSteps : -kBallSteps);
    if (s < 0 || s >= path->StepCount()) {
        // Cannot happen inside the hit zones; the shot is dropped rather than left half inserted.
        if (myChain) myChain->Remove(engine::Ref<WBall>(this));
        WBallPool::InstanceShooter().Add(this);
        main->shooterFlyingBall.Reset();
        return;
    }
    const engine::Vector2 p = path->PointAtStep(s);
    const float theta = WMaths::GetAngleBetweenThreeDots(h, p, f);
    // An after-ball starts from the hit ball's step. Otherwise the step depends on how far the
    // ball still has to turn: 90 degrees gives the hit ball's own step, 45 gives 320 less and 0
    // gives the full 640 less.
    if (isAfterBall || main->oppositeCollidedBall)
        positionInPath = hit->positionInPath;
    else
        positionInPath = hit->positionInPath -
                         static_cast<int>(static_cast<float>(kBallSteps) - std::abs(theta) * static_cast<float>(kBallSteps) / 90.0f);
    currentAngleToAdd = theta >= 0 ? e : -e;
    currentAngle = std::fmod(a0 + currentAngleToAdd, 2 * 3.14159265358979323846);
    RotateToPositionInPath(h.x, h.y);
}

// Keeps the ball exactly one diameter from the centre, so the two go on touching during the turn;
// its depth is left as it was.
void WBall::RotateToPositionInPath(float centreX, float centreY) {
    SyncTransform();
    engine::Transform* t = transform();
    const double a = currentAngle + currentAngleToAdd;
    const engine::Vector3 old = t->position();
    t->SetPosition({centreX + kBallDiameter * static_cast<float>(std::cos(a)), centreY + kBallDiameter * static_cast<float>(std::sin(a)), old.z});
    currentAngle += currentAngleToAdd;
}

// The slot is reached once the angle to it has changed sign against the direction of turn, so a
// tick that steps past the slot is still noticed. An angle of exactly 0 does not count yet; the
// next tick passes it.
bool WBall::IsInPlaceOnPath(float centreX, float centreY, float targetX, float targetY) const {
    const float theta = WMaths::GetAngleBetweenThreeDots({centreX, centreY}, {targetX, targetY}, Pos2(*this));
    return (theta > 0 && currentAngleToAdd < 0) || (theta < 0 && currentAngleToAdd > 0);
}
