/*
 * Draws the layers over a ball on request from the chain engine, which reaches this component
 * through WLevelServices while it is enabled. Ice and honey are child pictures made on first need,
 * whereas the wrap only changes the texture id of the sphere. No state is kept here: the ball's
 * own fields and children tell what is already shown.
 */
#include "shooter/WBallLooks.h"

#include <algorithm>

#include "chain/WBall.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/CandyWrap.h"
#include "shooter/PieceArt.h"

namespace {
constexpr const char* kIce = "IceLayer";
constexpr int kLayerOrder = 12;  // above the sphere (10) and the kind's mark (11)

engine::Color ColourOf(WBallType kind) {
    // Only the last digit picks the colour: a result of 12 gives 2, blue, while 0 and 7 to 9 fall
    // through to white.
    switch (WBall::UnspecialType(ToInt(kind)) % 10) {
        case 1: return {0.95f, 0.25f, 0.2f};
        case 2: return {0.25f, 0.5f, 1.0f};
        case 3: return {0.3f, 0.85f, 0.35f};
        case 4: return {1.0f, 0.9f, 0.25f};
        case 5: return {0.7f, 0.35f, 0.95f};
        case 6: return {1.0f, 0.6f, 0.15f};
        default: return {1, 1, 1};
    }
}

void SetMarkAlpha(WBall& ball, float alpha) {
    if (!ball.powerUpSprite) return;
    if (auto* mark = ball.powerUpSprite->GetComponent<engine::SpriteRenderer>()) mark->color.a = alpha;
}
}  // namespace

void WBallLooks::OnEnable() { WLevelServices::SetBallLooks(this); }

void WBallLooks::OnDisable() {
    // Withdraws only itself, so a successor that was enabled first stays installed.
    if (WLevelServices::BallLooks() == this) WLevelServices::SetBallLooks(nullptr);
}

engine::GameObject* WBallLooks::IceLayer(const WBall& ball) {
    engine::Transform* t = ball.transform()->Find(kIce);
    return t ? t->gameObject() : nullptr;
}

void WBallLooks::ShowKind(WBall& ball) {
    // A ball taken from its pool starts with its mark fully shown, whatever its last life faded.
    SetMarkAlpha(ball, 1);
    // A wrapped ball's own type has no colour for the sphere, so the texture comes from the type
    // inside.
    if (ball.type == WBallType::candy_wrap) ball.ballTextureId = WBall::GetTextureIDByType(ToInt(ball.ballTypeInCandyWrap));
}

void WBallLooks::ShowFrozen(WBall& ball) {
    engine::GameObject* ice = IceLayer(ball);
    if (ball.frozen <= 0) {
        // The ice is hidden rather than destroyed, and a later freeze finds it again by name.
        if (ice) ice->SetActive(false);
        return;
    }
    // Created without a picture, because the sprite is chosen below on each call and so follows
    // the layer count down.
    if (!ice) ice = PieceArt::AddPicture(ball.transform(), kIce, {}, kLayerOrder)->gameObject();
    if (auto* r = ice->GetComponent<engine::SpriteRenderer>()) r->sprite = PieceArt::Frozen(ball.frozen);
    ice->SetActive(true);
}

void WBallLooks::SpawnFrozenFX(WBall& ball) {
    PieceArt::Burst(ball.Position(), "shard", {0.8f, 0.93f, 1.0f, 1}, 10, 2.5f, 0.25f, 0.6f);
}

void WBallLooks::ShowGummy(WBall& ball, bool wasGummy, bool burst) {
    if (ball.gummy) {
        // The filled slot keeps a repeated call from stacking a second honey picture; the burst
        // below does not depend on it.
        if (!ball.honeySlot) {
            auto* honey = PieceArt::AddPicture(ball.transform(), "Honey", PieceArt::Honey(), kLayerOrder,
                                               {0, 0, -0.01f});
            honey->gameObject()->AddComponent<HoneyBallAddon>();
            ball.honeySlot = honey->gameObject();
        }
        if (burst) PieceArt::Burst(ball.Position(), "drop", {1.0f, 0.72f, 0.15f, 1}, 12, 2.0f, 0.22f, 0.7f);
        return;
    }
    if (wasGummy && ball.honeySlot) {
        if (auto* honey = ball.honeySlot->GetComponent<HoneyBallAddon>())
            honey->ClearHoney();
        else
            engine::Destroy(ball.honeySlot.Get());
        // Emptied so that the next gummy builds a new honey picture instead of taking the one
        // being cleared for its own.
        ball.honeySlot.Reset();
    }
}

void WBallLooks::ShowCandyWrap(WBall& ball) {
    // The wrap is the kind's mark; the sphere under it keeps the colour inside.
    ball.ballTextureId = WBall::GetTextureIDByType(ToInt(ball.ballTypeInCandyWrap));
}

void WBallLooks::SpawnCandyUnwrapFX(WBall& ball) {
    const WBallType inside = ball.ballTypeInCandyWrap;
    PieceArt::Burst(ball.Position(), "confetti", ColourOf(inside), 14, 3.0f, 0.2f, 0.8f);
}

void WBallLooks::RemoveCandyWrap(WBall& ball) {
    // The ball may already have been turned into its inner type, in which case its type is the
    // colour to show.
    const WBallType inside = ball.type == WBallType::candy_wrap ? ball.ballTypeInCandyWrap : ball.type;
    if (inside != WBallType::any) ball.ballTextureId = WBall::GetTextureIDByType(ToInt(inside));
}

void WBallLooks::SetPowerUpAlpha(WBall& ball, float alpha, bool clearSprite) {
    // Clearing ignores alpha and shows the mark fully: 0.3 gives 1 with clearSprite set and 0.3
    // without it.
    SetMarkAlpha(ball, clearSprite ? 1.0f : std::clamp(alpha, 0.0f, 1.0f));
}
