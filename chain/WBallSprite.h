#pragma once
// How a marble is drawn: its sphere (the rolling strip of its look by "_BallID"), its shadow and the
// mark of a power-up or piece kind, each a sprite renderer that reads the ball's state when it draws, so
// the fixed ticks only move balls and the look is worked out once per drawn frame.

#include "engine/render/SpriteRenderer.h"

class WBall;

class WBallSprite : public engine::SpriteRenderer {
public:
    enum class Part { Sphere, Shadow, Mark };
    Part part = Part::Sphere;
    engine::Ref<WBall> ball;

    void DrawWorld(const engine::Camera& camera) override;
    bool IsVisible() const override;
    // It draws its ball's state, which its own fields don't show.
    uint64_t DrawSignature() const override { return 0; }

    // Builds the drawn parts of a ball made in code: a shadow, a rotation root with the sphere, a mark.
    static void BuildBallVisuals(WBall& ball);
    // The whole marble picture of a look ("_BallID"), for effects drawn with the "Ball" material; empty
    // for an unknown look.
    static engine::Texture LookTexture(int lookId);
    // The same picture as a sprite at the marbles' scale (a stand-in marble for effects); empty when unknown.
    static engine::Sprite MarbleSprite(int lookId);

private:
    int shownLook_ = -1;
    int shownKind_ = -1;
};
