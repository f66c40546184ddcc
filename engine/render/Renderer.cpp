/*
 * Gives a renderer its world transform, sort key and material, and feeds them into the digest that
 * decides whether a cached picture may be reused.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawDigest.h"

namespace engine {

// Climbs from the object to its root, each parent multiplied on the left so that the child's map
// applies first; null gives the default map.
Affine2D TransformToWorld(const Transform* t) {
    Affine2D m;
    for (; t; t = t->parent())
        m = Affine2D::TRS({t->localPosition.x, t->localPosition.y}, t->localRotation,
                          {t->localScale.x, t->localScale.y}) *
            m;
    return m;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    // Copies once; SetSharedMaterial and reading the fields clear the flag, so the next call
    // copies again.
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(material_ ? *material_ : *Material::Default());
        ownsMaterial_ = true;
    }
    return *material_;
}

WorldSortKey Renderer::SortKey() const {
    return {sortingLayerID(), sortingOrder, transform()->position().z};
}

int Renderer::CullingLayer() const { return gameObject()->layer; }

void Renderer::AddToSignature(DrawDigest& sig) const {
    const WorldSortKey key = SortKey();
    sig.Add(key.layer).Add(key.order).Add(key.depth).Add(CullingLayer()).Add(TransformToWorld(transform()));
    effectiveMaterial().AddToSignature(sig);
}

}  // namespace engine
