// What a booster ball in a chain does when a shot reaches it: the bomb sends fragments that explode
// where they land, the colour mist recolours its neighbours in the shot's colour, the rainbow sends a
// particle to every ball of the shot's colour and pops it.

#include <algorithm>

#include "chain/GameFlowManager.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "chain/WTextureResources.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/BombFragment.h"
#include "shooter/BoosterFlow.h"
#include "shooter/BoosterManager.h"
#include "shooter/RainbowBombParticle.h"
#include "shooter/WShooter.h"

namespace Tansy::GameLogic {

namespace {
using Flow = GameFlowManager::GameFlow;

// The length of the first clip of an effect's animator, or fallback when it has none.
float ClipLength(engine::GameObject* go, const std::string& clip, float fallback) {
    // A clip length of 0 counts as missing too, so callers get a positive time as long as their
    // fallback is positive. FragmentTrail relies on that, since it divides by the result.
    if (!go) return fallback;
    auto* animator = go->GetComponentInChildren<engine::Animator>();
    if (!animator) return fallback;
    const float length = animator->GetClipLength(clip);
    return length > 0 ? length : fallback;
}
}  // namespace

// Notes the ball's poolLife next to the reference. Balls go back to a pool and are used again, so
// the reference alone could later lead to the same object in a new role.
BallOfLife::BallOfLife(WBall* ball) : ball_(ball), life_(ball ? ball->poolLife : 0) {}

// Gives null once the ball is gone, lies in the pool or has a different poolLife. The routines
// here call it again after every wait instead of keeping the raw pointer across it.
WBall* BallOfLife::Get() const {
    WBall* b = ball_.Get();
    return b && !b->InPool && b->poolLife == life_ ? b : nullptr;
}

bool BoosterManager::IsActing(const WBall& ball) const {
    return std::any_of(actingBoosterBalls_.begin(), actingBoosterBalls_.end(),
                       [&](const BallOfLife& b) { return b.Get() == &ball; });
}

// Drops the given ball and, in the same pass, every entry whose ball no longer lives. With nullptr
// it only clears out those dead entries.
void BoosterManager::DoneActing(const WBall* ball) {
    std::erase_if(actingBoosterBalls_, [&](const BallOfLife& b) { return !b.Get() || b.Get() == ball; });
}

void BoosterManager::ReturnShot(WBall& shot) {
    WMain* main = WMain::Instance();
    // WMain lets go of the flying ball before it enters the pool, so it does not go on pointing at
    // a pooled ball.
    if (main && main->shooterFlyingBall.Get() == &shot) main->shooterFlyingBall.Reset();
    // Shot balls belong to the shooter's pool.
    WBallPool::InstanceShooter().Add(&shot);
}

// Marks the booster ball as acting and starts the routine for its kind; other kinds return
// untouched. With directHit the shot is used up and goes back to its pool, otherwise it is left
// alone. The acting mark keeps a second shot from starting the same effect again, and the routine
// takes it off when the booster ball is spent.
void BoosterManager::OnBoosterBallHit(WBallType boosterType, WBall& shooterBall, WBall& boosterBall, bool directHit) {
    if (boosterType != WBallType::ball_bomb && boosterType != WBallType::ball_color_mist &&
        boosterType != WBallType::ball_rainbow)
        return;
    if (IsActing(boosterBall)) {
        // Its effect already runs; a shot that touched it in flight is spent on it all the same.
        if (directHit) ReturnShot(shooterBall);
        return;
    }
    DoneActing(nullptr);
    actingBoosterBalls_.emplace_back(&boosterBall);
    // The shot's colour is read while the shot is still in play; the mist and the rainbow need it
    // after ReturnShot has put the ball back in its pool.
    const WBallType shotKind = ToBallType(WBall::UnspecialType(ToInt(shooterBall.type)));

    if (boosterType == WBallType::ball_bomb) {
        if (directHit) ReturnShot(shooterBall);
        StartRoutine(BombHit(BallOfLife(&boosterBall)));
    } else if (boosterType == WBallType::ball_color_mist) {
        StartRoutine(ColorMistHit(shotKind, BallOfLife(&boosterBall)));
        if (directHit) ReturnShot(shooterBall);
    } else {
        // The targets are fixed at the moment of the hit and leave out the shot itself. They are
        // held as BallOfLife because the particles set off only later, when some of these balls
        // may already be gone.
        std::vector<BallOfLife> targets;
        for (WLevelPath* path : WMain::LevelPaths()) {
            if (!path->chainOfAllBalls) continue;
            for (WBall* b : path->chainOfAllBalls->GetAllBalls())
                if (b != &shooterBall && WBall::UnspecialType(ToInt(b->type)) == ToInt(shotKind) && WBall::IsDestroyable(*b))
                    targets.emplace_back(b);
        }
        if (directHit) ReturnShot(shooterBall);
        StartRoutine(RainbowHit(BallOfLife(&boosterBall), std::move(targets)));
    }
}

// ---- bomb ----

engine::Routine BoosterManager::BombHit(BallOfLife bomb) {
    // The fragments' balls are all chosen before the first trail leaves.
    // ConvertRandomBallToBooster excludes each ball it has picked, so the five picks never share
    // one, and fewer qualifying balls simply mean fewer fragments.
    std::vector<BallOfLife> fragments;
    for (int k = 0; k < 5; ++k)
        if (WBall* f = ConvertRandomBallToBooster(WBallType::ball_bomb_fragment, true,
                                                  [](const WBall& b) { return WBall::IsDestroyable(b); }))
            fragments.emplace_back(f);
    WBall* b = bomb.Get();
    const engine::Vector3 from = b ? b->Position() : engine::Vector3{};
    // Trails leave 0.12 s apart and the bomb goes after the last wait: with five fragments that is
    // about 0.6 s, with none it goes at once. All of them start from the point noted before the
    // loop, even if the bomb has moved on or gone.
    for (const BallOfLife& f : fragments) {
        StartRoutine(FragmentTrail(f, from));
        co_await engine::Wait::Seconds(0.12);
    }
    if (WBall* ball = bomb.Get()) {
        DoneActing(ball);
        ball->DestroyInstant();
    }
}

// Flies a trail to a ball that may still be moving, then arms that ball with a BombFragment. If
// the ball is lost on the way, the trail fades out and nothing is armed.
engine::Routine BoosterManager::FragmentTrail(BallOfLife fragment, engine::Vector3 from) {
    engine::GameObject* trail = Spawn(bombFragmentTrail, {from.x, from.y, 0});
    engine::Ref<engine::GameObject> trailRef(trail);
    const float time = ClipLength(trail, "BombFragmentTrail", 0.45f);
    float elapsed = 0;
    while (elapsed < time) {
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime;
        WBall* target = fragment.Get();
        if (!target) break;
        if (trailRef) {
            // The target's position is read afresh each frame, so the trail follows the ball along
            // the chain. At t = 0.5 the lift peaks at 4 * 0.5 * 0.5 * 0.8 = 0.8 units, and it is
            // back to 0 at t = 1.
            const float t = std::min(elapsed / time, 1.0f);
            const engine::Vector3 to = target->Position();
            // A shallow arc over the chains.
            const float lift = 4 * t * (1 - t) * 0.8f;
            trailRef->transform()->SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + lift, -1});
        }
    }
    if (trailRef) engine::Destroy(trailRef.Get(), 0.3f);
    WBall* ball = fragment.Get();
    if (!ball) co_return;
    // The wrap comes off first, and type and texture are set after it, so the ball ends up as a
    // bomb fragment whatever unwrapping leaves behind.
    if (ball->candyWrap != WBall::CandyState::UNWRAPPED) {
        ball->FreeWrappedBall();
        ball->type = WBallType::ball_bomb_fragment;
        ball->SetBallTexture();
    }
    auto* piece = ball->gameObject()->AddComponent<BombFragment>();
    // A random fuse of 1 to 1.5 s spreads the blasts out in time.
    piece->bombFragmentExplosionDelay = WRandomExtensions::GetRandomNumber(random_, 1.0f, 1.5f);
    piece->fxTemplate = bombFragmentFX;
}

// ---- colour mist ----

engine::Routine BoosterManager::ColorMistHit(WBallType typeToChangeTo, BallOfLife mist) {
    WBall* ball = mist.Get();
    // Leaves before the shooter is blocked or the flow is changed, so there is nothing to undo.
    if (!ball) co_return;
    std::vector<BallOfLife> allBalls;
    // The mist ball's place in its own path's list, noted with the neighbours before any wait. It
    // stays -1 if the ball is not found there, and then the recolouring loop does not run.
    int colorMistIndex = -1;
    if (WLevelPath* path = ball->MyPath(); path && path->chainOfAllBalls)
        for (WBall* b : path->chainOfAllBalls->GetAllBalls()) {
            if (b == ball) colorMistIndex = static_cast<int>(allBalls.size());
            allBalls.emplace_back(b);
        }
    BlockShooter(true);
    SetBoosterFlow(Flow::STANDING);

    const engine::Vector3 at = ball->Position();
    engine::Ref<engine::GameObject> highlight(Spawn(colorMistChangeHiglight, {at.x, at.y, -1}));
    float cloudTime = 0.5f;
    if (ball->colorMistSlot) {
        engine::GameObject* cloud = ball->colorMistSlot.Get();
        engine::Color tint = WTextureResources::GetColorByBallType(ToInt(typeToChangeTo));
        tint.a = 0.5f;
        for (auto* ps : cloud->GetComponentsInChildren<engine::ParticleSystem>()) ps->startColor = tint;
        for (auto* sr : cloud->GetComponentsInChildren<engine::SpriteRenderer>()) sr->color = {tint.r, tint.g, tint.b, sr->color.a};
        // The cloud is detached and its slot emptied, so it can play out and be destroyed on its
        // own timer while the ball turns back into a marble.
        cloud->transform()->SetParent(nullptr, true);
        cloudTime = ClipLength(cloud, "ColorMistCloud", cloudTime);
        if (auto* animator = cloud->GetComponentInChildren<engine::Animator>()) animator->Play("ColorMistCloud");
        engine::Destroy(cloud, cloudTime + 0.2f);
        ball->colorMistSlot.Reset();
    }
    co_await engine::Wait::Seconds(cloudTime);

    // Recolours a destroyable ball, taking off its candy wrap first. A ball that is not
    // destroyable keeps its colour but still gets the burst of particles when highlightAnyway is
    // set.
    auto recolour = [&](WBall& b, bool highlightAnyway) {
        if (WBall::IsDestroyable(b)) {
            if (b.candyWrap != WBall::CandyState::UNWRAPPED) {
                b.UnwrapCandy();
                b.FreeWrappedBall();
            }
            b.type = typeToChangeTo;
            b.SetBallTexture();
        }
        if (!highlightAnyway) return;
        if (highlight)
            if (auto* ps = highlight->GetComponentInChildren<engine::ParticleSystem>()) {
                engine::EmitParams p;
                const engine::Vector3 q = b.Position();
                p.SetPosition({q.x, q.y, q.z - 0.34f});
                p.SetStartColor(WTextureResources::GetColorByBallType(ToInt(typeToChangeTo)));
                ps->Emit(p, 6);
            }
    };
    // The mist ball itself becomes an ordinary ball of the shot's colour. Its marble, hidden by
    // AddBoosterTypeFX while the cloud covered it, has to be switched on again.
    if (WBall* b = mist.Get()) {
        b->type = typeToChangeTo;
        b->SetBallTexture();
        if (b->sphereTransform) b->sphereTransform->gameObject()->SetActive(true);
        DoneActing(b);
    }
    co_await engine::Wait::Seconds(0.07);
    const int n = static_cast<int>(allBalls.size());
    // Spreads outwards from the mist, one ball to each side per step, and skips places beyond the
    // ends. With the mist at index 1 of 4 balls, step 0 treats ball 1, step 1 balls 0 and 2, and
    // step 2 only ball 3. The j > 0 test keeps the middle ball from being done twice.
    for (int j = 0; j < WGameSettings::colorMistHalfNumOfConvertedBalls && colorMistIndex >= 0; ++j) {
        if (colorMistIndex - j >= 0)
            if (WBall* b = allBalls[static_cast<size_t>(colorMistIndex - j)].Get()) recolour(*b, true);
        if (j > 0 && colorMistIndex + j < n)
            if (WBall* b = allBalls[static_cast<size_t>(colorMistIndex + j)].Get()) recolour(*b, true);
        co_await engine::Wait::Seconds(0.06);
    }
    if (highlight) engine::Destroy(highlight.Get(), 1.0f);
    co_await engine::Wait::Seconds(0.4);
    BlockShooter(false);
    SetBoosterFlow(Flow::FORWARD);
}

// ---- rainbow ----

engine::Routine BoosterManager::RainbowHit(BallOfLife rainbow, std::vector<BallOfLife> targets) {
    SetBoosterFlow(Flow::STANDING);
    BlockShooter(true);
    WBall* ball = rainbow.Get();
    // Noted now because the ball is destroyed before the routine ends; the burst and all particles
    // start from this point.
    const engine::Vector3 at = ball ? ball->Position() : engine::Vector3{};
    engine::GameObject* burst = Spawn(ranbowBallFxPrefab, {at.x, at.y, -5});
    if (burst) engine::Destroy(burst, ClipLength(burst, "RainbowBurst", 1.0f) + 0.1f);
    // The particles leave when the burst opens.
    constexpr float burstEvent = 0.25f;
    co_await engine::Wait::Seconds(burstEvent);
    for (const BallOfLife& t : targets)
        StartRoutine(RainbowParticleFlight(t, {at.x, at.y, -5}, WRandomExtensions::GetRandomNumber(random_, 0.4f, 0.9f)));
    if (WBall* b = rainbow.Get()) {
        DoneActing(b);
        b->DestroyInstant();
    }
    // Completes 1.4 s since the burst. The slowest particle flies 0.9 s and so lands about 1.15 s
    // after the burst, before the shooter is freed.
    co_await engine::Wait::Seconds(1.4 - burstEvent);
    BlockShooter(false);
    SetBoosterFlow(Flow::FORWARD);
}

engine::Routine BoosterManager::RainbowParticleFlight(BallOfLife target, engine::Vector3 from, float time) {
    engine::Ref<engine::GameObject> particle(Spawn(rainbowParticle, from));
    WBall* t0 = target.Get();
    if (particle && t0)
        if (auto* p = particle->GetComponent<RainbowBombParticle>())
            p->SetupRainbowParticle(WTextureResources::GetColorByBallType(ToInt(t0->type)));
    float elapsed = 0;
    // Holds the last known place of the target. If the ball goes during the flight, the particle
    // still finishes its path there, but destroys nothing.
    engine::Vector3 to = t0 ? t0->Position() : from;
    while (elapsed < time) {
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime;
        if (WBall* b = target.Get()) to = b->Position();
        const float t = std::min(elapsed / time, 1.0f);
        // Eases the flight in and out: t = 0.25 gives 0.0625 * 2.5, about 0.16 of the way, t = 0.5
        // gives exactly half.
        const float e = t * t * (3 - 2 * t);
        // Each particle swings out sideways on its way.
        const engine::Vector3 d = to - from;
        // The swing is applied at right angles to the path and is 0 at both ends. Midway it
        // reaches 0.6 * 0.2 = 0.12 of the distance, so 0.6 units on a flight of 5.
        const float side = std::sin(t * 3.14159f) * 0.6f;
        if (particle)
            particle->transform()->SetPosition({from.x + d.x * e - d.y * side * 0.2f, from.y + d.y * e + d.x * side * 0.2f, -5});
    }
    // Each arrival reports its own ball, so the level counts one removal per target.
    if (WBall* b = target.Get(); b && b->SetForDestroying()) WRechainer::SomethingDestroyed(0, 0, 1, b->Position());
    if (particle) engine::Destroy(particle.Get(), 0.3f);
}

}  // namespace Tansy::GameLogic
