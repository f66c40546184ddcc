#pragma once
// The navigation demo's controller (the global TutorialManager; not the game's tutorial service): it
// initialises the scene's navigation mesh, adds, removes and scatters obstacle features (which need a
// rebuild), adds agents that find free room, changes the agent radius and rebuilds over a plane of the
// typed size. The view is a flat orthographic one over the plane.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class InputField;
class Text;
}  // namespace engine
class GenerateNavMesh2D;

class TutorialManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> StaticFeatureTemplates;
    std::vector<engine::Ref<engine::GameObject>> placedStaticFeature;
    engine::Ref<engine::GameObject> CustomAgentTemplate;
    std::vector<engine::Ref<engine::GameObject>> placedCustomAgents;
    engine::Ref<engine::GameObject> UIInitializeButton, UIPostInitializationControlHolder;
    engine::Ref<engine::InputField> UINavMeshDimensionInput, UINavMeshTileSizeInput, UIAgentTypeRadius;
    engine::Ref<engine::Text> UINavMeshRequiresRebuildWarning;
    engine::Ref<GenerateNavMesh2D> navMeshGenerator;
    engine::Ref<engine::Camera> mainCamera;

    template <class V>
    void Fields(V& v) {
        v("StaticFeatureTemplates", StaticFeatureTemplates);
        v("CustomAgentTemplate", CustomAgentTemplate);
    }

    void Start() override;
    bool WantsUpdates() const override { return false; }

    void InitializeButtonClick();
    void ResetCameraPositionClick() { ResetCameraPosition(); }
    void RebuildButtonClick();
    void AddStaticFeaturesButtonClick();
    void RemoveStaticFeaturesButtonClick();
    void RandomisePlacementOfStaticFeaturesButtonClick();
    void AddCustomAgentButtonClick(int agentTypeID);
    void RemoveAllAgentsButtonClick();
    void SetRadiusForAgentType(const std::string& radiusText, int agentTypeID);

    void ResetCameraPosition();
    void RandomisePlacement(engine::Transform* t, float minScale, float maxScale);
    bool TryPlacePhysicsObject(engine::Transform* objectToPlace, float radius);
    bool RebuildWarningShown() const;

private:
    void BuildControls();
    void ShowWarning(bool shown);
    void SyncWalkableArea();
};
