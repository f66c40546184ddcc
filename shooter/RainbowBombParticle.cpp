/*
 * Tints a spark's circle and its trail in one call, skipping whichever of the two references is
 * unset.
 */
#include "shooter/RainbowBombParticle.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

void RainbowBombParticle::SetupRainbowParticle(engine::Color color) {
    if (colorCircle) colorCircle->color = color;
    if (trail) {
        engine::Gradient g;
        g.colorKeys = {{color, 0}, {color, 1}};
        g.alphaKeys = {{color.a, 0}, {0, 1}};
        trail->colorGradient = g;
    }
}
