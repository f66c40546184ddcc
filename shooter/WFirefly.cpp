/*
 * Marks balls for a firefly or a firework by chance, and sends a firefly from a destroyed ball to
 * another one. DestroyingBall starts the flight through DestroyRandomBall, which creates a
 * WFlyingFirefly; that one moves by FlyStep and pops its target and neighbours in Arrive. In their
 * fixed steps WFirefly hovers and pulses, while WFireworkBall rolls its ball's texture. ResetLevel
 * seeds both generators, so it has to run before the draws.
 */
#include "shooter/WFirefly.h"

#include "chain/WBall.h"
#include "chain/WChain.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevel.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "shooter/PieceArt.h"

using namespace SpecialPieceRules;

void WFirefly::ResetLevel() {
    randomGenerator = NewGenerator("firefly");
    WFireworkBall::randomGenerator = NewGenerator("firework");
}

bool WFirefly::AddFireifySprite(WBall& ball, bool flag) {
    const WLevel* level = Level();
    if (!level || level->fireflyAverageShow == 0 || ball.IsSpecialEffectAttached) return false;
    // The flag skips the predefined, chance and reversed-ball tests, but not the conditions above.
    if (!flag) {
        if (CreatedBallIsPredefined(ball)) return false;
        // fireflyAverageShow works as a percentage: at 5, a draw from 0 to 100 passes about once
        // in twenty.
        if (!(U(randomGenerator, 0, 100) < level->fireflyAverageShow)) return false;
        if (HasReversedBalls(ball)) return false;
    }
    ball.IsSpecialEffectAttached = true;
    return true;
}

void WFirefly::DestroyingBall(WBall& ball) {
    if (!ball.fireflySprite || !ball.fireflySprite->activeSelf()) return;
    DestroyRandomBall(ball.Position());
    // The statistic goes up even when DestroyRandomBall finds no target.
    if (WMain* main = WMain::Instance()) main->stats.AddDestroyedBall(WBallType::firefly_ball);
}

void WFirefly::DestroyRandomBall(engine::Vector3 start) {
    const auto& paths = WMain::LevelPaths();
    if (paths.empty()) return;
    WLevelPath* path = paths[static_cast<size_t>(IntRange(randomGenerator, 0, static_cast<int>(paths.size())))];
    // One path is drawn and the draw is not repeated: if that path has no balls, no firefly flies.
    if (!path->chainOfAllBalls || path->chainOfAllBalls->Count() == 0) return;
    WBall* target = path->chainOfAllBalls->GetRandomNonspecialBall();
    if (!target) return;
    auto* go = engine::GameObject::Create("FlyingFirefly");
    go->transform()->SetPosition({start.x, start.y, -2});
    PieceArt::AddPicture(go->transform(), "Picture", PieceArt::Get("firefly"), 26, {0, 0, 0});
    go->AddComponent<WFlyingFirefly>()->FlyToBall = target;
}

void WFirefly::Start() {
    if (!fireflyGraphic) fireflyGraphic = transform();
    ChangeR();
    scaleFactor = U(randomGenerator, 1.1f, 1.5f);
    dirrectionMovement = GetRandomVector();
}

void WFirefly::FixedUpdate() {
    engine::Transform* g = fireflyGraphic.Get();
    if (!g) return;
    // Between 1.1 and 1.5 the last factor stays in force, so the graphic grows until it passes
    // 1.5, then shrinks until it is below 1.1, and so on.
    if (currentScale > 1.5f)
        scaleFactor = U(randomGenerator, 0.99f, 1.0f);
    else if (currentScale < 1.1f)
        scaleFactor = U(randomGenerator, 1.0f, 1.01f);
    ChangeR();
    // The graphic drifts straight until it is beyond the limit; the new vector then points back
    // towards the centre.
    if (engine::Vector2(g->localPosition).Magnitude() > R_minus_r) dirrectionMovement = GetRandomVector();
    g->localPosition += dirrectionMovement;
}

void WFirefly::ChangeR() {
    if (engine::Transform* g = fireflyGraphic.Get()) g->localScale = g->localScale * scaleFactor;
    currentScale *= scaleFactor;
    r *= scaleFactor;
    // The room to move shrinks as the graphic grows: r starts at 0.1, leaving 0.22, and at scale
    // 1.5 it is 0.15, leaving 0.17.
    R_minus_r = 0.32f - r;
}

engine::Vector3 WFirefly::GetRandomVector() {
    engine::Transform* g = fireflyGraphic.Get();
    const engine::Vector3 c = g ? g->localPosition : engine::Vector3{};
    // Each axis steps against its own sign: x = 0.2 gives a step between -0.005 and 0.
    auto axis = [&](float v) { return v > 0 ? U(randomGenerator, -0.005f, 0) : U(randomGenerator, 0, 0.005f); };
    return {axis(c.x), axis(c.y), 0};
}

void WFlyingFirefly::FixedUpdate() {
    // The object stays for 0.6 seconds after arriving, and the flag prevents a second arrival in
    // that time.
    if (boomflag) return;
    if (FlyStep())
        if (WBall* target = FlyToBall.Get()) Arrive(*target);
}

void WFlyingFirefly::Arrive(WBall& target) {
    Destroyed destroyed;
    target.Match3DestroyBall(false, 0);
    destroyed.Add(target);
    if (const auto chain = target.myChain) {
        // The order is copied first, so the indexes hold while the loop below destroys balls.
        std::vector<WBall*> balls;
        for (auto& ref : chain->ToArray()) balls.push_back(ref.Get());
        // Stays -1 if the target is not in the list, which skips both directions below.
        int at = -1;
        for (size_t i = 0; i < balls.size(); ++i)
            if (balls[i] == &target) at = static_cast<int>(i);
        for (int step : {-1, +1})
            for (int i = at + step; at >= 0 && i >= 0 && i < static_cast<int>(balls.size()); i += step) {
                WBall* b = balls[static_cast<size_t>(i)];
                // Neighbours are compared with the target, and the first mismatch ends that side:
                // in red, red, target red, blue, red the two on the left go and the two on the
                // right stay. A ball that Match3DestroyBall refuses is not reported, but the run
                // goes on past it.
                if (!b || !WBall::AreCompatibleTypes(*b, target)) break;
                if (b->Match3DestroyBall(false, 0)) destroyed.Add(*b);
            }
    }
    Report(destroyed);
    PieceArt::Burst(transform()->position(), "spark", {1, 0.95f, 0.45f, 1}, 20, 3.5f, 0.3f, 0.6f);
    if (engine::Transform* picture = transform()->Find("Picture")) picture->gameObject()->SetActive(false);
    engine::Destroy(gameObject(), 0.6f);
    boomflag = true;
}

bool WFireworkBall::AddStoneSprite(WBall& ball) {
    const WLevel* level = Level();
    // These tests come before the draw, so a ball refused here leaves randomGenerator untouched.
    if (!level || level->fireflyAverageShow == 0 || ball.IsSpecialEffectAttached || CreatedBallIsPredefined(ball) ||
        HasReversedBalls(ball))
        return false;
    if (!(U(randomGenerator, 0, 100) < level->fireflyAverageShow)) return false;
    ball.IsSpecialEffectAttached = true;
    SetFireworkComponents(ball);
    return true;
}

void WFireworkBall::SetFireworkComponents(WBall& ball) {
    if (WMain* main = WMain::Instance()) main->stoneEntered += 1;
    auto* go = engine::GameObject::Create("StoneBall", ball.transform());
    PieceArt::AddPicture(go->transform(), "Picture", PieceArt::Get("stone"), 12, {0, 0, -0.02f});
    go->AddComponent<WFireworkBall>();
}

void WFireworkBall::OnEnable() {
    // SetFireworkComponents creates the object under the ball, so the parent holds the WBall;
    // without one FixedUpdate does nothing.
    engine::Transform* p = transform()->parent();
    parent = p ? p->gameObject() : nullptr;
    parentBall = p ? p->GetComponent<WBall>() : nullptr;
}

void WFireworkBall::FixedUpdate() {
    WBall* ball = parentBall.Get();
    if (WMain::isGamePaused || !ball) return;
    // A speed of 20 shifts the offset by 0.005 a step, and the back's texture by four times that,
    // 0.02.
    ball->textureOffsetX -= rollingSpeed * static_cast<float>(ball->GetBallSpeed()) / 20.0f;
    if (engine::Renderer* back = ballBack.Get()) back->material().SetMainTextureOffset({ball->textureOffsetX * 4, 0});
}
