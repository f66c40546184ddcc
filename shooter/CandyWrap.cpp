/*
 * Decides by percentage whether a new ball becomes a candy wrap or a pearl, and later turns pearls
 * beside marked balls into ordinary colours. Each piece draws from its own generator, which
 * ResetLevel renews. A pearl's shell is added and released through SetBallType, while FixTypes
 * decides which pearls get a colour. The honey and shell components share one fade that ends by
 * destroying their object.
 */
#include "shooter/CandyWrap.h"

#include <algorithm>

#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevel.h"
#include "chain/WMain.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/PieceArt.h"

using namespace SpecialPieceRules;

// ---- candy wraps ----

void CandyWrap::ResetLevel() { randomGenerator = NewGenerator("candy wrap"); }

bool CandyWrap::TryToAddCandyWrap(WBall& ball) {
    const WLevel* level = Level();
    // These refusals come before the draw, so a ball that can't be wrapped uses up no random
    // number.
    if (!level || level->candyWrapPercent == 0 || ToInt(ball.type) >= 200) return false;
    if (!(U(randomGenerator, 0, 100) < level->candyWrapPercent)) return false;
    AddCandyWrap(ball);
    return true;
}

void CandyWrap::AddCandyWrap(WBall& ball) {
    if (ball.candyWrap != WBall::CandyState::UNWRAPPED) return;
    ball.SetCandyWrapSprite();
}

// ---- pearls ----

void WPearl::ResetLevel() { randomGenerator = NewGenerator("pearl"); }

bool WPearl::AddPearlSprite(WBall& ball) {
    const WLevel* level = Level();
    if (!level || level->pearlAverageShow == 0 || ball.IsSpecialEffectAttached) return false;
    // A ball that is already of the pearl kind skips the draw and gets its shell at once, provided
    // the level has pearls at all.
    if (ball.type != WBallType::pearl_ball) {
        if (CreatedBallIsPredefined(ball) || ToInt(ball.type) > 20) return false;
        if (!(level->pearlAverageShow > U(randomGenerator, 0, 100))) return false;
        // Tested after the draw, so a ball refused here has still used up a random number.
        if (HasReversedBalls(ball)) return false;
    }
    SetPearlComponents(ball);
    return true;
}

void WPearl::SetPearlComponents(WBall& ball) {
    ball.IsSpecialEffectAttached = true;
    SetBallType(ball, WBallType::pearl_ball);
}

void WPearl::SetBallType(WBall& ball, WBallType bt) {
    ball.type = ToBallType(WBall::UnspecialType(ToInt(bt)));
    if (bt == WBallType::pearl_ball) {
        // The pearl's own look is the marble's pearl sphere and mark; the shell lies over it.
        ball.SetBallTexture();
        // The filled slot keeps a ball made a pearl twice from carrying two shells.
        if (!ball.milkySlot) {
            auto* shell = PieceArt::AddPicture(ball.transform(), "MilkyShell", PieceArt::Get("pearlShell"), 12,
                                               {0, 0, -0.01f});
            shell->gameObject()->AddComponent<MilkyBallPrefab>();
            ball.milkySlot = shell->gameObject();
        }
        return;
    }
    // Taking a colour counts as one destroyed pearl in the statistics, although the ball itself
    // stays in the chain.
    if (WMain* main = WMain::Instance()) main->stats.AddDestroyedBall(WBallType::pearl_ball);
    if (ball.sphereTransform) ball.sphereTransform->gameObject()->SetActive(true);
    ball.SetBallTexture();
    if (ball.milkySlot) {
        if (auto* shell = ball.milkySlot->GetComponent<MilkyBallPrefab>()) shell->MilkyClear();
        // The old shell fades on its own; emptying the slot lets the ball take a new one
        // meanwhile.
        ball.milkySlot.Reset();
    }
    PieceArt::Burst(ball.Position(), "glow", {1, 1, 1, 0.9f}, 8, 1.5f, 0.3f, 0.5f);
}

namespace {

constexpr int kBallSize = 640;

// One pass of the colouring over the chains in the given order: `forward` walks rear to front.
void ColourPass(const std::vector<std::shared_ptr<WChain>>& chains, bool forward) {
    // The colour being carried along the path; 0 means there is none to hand on.
    int bt = 0;
    const WChain* previous = nullptr;
    for (const auto& chain : chains) {
        if (!chain) continue;
        if (previous && previous->Count() > 0 && chain->Count() > 0) {
            const int gap = forward ? chain->FirstBall()->positionInPath - previous->LastBall()->positionInPath
                                    : previous->FirstBall()->positionInPath - chain->LastBall()->positionInPath;
            // A hole wider than one ball stops the colour: chain ends at 6400 and 7040 still touch
            // (gap 640), 6400 and 7041 do not.
            if (gap > kBallSize) bt = 0;
        }
        std::vector<engine::Ref<WBall>> balls = chain->ToArray();
        if (!forward) std::reverse(balls.begin(), balls.end());
        for (auto& ref : balls) {
            WBall* ball = ref.Get();
            if (!ball) continue;
            // A marked ball that is on the path hands its colour to the pearls that follow it.
            if (ball->IsForDestroying && ball->positionInPath > 0) {
                bt = ToInt(ball->type);
                continue;
            }
            // The carried colour is kept after a pearl takes it, so a whole run of pearls gets it:
            // marked red, pearl, pearl, blue turns both pearls red, and the blue ball ends the
            // run.
            if (bt != 0 && bt <= 200 && ball->type == WBallType::pearl_ball) {
                WPearl::SetBallType(*ball, ToBallType(bt));
                continue;
            }
            bt = 0;
        }
        previous = chain.get();
    }
}

}  // namespace

// The forward pass goes first, so it wins between two marked groups. With red, pearl, pearl,
// green, both pearls turn red; on the way back they are no longer pearls and stop the green.
void WPearl::FixTypes(WChainOfChains& chainOfChains) {
    std::vector<std::shared_ptr<WChain>> chains = chainOfChains.ToArray();
    ColourPass(chains, true);
    std::reverse(chains.begin(), chains.end());
    ColourPass(chains, false);
}

// ---- decorations ----

namespace {
// Scales the alpha the sprite starts with, so one at 0.8 is at 0.4 halfway through. Without a
// sprite it just waits out the time before destroying the object.
engine::Routine FadeAndDestroy(engine::Component& owner, float seconds) {
    auto* r = owner.GetComponent<engine::SpriteRenderer>();
    const float start = r ? r->color.a : 1.0f;
    float t = 0;
    while (t < seconds) {
        co_await engine::Wait::NextFrame();
        t += engine::Time::deltaTime;
        if (r) r->color.a = start * std::max(0.0f, 1.0f - t / seconds);
    }
    engine::Destroy(owner.gameObject());
}
}  // namespace

void HoneyBallAddon::OnEnable() {
    // Full alpha comes back on enabling, except during a melt, which would otherwise flash back to
    // full.
    if (auto* r = GetComponent<engine::SpriteRenderer>(); r && !clearing) r->color.a = 1;
}

void HoneyBallAddon::ClearHoney() {
    if (clearing) return;
    clearing = true;
    // Off the ball, so a ball that is gummy again gets a fresh honey while this one melts.
    transform()->SetParent(nullptr, true);
    StartRoutine(Clear());
}

engine::Routine HoneyBallAddon::Clear() { return FadeAndDestroy(*this, clearSeconds); }

void HoneyBallAddon::DestroyMe() { engine::Destroy(gameObject()); }

void MilkyBallPrefab::MilkyClear() {
    // A second call must not start a second fade on the same sprite.
    if (clearing) return;
    clearing = true;
    StartRoutine(Clear());
}

engine::Routine MilkyBallPrefab::Clear() { return FadeAndDestroy(*this, clearSeconds); }

void MilkyBallPrefab::DestroyMe() { engine::Destroy(gameObject()); }

void WParticleMagnet::LateUpdate() {
    engine::ParticleSystem* system = ps.Get();
    if (!activate || !system) return;
    const int n = system->GetParticles(scratch_);
    const float dt = engine::Time::deltaTime;
    engine::Transform* t = system->transform();
    for (int i = 0; i < n; ++i) {
        engine::Particle& p = scratch_[static_cast<size_t>(i)];
        // The target is a world point, so local particle positions are converted before the
        // direction is taken.
        const engine::Vector3 world =
            system->simulationSpace == engine::ParticleSpace::Local ? t->TransformPoint(p.position) : p.position;
        engine::Vector3 toward = target - world;
        const float length = toward.Magnitude();
        // Dividing by the length makes the pull equally strong at any distance: force 10 at a 0.02
        // s frame adds 0.2 to the speed. The length test avoids dividing by zero at the target.
        if (length > 1e-5f) p.velocity += toward * (force * dt / length);
    }
    // The loop changed copies only; this hands them back to the system.
    system->SetParticles(scratch_, n);
}
