#pragma once
// The base of world renderers: sorting layer (by name, from "render.sortingLayers"), order in layer and a
// material. Renderers are passive components: they register with the render system while enabled and
// draw when the cameras draw.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathJson.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class DrawDigest;

// The local-to-world map of a transform (position, rotation about z and scale, through its parents).
Affine2D TransformToWorld(const Transform* t);

class Renderer : public Component, public WorldDrawable {
public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override { RenderSystem::AddWorldDrawable(this); }
    void OnDisable() override { RenderSystem::RemoveWorldDrawable(this); }

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The material this renderer draws with; shared until material() is asked for, which makes the
    // renderer its own copy (so setting "_BallID" on one marble leaves the others alone).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    Material& material();

    int sortingLayerID() const { return RenderSystem::SortingLayerIndex(sortingLayerName); }

    template <class V>
    void Fields(V& v) {
        v("sortingLayerName", sortingLayerName);
        v("sortingOrder", sortingOrder);
        v("material", material_);
        if constexpr (V::IsReading) ownsMaterial_ = false;
    }

    // WorldDrawable
    WorldSortKey SortKey() const override;
    int CullingLayer() const override;

protected:
    // Where and with what material it draws: the start of every renderer's signature.
    void AddToSignature(DrawDigest& signature) const;

    const Material& effectiveMaterial() const { return material_ ? *material_ : *Material::Default(); }

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
