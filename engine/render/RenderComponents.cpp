// Type names of the drawing components for templates and scenes. They are registered in one file that
// the render system references, so that a static link keeps them even when no code names the types.

#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera, "Camera");
ENGINE_REGISTER_COMPONENT(SpriteRenderer, "SpriteRenderer");
ENGINE_REGISTER_COMPONENT(TextMesh, "TextMesh");
ENGINE_REGISTER_COMPONENT(LineRenderer, "LineRenderer");
ENGINE_REGISTER_COMPONENT(TrailRenderer, "TrailRenderer");
ENGINE_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem");

namespace render_detail {
int RenderComponentsAnchor() { return 0; }
}  // namespace render_detail

}  // namespace engine
