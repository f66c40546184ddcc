#pragma once
// Fast interface look-ups for the per-frame UI passes. A failed dynamic_cast walks the whole class graph;
// here each concrete component type is tested once per interface and the answer kept, so the passes only
// cast where the cast succeeds.

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::detail {

template <class I>
I* UiCast(Component* c) {
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* t = &typeid(*c);
    for (auto& [type, has] : known)
        if (type == t) return has ? dynamic_cast<I*>(c) : nullptr;
    I* i = dynamic_cast<I*>(c);
    known.emplace_back(t, i != nullptr);
    return i;
}

// The first enabled, live component of go that is an I.
template <class I>
I* UiGetComponent(const GameObject* go) {
    for (auto& c : go->Components())
        if (!c->IsDestroyPending())
            if (I* i = UiCast<I>(c.get())) return i;
    return nullptr;
}

}  // namespace engine::detail
