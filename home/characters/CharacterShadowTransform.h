#pragma once
// Keeps a character's drop shadow under the model it follows, never turning with it.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class CharacterShadowTransform : public engine::Component {
public:
    engine::Ref<engine::Transform> transformToFollow;
    engine::Vector3 offset;

    template <class V>
    void Fields(V& v) {
        v("transformToFollow", transformToFollow);
        v("offset", offset);
    }
    void LateUpdate() override;
};
