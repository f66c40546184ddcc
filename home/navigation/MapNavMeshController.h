#pragma once
// Builds the map's navigation mesh when the map starts, and again at the end of any frame in which an
// obstacle appeared, went or was switched (a furniture piece changing version changes its footprint).

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "home/navigation/GenerateNavMesh2D.h"

class MapNavMeshController : public engine::Component {
public:
    engine::Ref<GenerateNavMesh2D> generator;

    void Start() override;
    void LateUpdate() override;
};
