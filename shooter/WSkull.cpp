/*
 * Decides which balls become skulls, and what a shot landing beside a skull or mine destroys.
 * CheckSkull and CheckMine look at the shot's neighbours at the junction of two chains, mark balls
 * for destruction and notify the re-chaining, then pay the shot's rewards if it is still in
 * flight. Both return true only in that last case, so false doesn't mean that nothing was
 * destroyed. Explode handles a direct hit on a mine instead, and each blast is a short-lived
 * WMineBallFX object that sends its own removal notice after a delay.
 */
#include "shooter/WSkull.h"

#include <vector>

#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WCameraShaker.h"
#include "chain/WChain.h"
#include "chain/WChainEffects.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevel.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "shooter/PieceArt.h"

using namespace SpecialPieceRules;

namespace {

// Gives null both when A is the last chain and when A isn't in the list.
WChain* NextChain(WChainOfChains& chains, const WChain& A) {
    for (auto* n = chains.FirstRaw(); n; n = n->NextRaw())
        if (n->Value.get() == &A) return n->NextRaw() ? n->NextRaw()->Value.get() : nullptr;
    return nullptr;
}

// Needs a flying ball in the main loop and also a current ball loaded in the shooter.
bool ShotStillFlying() {
    WMain* main = WMain::Instance();
    IShooter* shooter = WLevelServices::Shooter();
    return main && main->shooterFlyingBall && shooter && shooter->CurrentBallToShoot();
}

// The gap bonus and the strike of a shot that set a skull or mine off.
void ShotRewards() {
    // The two rewards are independent: the gap bonus needs the flying ball, the strike needs the
    // chain ball it collided with.
    WMain* main = WMain::Instance();
    if (!main) return;
    if (WBall* flying = main->shooterFlyingBall.Get()) GapBonusCheck(flying->Position());
    if (main->collidedBallsNode)
        if (WBall* hit = main->collidedBallsNode->Value.Get())
            if (auto* fx = WChainEffects::Effects()) fx->IncrementStrikeBonus(hit->Position());
}

// The mine walk from balls[i] in direction step: mines are marked and explode, the first other ball is hit.
void MineWalk(const std::vector<WBall*>& balls, int i, int step, Destroyed& destroyed) {
    // With mines at 1 and 2 and plain balls at 3 and 4, a walk from 1 with step +1 blows up both
    // mines, hits ball 3 and leaves ball 4 alone. A ball that can't be destroyed ends the walk at
    // once, even before a further mine.
    for (; i >= 0 && i < static_cast<int>(balls.size()); i += step) {
        WBall* b = balls[static_cast<size_t>(i)];
        if (!WBall::IsDestroyable(*b)) return;
        if (b->type == WBallType::mine_ball) {
            b->IsForDestroying = true;
            destroyed.Add(*b);
            WMine::DoMineExplosion(b->Position());
            continue;
        }
        // A ball that was already marked still counts as destroyed and isn't hit a second time.
        if (b->IsForDestroying || b->Match3DestroyBall(true, 0.2f)) destroyed.Add(*b);
        return;
    }
}

}  // namespace

// ---- skulls ----

void WSkull::ResetLevel() {
    // The flag is static and outlives a level, so a shot from the last level must not count in the
    // new one.
    ShotHappend = false;
    randomGenerator = NewGenerator("skull");
}

bool WSkull::AddSkullSprite(WBall& ball) {
    const WLevel* level = Level();
    if (!level || level->skullAverageShow == 0 || ball.IsSpecialEffectAttached) return false;
    // A ball that is already of the skull type skips the chance and the placement tests and only
    // gets its face. For other balls skullAverageShow works as a percentage: at 5, a draw of 4.9
    // makes a skull and a draw of 5 doesn't.
    if (ball.type != WBallType::skull_ball) {
        if (CreatedBallIsPredefined(ball)) return false;
        if (!(U(randomGenerator, 0, 100) < level->skullAverageShow)) return false;
        if (HasReversedBalls(ball)) return false;
    }
    SetSkullComponents(ball);
    return true;
}

void WSkull::SetSkullComponents(WBall& ball) {
    ball.IsSpecialEffectAttached = true;
    ball.type = WBallType::skull_ball;
    // The face is created as a child of the ball because WSkullBall finds its ball through its
    // parent when it is enabled.
    auto* go = engine::GameObject::Create("SkullBall", ball.transform());
    go->AddComponent<WSkullBall>();
}

bool WSkull::CheckSkull(WChainOfChains& chains, WChain& A, bool addingAfter) {
    const WLevel* level = Level();
    if (!level || level->skullAverageShow == 0 || !ShotHappend) return false;
    const std::vector<WBall*> a = WChain::BallsOf(&A);
    const std::vector<WBall*> b = WChain::BallsOf(NextChain(chains, A));
    // Collects the balls on both sides of the shot. With A = [red, skull], B = [shot, blue] and
    // addingAfter, these are A's skull and the blue ball at b[1]; the type test below then keeps
    // only the skull. The size tests cover a shot that has no neighbour on one side.
    std::vector<WBall*> touching;
    if (addingAfter) {
        if (!a.empty()) touching.push_back(a.back());
        if (b.size() > 1) touching.push_back(b[1]);
    } else {
        if (!b.empty()) touching.push_back(b.front());
        if (a.size() > 1) touching.push_back(a[a.size() - 2]);
    }
    Destroyed destroyed;
    for (WBall* ball : touching)
        if (ball->type == WBallType::skull_ball && ball->Match3DestroyBall(false, 0)) destroyed.Add(*ball);
    if (destroyed.count == 0) return false;
    // Marked skulls are always reported, so the re-chaining takes them out; the shot's rewards need the
    // shot still in the main loop's hands.
    Report(destroyed);
    // Cleared only after a kill, so a check that finds no skull leaves the shot able to kill at a
    // later junction.
    ShotHappend = false;
    if (!ShotStillFlying()) return false;
    ShotRewards();
    return true;
}

void WSkull::InstantiateFX(WBall& ball) {
    PieceArt::Burst(ball.Position(), "smoke", {0.45f, 0.45f, 0.5f, 1}, 12, 1.6f, 0.45f, 0.8f);
}

void WSkullBall::OnEnable() {
    engine::Transform* p = transform()->parent();
    parent = p ? p->gameObject() : nullptr;
    parentBall = p ? p->GetComponent<WBall>() : nullptr;
}

void WSkullBall::FixedUpdate() {
    WBall* ball = parentBall.Get();
    if (WMain::isGamePaused || !ball) return;
    // At a ball speed of 40 the factor is 2, so the texture shifts by 0.01 each fixed step.
    tempBAllSpeed = static_cast<float>(ball->GetBallSpeed()) / 20.0f;
    ball->textureOffsetX -= rollingSpeed * tempBAllSpeed;
}

// Switching the face off destroys it for good; a ball that becomes a skull again gets a new one
// from SetSkullComponents.
void WSkullBall::OnDisable() { engine::Destroy(gameObject()); }

// ---- mines ----

void WMine::ResetLevel() { randomGenerator = NewGenerator("mine"); }

// Unlike a skull, a mine must lie in the shot's own chain piece, so a mine across the gap doesn't
// go off. With A = [red, blue, mine, shot] and addingAfter false, the walk starts at index 2 and
// steps down: the mine explodes, blue is hit and red stays.
bool WMine::CheckMine(WChainOfChains& chains, WChain& A, bool addingAfter) {
    const WLevel* level = Level();
    if (!level || level->mineAverageShow == 0) return false;
    const std::vector<WBall*> a = WChain::BallsOf(&A);
    const std::vector<WBall*> b = WChain::BallsOf(NextChain(chains, A));
    Destroyed destroyed;
    if (addingAfter) {
        if (b.size() < 2 || b[1]->type != WBallType::mine_ball) return false;
        b[0]->DestroyAfterTime(0.2f);
        MineWalk(b, 1, +1, destroyed);
    } else {
        if (a.size() < 2 || a[a.size() - 2]->type != WBallType::mine_ball) return false;
        a.back()->DestroyAfterTime(0.2f);
        MineWalk(a, static_cast<int>(a.size()) - 2, -1, destroyed);
    }
    // The marked mines go at the end of this tick whatever happens to the shot.
    WRechainer::SomethingDestroyed(0, 0, 0, {});
    if (!ShotStillFlying()) return false;
    ShotRewards();
    return true;
}

// The gap bonus is read first, because a plain-coloured shot is popped, returned to the shooter's
// pool and cleared from the main loop further down.
void WMine::Explode(WBall& shooterBall, WBall& hitMine) {
    WMain* main = WMain::Instance();
    if (main)
        if (WBall* flying = main->shooterFlyingBall.Get()) GapBonusCheck(flying->Position());
    Destroyed destroyed;
    if (WBall::IsPlainColour(ToInt(shooterBall.type))) {
        // The position is taken before the ball goes back to the pool, since both the pop effect
        // and the position sum use it.
        const engine::Vector3 p = shooterBall.sphereTransform ? shooterBall.sphereTransform->position() : shooterBall.Position();
        if (auto* fx = WChainEffects::Effects()) fx->PlayPopEffect(p, shooterBall.type);
        destroyed.count += 1;
        destroyed.positionSum += p;
        WBallPool::InstanceShooter().Add(&shooterBall);
        if (main) main->shooterFlyingBall.Reset();
    }
    hitMine.IsForDestroying = true;
    const std::vector<WBall*> balls = WChain::BallsOf(hitMine.myChain.get());
    int at = -1;
    for (size_t i = 0; i < balls.size(); ++i)
        if (balls[i] == &hitMine) at = static_cast<int>(i);
    // Starts beside the hit mine and runs on through neighbouring mines to the first other ball,
    // which is hit and ends it. In [red, mine, hit mine, blue, green] the two walks reach the mine
    // and red on one side and blue on the other; green stays. If the hit mine isn't found in its
    // chain, neither walk runs.
    auto walk = [&](int step) {
        if (at < 0) return;
        for (int i = at + step; i >= 0 && i < static_cast<int>(balls.size()); i += step) {
            WBall* ball = balls[static_cast<size_t>(i)];
            if (!WBall::IsDestroyable(*ball)) return;
            if (ball->Match3DestroyBall(true, 0.2f)) destroyed.Add(*ball);
            if (ball->type != WBallType::mine_ball) return;
            DoMineExplosion(ball->Position());
        }
    };
    walk(-1);
    walk(+1);
    Report(destroyed);
}

// A ball that passes the earlier tests uses up a draw of the mine generator, whatever the answer.
bool WMine::AddMineSprite(WBall& ball) {
    const WLevel* level = Level();
    if (!level || level->mineAverageShow == 0 || ball.IsSpecialEffectAttached) return false;
    if (ball.type == WBallType::mine_ball) return true;
    if (CreatedBallIsPredefined(ball)) return false;
    if (!(U(randomGenerator, 0, 100) < level->mineAverageShow)) return false;
    return !HasReversedBalls(ball);
}

void WMine::DoMineExplosion(engine::Vector3 place) {
    auto* go = engine::GameObject::Create("MineExplosion");
    go->transform()->SetPosition({place.x, place.y, 0});
    go->AddComponent<WMineBallFX>();
    PieceArt::Burst(place, "spark", {1.0f, 0.6f, 0.2f, 1}, 18, 4.0f, 0.3f, 0.6f);
    PieceArt::Burst(place, "smoke", {0.35f, 0.3f, 0.3f, 1}, 8, 1.2f, 0.5f, 0.9f);
}

void WMine::DestructionExecution() { WRechainer::SomethingDestroyed(0, 0, 0, {}); }

void WMineBallFX::Start() {
    ShakeCamera();
    StartRoutine(DelayDestrucion());
}

void WMineBallFX::ExecuteDestruction() { WMine::DestructionExecution(); }

void WMineBallFX::ShakeCamera() {
    if (auto* shaker = engine::FindObjectOfType<WCameraShaker>()) shaker->ShakeCamera(1);
}

// The default delay equals the 0.2 seconds that CheckMine gives the shot ball before it is
// destroyed. The blast object removes itself only after sending the notice.
engine::Routine WMineBallFX::DelayDestrucion() {
    co_await engine::Wait::Seconds(delay);
    ExecuteDestruction();
    engine::Destroy(gameObject());
}
