#pragma once
// The special pieces' pictures and small effects: the art kit's piece table ("Sprites/Pieces/Pieces" and
// the marble layers of "Sprites/Balls/BallLooks"), read once, and the helpers that put a picture on a
// ball or play a short burst of particles. A missing table leaves the pieces working without pictures.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace PieceArt {

// A picture of the piece table by name, at the marbles' scale; empty when missing.
engine::Sprite Get(const std::string& name);
// A list of pictures (crack looks, animation frames); empty when missing.
std::vector<engine::Sprite> List(const std::string& name);
// The marble layers: ice by layer count 1..4, the honey of a gummy ball.
engine::Sprite Frozen(int layers);
engine::Sprite Honey();
engine::Sprite Particle(const std::string& name);

// A child object drawing a sprite over the ball's sphere (order above the marble's own parts).
engine::SpriteRenderer* AddPicture(engine::Transform* parent, const std::string& name, const engine::Sprite& sprite,
                                   int order, engine::Vector3 localPosition = {0, 0, -0.02f});
// A one-off burst of particles at a world position, gone after its particles die.
void Burst(engine::Vector3 position, const std::string& particle, engine::Color colour, int count, float speed,
           float size, float lifetime);

}  // namespace PieceArt
