// The flying shot ball against the chains of one path: whether and where it hits, what a special shot
// does on its hit, and how an ordinary shot is inserted (split at the hit ball, turn into the nearer
// slot, push the balls in front by exactly the distance turned in).

#include <cmath>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WBallsDestroyer.h"
#include "chain/WChainEffects.h"
#include "chain/WChainOfChains.h"
#include "chain/WGap.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WMaths.h"
#include "chain/WRechainer.h"
#include "engine/core/Log.h"

using Tansy::GameLogic::GameFlowManager;

namespace {
constexpr int B = 640;           // one ball, path steps
// The same length as B in world units, so one path step is 0.001 units. The turn works in D and
// the push along the path in B, and the two must be changed together.
constexpr float D = 0.64f;       // one ball diameter, world units
constexpr int hitZoneStart = 960;  // no hit in the first 1.5 balls of a path
constexpr int crossingZone = 800;  // no hit within 1.25 balls of a crossing's later pass

// Drops z, so hit tests and angles do not depend on the depth a ball is drawn at.
engine::Vector2 Pos2(const WBall& b) { return engine::Vector2(b.transform()->position()); }

// The index is not checked: the caller clamps the step or tests it against StepCount() first.
engine::Vector2 SampleAt(const WLevelPath& path, int step) {
    const auto& s = path.pathCordinatesArray[static_cast<size_t>(step)];
    return {s[0], s[1]};
}

// A path without steps still gives 0, a step SampleAt could not read; the per-tick callers
// therefore test StepCount() before they sample.
int ClampStep(const WLevelPath& path, int step) { return std::clamp(step, 0, std::max(0, path.StepCount() - 1)); }

// The step of the slot the shot turns into, from the hit ball's current step.
int SlotStep(const WLevelPath& path, const WBall& hit) {
    // With the hit ball at step 3000 the slot is 3640 when adding after and 2360 when adding
    // before. It is worked out anew on each call because the hit ball may move while the shot
    // turns.
    return ClampStep(path, hit.positionInPath + (WChainOfChains::addingAfter ? B : -B));
}

void StrikeBonus(const WBall& at) {
    if (auto* fx = WChainEffects::Effects()) fx->IncrementStrikeBonus(at.transform()->position());
}

void ShotEffect(WBall& shot, WBall& hit) {
    if (auto* fx = WChainEffects::Effects()) fx->PlayShotEffect(shot, hit);
}

// A special shot that has done its work goes back to the shooter's pool.
void ReturnShot(WMain& main, WBall& shot) {
    // Clearing the reference is what ends the shot's flight: the collision and fitting checks
    // return at once when shooterFlyingBall is empty.
    WBallPool::InstanceShooter().Add(&shot);
    main.shooterFlyingBall.Reset();
}

bool IsRearMost(const WChain& c) {
    // The list is held weakly, so a chain whose list is gone counts as not rear-most.
    auto coc = c.myChainOfChains.lock();
    return coc && coc->RearChain() == &c;
}

// The node of a chain in the list that holds it now; null for a chain of an earlier tick's list.
WChainOfChains::NodePtr NodeOf(const WChain& chain) {
    // The lock fails once the list has been freed. A list that is still held but no longer
    // contains the chain is searched to its end and gives null as well.
    auto coc = chain.myChainOfChains.lock();
    if (!coc) return nullptr;
    for (auto* n = coc->FirstRaw(); n; n = n->NextRaw())
        if (n->Value.get() == &chain) return n->shared_from_this();
    return nullptr;
}

// Looks only inside the shot's own chain. After the split the hit ball is in the other chain and
// the shot sits at an end of its own, so at that point fn gets at most the opposite ball; the hit
// ball needs its own handling.
void ForEachNeighbour(WBall* shot, auto&& fn) {
    if (!shot || !shot->myChain) return;
    auto node = shot->myChain->Find(engine::Ref<WBall>(shot));
    if (!node) return;
    if (auto* prev = node->PreviousRaw())
        if (WBall* b = prev->Value.Get()) fn(*b);
    if (auto* next = node->NextRaw())
        if (WBall* b = next->Value.Get()) fn(*b);
}
}  // namespace

// ---- the hit ----

bool WChainOfChains::PathCrossOK(int ballPositionInPath, const std::vector<int>& pathCrosses) {
    // With a crossing at 5000, a ball at 4300 is 700 steps away and refused, while one at 4200 is
    // exactly 800 away and allowed. A path without crossings allows every ball.
    for (int c : pathCrosses)
        if (std::abs(ballPositionInPath - c) < crossingZone) return false;
    return true;
}

// Scans the chains from the rear to the front and settles on the first touched ball that may take
// a hit. The collided fields of WMain are written only when it returns true; after false they
// still hold the previous hit.
bool WChainOfChains::SetCollidedWith(WBall* ballCollided) {
    WMain* main = WMain::Instance();
    WLevelPath* path = myLevelPath.Get();
    if (!main || !path || !ballCollided) return false;
    const engine::Vector2 f = Pos2(*ballCollided);
    const int n = path->StepCount();
    for (Node* c = FirstRaw(); c; c = c->NextRaw()) {
        WChain& chain = *c->Value;
        for (auto* b = chain.FirstRaw(); b; b = b->NextRaw()) {
            WBall* ball = b->Value.Get();
            if (!ball || !WBall::AreBallsCollided(f, Pos2(*ball))) continue;
            // A ball near a crossing is only skipped, so the scan can still find a ball of the
            // other pass lying at the same spot. The test for the path's ends below gives up the
            // whole scan instead.
            if (!PathCrossOK(ball->positionInPath, path->pathCrossesBackward)) continue;
            // The ends of a path take no hit; the shot flies on over them in this tick.
            if (static_cast<double>(ball->positionInPath) < 1.5 * B || ball->positionInPath >= n - B) return false;
            // The shot often touches two balls at once. The ball ahead in the same chain wins only
            // if it is strictly nearer; at equal distance the rear one stays the hit ball.
            WChain::Node* hitNode = b;
            if (auto* ahead = b->NextRaw())
                if (WBall* a = ahead->Value.Get())
                    if (WBall::AreBallsCollided(f, Pos2(*a)) &&
                        engine::Vector2::Distance(f, Pos2(*a)) < engine::Vector2::Distance(f, Pos2(*ball)))
                        hitNode = ahead;
            main->collidedBallWithTheOneFromShooter = hitNode->Value;
            // Besides marking the place, a set node tells the insert push that there is a hit to
            // work from; without it the pushed chain is stopped.
            main->collidedBallsNode = hitNode->shared_from_this();
            main->collidedBallsChain = c->Value;
            main->collidedLevelPath = path;
            return true;
        }
    }
    // Checked while compiling only: 640 * 3 / 2 = 960, so changing B or hitZoneStart alone breaks
    // the build rather than letting the two drift apart.
    static_assert(hitZoneStart == B * 3 / 2);
    return false;
}

// Chooses the nearer of the two slots beside the hit ball and, as a side effect, sets addingAfter,
// which SlotStep, the split and the push all read afterwards.
int WChainOfChains::GetFlyToPosition() {
    WMain* main = WMain::Instance();
    WLevelPath* path = myLevelPath.Get();
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    if (!path || !hit || !shot) return 0;
    const int n = path->StepCount();
    const int h = hit->positionInPath;
    // A slot beyond the path's end or start is replaced by the hit ball's own step, so both
    // candidates stay on the path.
    const int aheadStep = h + B < n ? h + B : h;
    const int behindStep = h - B >= 0 ? h - B : h;
    const engine::Vector3 f = shot->transform()->position();
    auto slot = [&](int step) {
        const engine::Vector2 p = SampleAt(*path, ClampStep(*path, step));
        return engine::Vector3(p.x, p.y, -3);
    };
    // Both points get the same z, because the shot's real depth was changed on the hit and would
    // otherwise count in the distances.
    const engine::Vector3 from(f.x, f.y, -3);
    const float toAhead = engine::Vector3::Distance(from, slot(aheadStep));
    const float toBehind = engine::Vector3::Distance(from, slot(behindStep));
    // A tie goes to the slot ahead.
    addingAfter = toAhead <= toBehind;
    return addingAfter ? aheadStep : behindStep;
}

// Puts the shot's path position halfway between its two neighbours: hit ball at 3000 and opposite
// ball at 3640 give 3320. Without an opposite ball on the path it takes the full slot, 3640 or
// 2360. A result of 0 can also mean that there was no usable step, and then the shot's position is
// left alone.
int WChainOfChains::GetMiddlePositionForInsert() {
    WMain* main = WMain::Instance();
    WLevelPath* path = myLevelPath.Get();
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    if (!path || !hit) return 0;
    const int n = path->StepCount();
    WBall* opposite = main->oppositeCollidedBall.Get();
    int step;
    if (opposite && opposite->positionInPath < n)
        step = (opposite->positionInPath + hit->positionInPath) / 2;
    else
        step = hit->positionInPath + (addingAfter ? B : -B);
    if (step < 0 || step >= n) return 0;
    if (WBall* shot = main->shooterFlyingBall.Get()) shot->positionInPath = step;
    return step;
}

void WChainOfChains::CheckIfFlyingBallStartedColiding(bool firstPass) {
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    if (!shot) return;
    if (!SetCollidedWith(shot)) {
        // Only a first pass moves the shot, so testing it again with firstPass false does not make
        // it travel further.
        if (firstPass) shot->Fly();
        isBallCollided = false;
        WGap::ClearGaps();
        return;
    }
    WBall* hit = main->collidedBallWithTheOneFromShooter.Get();
    if (!main->collidedBallsNode || !hit) return;

    WGap::PopupateGaps();
    if (auto* fx = WChainEffects::Effects()) fx->PlaySound("MarbleHit");
    {
        engine::Vector3 p = shot->transform()->localPosition;
        // Only the depth changes; x and y must stay, since the turn starts from the angle at which
        // the shot touched.
        shot->transform()->localPosition = {p.x, p.y, -7};
    }
    const int shotKind = ToInt(shot->type);
    const int hitKind = ToInt(hit->type);
    // The booster effect takes over here: the shot is neither inserted nor returned to the pool by
    // this method. The true marks a direct hit; CheckBoosterLeftRight passes false for a ball that
    // merely ends up beside the shot.
    if (shotKind <= 20 && WBall::IsBoosterBall(hitKind)) {
        if (auto* fx = WChainEffects::Effects()) fx->OnBoosterBallHit(hitKind, *shot, *hit, true);
        return;
    }

    // Decides what the hit does by the shot's kind. The special shots listed here are not put into
    // a chain; every other kind falls to the default and is inserted.
    switch (shot->type) {
        case WBallType::colorBomb_ball:
            StrikeBonus(*hit);
            ShotEffect(*shot, *hit);
            if (hit->type == WBallType::skull_ball || hit->type == WBallType::pearl_ball) {
                // Both steps are needed: the mark selects the ball for the rebuild at the end of
                // the tick, and the report, counted as SPECIAL, makes that rebuild take place.
                hit->IsForDestroying = true;
                WRechainer::SomethingDestroyed(0, 1, 0, hit->transform()->position());
            } else if (hit->type == WBallType::mine_ball) {
                if (auto* fx = WChainEffects::Effects()) fx->ExplodeMine(*shot, *hit);
            } else {
                WBallsDestroyer::DestroyAllSameColor(hit->type);
            }
            ReturnShot(*main, *shot);
            return;
        case WBallType::fire_ball:
            StrikeBonus(*hit);
            WMain::isGamePaused = true;  // the explosion's animation carries on and resumes the level
            ShotEffect(*shot, *hit);
            return;
        case WBallType::thunder_ball:
            StrikeBonus(*hit);
            // The blast is placed by the shot's position, so it has to come before ReturnShot
            // hands the ball to the pool.
            WBallsDestroyer::DestroyInAngle(shot->transform()->position(), 10);
            ReturnShot(*main, *shot);
            return;
        case WBallType::chakra_ball: {
            WBallsDestroyer::DestroyInRadius(shot->transform()->position(), 2.5);
            ShotEffect(*shot, *hit);
            ReturnShot(*main, *shot);
            GameFlowManager::SetGameFlowByPowerUpActive();
            main->SetSpeedByGameFlow();
            return;
        }
        case WBallType::ball_thunderbolt:
            StrikeBonus(*hit);
            WMain::isGamePaused = true;
            ShotEffect(*shot, *hit);
            // As with the fire ball, the shot stays in shooterFlyingBall and is not pooled here,
            // but this one also moves on at once although the level is paused.
            shot->Fly();
            return;
        default: InsertShotBall(*shot); return;
    }
}

// ---- insertion ----

void WChainOfChains::InsertShotBall(WBall& shot) {
    // Relies on SetCollidedWith having just filled the collided fields. It treats the hit ball,
    // splits its chain at the chosen side, adds the shot to one half and starts the push of the
    // front half; the turn itself then goes on tick by tick in CheckIfFlyingBallEndedFitting.
    WMain* main = WMain::Instance();
    WBall* hit = main->collidedBallWithTheOneFromShooter.Get();
    std::shared_ptr<WChain> chain = main->collidedBallsChain;
    if (!hit || !chain) return;
    // The hit chain must still be in this very list. A chain from a replaced list or from another
    // path ends the insertion before anything is changed.
    NodePtr chainNode = NodeOf(*chain);
    if (!chainNode || chainNode->List() != this) return;

    if (shot.ballTrail) engine::Destroy(shot.ballTrail.Get());
    shot.ballTrail.Reset();
    shot.ballState = WBall::BallState::FLYINGINPATH;

    // The hit ball gets its thaw, unwrapping and crack now, at the touch; the shot's neighbours
    // get theirs once it has settled. Thawing needs a matching type, unwrapping does not.
    if (WBall::AreCompatibleTypes(shot, *hit) && hit->frozen > 0) hit->DecrementFrozen();
    if (hit->candyWrap == WBall::CandyState::WRAPPED) hit->UnwrapCandy();
    if (WBall::IsCrackable(*hit))
        if (auto* pieces = WLevelServices::SpecialPieces(); pieces && pieces->CrackCount(*hit) > 0) pieces->Crack(*hit);

    // Called for addingAfter alone; the returned step is not used. It must run before the split,
    // which depends on that side.
    GetFlyToPosition();
    if (addingAfter) {
        // For balls P Q R S from rear to front with Q hit, the old chain keeps P Q and the new one
        // becomes shot R S, with R as the opposite ball. The opposite ball is read before the shot
        // is added, or it would be the shot itself.
        SplitRightAfter(*chain, hit);
        WBall* rear = newChainRight->FirstBall();
        main->oppositeCollidedBall = rear;
        newChainRight->AddFirst(engine::Ref<WBall>(&shot));
    } else {
        // In the same example the old chain becomes P shot and the new one Q R S, so here the hit
        // ball itself is pushed forward and P is the opposite ball. If the rear-most ball is hit,
        // nothing lies behind it and there is no opposite ball.
        SplitRightBefore(*chain, hit);
        main->oppositeCollidedBall = chain->LastBall();
        chain->AddLast(engine::Ref<WBall>(&shot));
    }
    // The front half goes directly after the hit chain, which keeps the list in rear to front
    // order.
    AddAfter(chainNode, newChainRight);
    chain->insertingRight = true;
    newChainRight->causeOfMovement = WChain::BALLINSERTING;
    newChainRight->SetSpeedUpInsertBall_Angle();
    // Comes after the split because it reads oppositeCollidedBall and may have to take the shot
    // out of its chain again.
    shot.FirstRotateToPositionInPath(addingAfter);
    isBallCollided = true;
}

void WBall::FirstRotateToPositionInPath(bool isAfterBall) {
    WMain* main = WMain::Instance();
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    WLevelPath* path = main ? main->collidedLevelPath.Get() : nullptr;
    if (!hit || !path) return;
    const engine::Vector2 h = Pos2(*hit), f = Pos2(*this);
    // The shot's present direction as seen from the hit ball, in radians; the turn starts here so
    // that the shot does not jump around the ball.
    const double a0 = std::atan2(static_cast<double>(f.y - h.y), static_cast<double>(f.x - h.x));
    currentAngle = a0;
    const auto& level = Tansy::Data::GameData::CurrentLevel;
    // Degrees per tick, turned into radians below. Without a current level it is 0 and the shot
    // would not turn.
    const float perTick = static_cast<float>(level ? level->speedOfBallShot : 0) * ballRotateSpeedAtCollision;
    double e = static_cast<double>(perTick) * DEG_TO_RAD;
    if (main->isInSpeedUpMode) e *= 3;

    const int s = hit->positionInPath + (isAfterBall ? B : -B);
    if (s < 0 || s >= path->StepCount()) {
        // Cannot happen inside the hit zones; the shot is dropped rather than left half inserted.
        if (myChain) myChain->Remove(engine::Ref<WBall>(this));
        WBallPool::InstanceShooter().Add(this);
        main->shooterFlyingBall.Reset();
        return;
    }
    const engine::Vector2 p = SampleAt(*path, s);
    const float theta = WMaths::GetAngleBetweenThreeDots(h, p, f);
    // Only a shot added behind a chain's rear-most ball needs a position of its own, scaled by the
    // angle still to turn. With the hit ball at 3000, 90 degrees gives 3000, 45 gives 3000 - (640
    // - 320) = 2680 and 0 gives the slot itself, 2360.
    if (isAfterBall || main->oppositeCollidedBall)
        positionInPath = hit->positionInPath;
    else
        positionInPath = hit->positionInPath -
                         static_cast<int>(static_cast<float>(B) - std::abs(theta) * static_cast<float>(B) / 90.0f);
    // The sign of theta picks the shorter way round to the slot, and IsInPlaceOnPath later
    // compares against this sign.
    currentAngleToAdd = theta >= 0 ? e : -e;
    currentAngle = std::fmod(a0 + currentAngleToAdd, 2 * 3.14159265358979323846);
    RotateToPositionInPath(h.x, h.y);
}

// Sets the shot exactly one diameter from the given centre and advances the angle by one step. The
// caller passes the hit ball's current position, so the shot follows that ball if it moves.
void WBall::RotateToPositionInPath(float centreX, float centreY) {
    engine::Transform* t = transform();
    const double a = currentAngle + currentAngleToAdd;
    const engine::Vector3 old = t->position();
    t->SetPosition({centreX + D * static_cast<float>(std::cos(a)), centreY + D * static_cast<float>(std::sin(a)), old.z});
    currentAngle += currentAngleToAdd;
}

// The shot is in place once it has turned past the slot: theta then has the opposite sign to the
// step. Turning by +5 degrees with 3 left gives -2, which ends the turn. A theta of exactly 0 does
// not count, so one more step follows.
bool WBall::IsInPlaceOnPath(float centreX, float centreY, float targetX, float targetY) const {
    const float theta = WMaths::GetAngleBetweenThreeDots({centreX, centreY}, {targetX, targetY}, Pos2(*this));
    return (theta > 0 && currentAngleToAdd < 0) || (theta < 0 && currentAngleToAdd > 0);
}

void WChainOfChains::CheckIfFlyingBallEndedFitting() {
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    WLevelPath* path = myLevelPath.Get();
    if (!shot || !hit || !path || path->StepCount() == 0) return;
    const engine::Vector2 h = Pos2(*hit);
    const engine::Vector2 target = SampleAt(*path, SlotStep(*path, *hit));
    // Each tick either turns the shot one step and leaves, or finds it in place and runs the
    // closing steps below once.
    if (!shot->IsInPlaceOnPath(h.x, h.y, target.x, target.y)) {
        shot->RotateToPositionInPath(h.x, h.y);
        return;
    }
    // This state is the signal SetSpeedUpInsertBallUpdateAfter_Angle waits for to end the push.
    // shooterFlyingBall stays set here because the push still reads it.
    shot->ballState = WBall::BallState::INPATH;
    if (shot->ballShadowRoot) shot->ballShadowRoot->SetActive(true);
    // The hit ball is passed on its own because the neighbour checks that follow see only the
    // shot's chain.
    CheckCrackableCollided(hit);
    CheckCrackableLeftRight(shot);
    CheckFrozenLeftRight(shot);
    CheckCandyWrapLeftRight(shot);
    CheckBoosterLeftRight(shot);
    main->insertedBall = shot->type;
    shot->transform()->localScale = {1, 1, 1};
    isBallCollided = false;
    if (auto* fx = WChainEffects::Effects()) fx->CheckShouldResetStrikeBonus();
}

// ---- neighbour checks ----

void WChainOfChains::CheckCrackableCollided(WBall* collidedBall) {
    if (!collidedBall || !WBall::IsCrackable(*collidedBall)) return;
    if (auto* pieces = WLevelServices::SpecialPieces()) pieces->CheckIfShouldBreak(*collidedBall);
}

void WChainOfChains::CheckCrackableLeftRight(WBall* shooterBall) {
    auto* pieces = WLevelServices::SpecialPieces();
    if (!pieces) return;
    ForEachNeighbour(shooterBall, [&](WBall& b) {
        if (!WBall::IsCrackable(b)) return;
        // Crack first, then test for breaking, so that this crack already counts. The hit ball had
        // its crack in InsertShotBall and is only tested.
        pieces->Crack(b);
        pieces->CheckIfShouldBreak(b);
    });
}

void WChainOfChains::CheckFrozenLeftRight(WBall* shooterBall) {
    ForEachNeighbour(shooterBall, [&](WBall& b) {
        if (WBall::AreCompatibleTypes(b, *shooterBall) && b.frozen > 0) b.DecrementFrozen();
    });
}

void WChainOfChains::CheckCandyWrapLeftRight(WBall* shooterBall) {
    ForEachNeighbour(shooterBall, [](WBall& b) {
        if (b.candyWrap == WBall::CandyState::WRAPPED) b.UnwrapCandy();
    });
}

void WChainOfChains::CheckBoosterLeftRight(WBall* shooterBall) {
    ForEachNeighbour(shooterBall, [&](WBall& b) {
        if (!WBall::IsBoosterBall(ToInt(b.type))) return;
        if (auto* fx = WChainEffects::Effects()) fx->OnBoosterBallHit(ToInt(b.type), *shooterBall, b, false);
    });
}

void WChainOfChains::CheckCrackable(WBall* shooterBall, WBall* collidedBall) {
    CheckCrackableCollided(collidedBall);
    CheckCrackableLeftRight(shooterBall);
}

// ---- the insert push ----

void WChain::SetSpeedUpInsertBall_Angle() {
    // Runs once, at the first insertion. The flag tells the before-update programme (true) from
    // the after-update one (false).
    static const bool registered = [] {
        RegisterProgramme("SetSpeedUpInsertBallUpdateBefore_Angle", true, &SetSpeedUpInsertBallUpdateBefore_Angle);
        RegisterProgramme("SetSpeedUpInsertBallUpdateAfter_Angle", false, &SetSpeedUpInsertBallUpdateAfter_Angle);
        return true;
    }();
    (void)registered;
    // Must start from 0 for each insertion, since the push only lets this value grow. The chain's
    // own speed is 0 as well, because the push moves it by writing its rear ball's step.
    previousCosA = 0;
    _chainSpeed = 0;
    SetFixedUpdateBeforeDelegate(&SetSpeedUpInsertBallUpdateBefore_Angle);
    SetFixedUpdateAfterDelegate(&SetSpeedUpInsertBallUpdateAfter_Angle);
}

void WChain::SetSpeedUpInsertBallUpdateBefore_Angle(WChain& c) {
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    WLevelPath* path = c.MyPath();
    // The test for the shot has to stay first: it is null whenever main is, which protects the
    // access to main after it.
    if (!shot || !main->collidedBallsNode || c.Count() == 0 || !hit || !path || path->StepCount() == 0) {
        c.SetStop();
        return;
    }
    const engine::Vector2 p = SampleAt(*path, SlotStep(*path, *hit));
    const float d = engine::Vector2::Distance(Pos2(*shot), p);
    // Law of cosines for the angle at the hit ball between shot and slot, both one diameter away.
    // At distance D it gives 0.5, that is 60 degrees, and at distance 0 it gives 1.
    double cosA = (D * D + D * D - d * d) / (2.0 * D * D);
    // Never lets the value fall, so the pushed balls do not slip back when the measured distance
    // grows for a tick.
    if (cosA < c.previousCosA) cosA = c.previousCosA;
    c.previousCosA = cosA;
    WBall* rear = c.FirstBall();
    if (!rear) return;
    // More than 60 degrees from the slot the shot does not yet push, and the chain's rear ball is
    // kept at the hit ball's step.
    if (cosA < 0.5) {
        rear->positionInPath = hit->positionInPath;
        return;
    }
    const int base = WChainOfChains::addingAfter ? hit->positionInPath : shot->positionInPath;
    // Spreads one ball length over the last 60 degrees: a cosine of 0.5 gives base, 0.75 gives
    // base + 960 - 640 = base + 320, and 1 gives base + 640.
    const int n = base + static_cast<int>(cosA * 2 * B) - B;
    // The steps moved in this tick; must be taken before the rear ball's old position is
    // overwritten.
    c.ballInsertingSpeed = n - rear->positionInPath;
    rear->positionInPath = n;
}

void WChain::SetSpeedUpInsertBallUpdateAfter_Angle(WChain& c) {
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    // Keeps the push going until the shot has settled; a shot that is gone ends it too.
    if (shot && shot->ballState != WBall::BallState::INPATH) return;
    // If the chain still has this cause when the tick ends in a rebuild, its balls get a new chain
    // instead of one that inherits from it.
    c.causeOfMovement = BALLINSERTED;
    c.RemoveAllDelegates();
    // The chain behind may have been rolling back when the shot went in, so its meeting with this
    // one is settled now.
    if (auto left = c.collidedChainLeft; left && left->Count() > 0 &&
                                         (left->causeOfMovement == COMBOBACKWARD ||
                                          left->causeOfMovement == BACKAFTERNOCOMBO)) {
        left->insertingRight = false;
        if (shot) shot->ballState = WBall::BallState::INPATH;
        // A piece of an earlier tick's list has no node any more and nothing to meet.
        if (auto node = NodeOf(*left))
            if (auto coc = left->myChainOfChains.lock()) coc->DoCombo(node, false, false);
    }
    using Flow = GameFlowManager::GameFlow;
    // Gives the chain the speed the current flow asks for: forward and slow flow drive only the
    // rear-most chain, backward flow only the front-most, and the others get 0.
    switch (GameFlowManager::GF()) {
        case Flow::FORWARD:
            if (IsRearMost(c))
                c.SetChainSpeed(WMain::ForwardSpeed);
            else
                c._chainSpeed = 0;
            break;
        case Flow::STANDING: c._chainSpeed = 0; break;
        case Flow::BACKWARD:
            if (c.IsFrontMost())
                c.SetChainSpeed(PowerUpManager::isInRewindActive ? WMain::RewindSpeed : WMain::BackwardSpeed);
            else
                c._chainSpeed = 0;
            break;
        case Flow::SLOW:
            if (IsRearMost(c))
                c.SetChainSpeed(WMain::SlowSpeed);
            else
                c._chainSpeed = 0;
            break;
    }
}
