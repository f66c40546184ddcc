/*
 * Copies the chosen corner, as stored by the cornerer at that moment, into the object's world
 * position. PathLoader's cornerer is preferred to a scene search, and with no cornerer the object
 * stays where it is.
 */
#include "chain/SlapMeIntoCorner.h"

#include "chain/PathLoader.h"
#include "chain/SceneCornerer.h"

void SlapMeIntoCorner::OnEnable() {
    auto* loader = Tansy::LevelInit::PathLoader::Instance();
    SceneCornerer* cornerer = loader && loader->cornerer ? loader->cornerer.Get() : engine::FindObjectOfType<SceneCornerer>(true);
    if (!cornerer) return;
    engine::Vector3 p;
    switch (slapMeHere) {
        case corners::topLeft: p = cornerer->topLeft; break;
        case corners::topRight: p = cornerer->topRight; break;
        case corners::bottomRight: p = cornerer->botRight; break;
        case corners::bottomLeft: p = cornerer->botLeft; break;
    }
    transform()->SetPosition({p.x, p.y, p.z + zOffset});
}
