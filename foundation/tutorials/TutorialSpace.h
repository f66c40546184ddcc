#pragma once
// Tutorials aim at things in two spaces: balls and paths in the game's world, buttons on screen-space
// canvases. Every target is turned into a point of the game's world (the main camera's space), and the
// overlays turn it back into a place on their own canvas.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
}

namespace Tansy::Tutorials::TutorialSpace {

// Screen pixels (origin bottom-left) of a world point, through the main camera (the design frame's
// 100 pixels per unit around the screen's centre when there is none).
engine::Vector2 WorldToScreen(engine::Vector3 world);
engine::Vector3 ScreenToWorld(engine::Vector2 screen);
// Screen pixels per world unit.
float PixelsPerUnit();
// Where an object stands in the game's world; a UI object is carried over from its canvas.
engine::Vector3 WorldPointOf(const engine::GameObject* go);
// A world point placed on a canvas: the position an object under that canvas takes to cover it.
engine::Vector3 OnCanvas(const engine::Canvas* canvas, engine::Vector3 world);

}  // namespace Tansy::Tutorials::TutorialSpace
