#pragma once
// The navigation demo's controller (the global TutorialManager; not the game's tutorial service): it
// initialises the scene's tiled navigation mesh, adds, removes and scatters obstacle features (which
// need a rebuild) and carving obstacles (which cut the mesh while it runs), adds agents of both kinds
// where they find free room, changes an agent type's radius and rebuilds over a plane of the typed size
// and tile size. The view is a flat orthographic one over the plane.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Camera;
class InputField;
class Text;
}  // namespace engine
class GenerateNavMesh2D;

// One agent type's row: its id, name and radius field, and its two add buttons.
class UIAgentType : public engine::Component {
public:
    engine::Ref<engine::Text> UIAgentTypeName, UIAgentTypeID;
    engine::Ref<engine::InputField> UIAgentTypeRadius;
    engine::Ref<engine::Button> UIAddNavMeshAgentButton, UIAddCustomAgentButton;
    bool WantsUpdates() const override { return false; }
};

class TutorialManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> StaticFeatureTemplates;
    std::vector<engine::Ref<engine::GameObject>> placedStaticFeature;
    std::vector<engine::Ref<engine::GameObject>> ObstacleTemplates;
    std::vector<engine::Ref<engine::GameObject>> placedObstacles;
    engine::Ref<engine::GameObject> NavMeshAgentTemplate;
    std::vector<engine::Ref<engine::GameObject>> placedNavMeshAgents;
    engine::Ref<engine::GameObject> CustomAgentTemplate;
    std::vector<engine::Ref<engine::GameObject>> placedCustomAgents;
    engine::Ref<engine::GameObject> UIInitializeButton, UIPostInitializationControlHolder;
    engine::Ref<engine::InputField> UINavMeshDimensionInput, UINavMeshTileSizeInput;
    engine::Ref<engine::GameObject> UINavMeshAgentTypeHolder;
    std::vector<engine::Ref<UIAgentType>> agentTypeRows;
    engine::Ref<engine::Text> UINavMeshRequiresRebuildWarning;
    engine::Ref<GenerateNavMesh2D> navMeshGenerator;
    engine::Ref<engine::Camera> mainCamera;

    template <class V>
    void Fields(V& v) {
        v("StaticFeatureTemplates", StaticFeatureTemplates);
        v("ObstacleTemplates", ObstacleTemplates);
        v("NavMeshAgentTemplate", NavMeshAgentTemplate);
        v("CustomAgentTemplate", CustomAgentTemplate);
    }

    void Start() override;
    // Brings carving obstacles pushed off the plane back onto it.
    void Update() override;

    void InitializeButtonClick();
    // Shows or hides the outline of the mesh's walkable polygons.
    void ToggleVisibilityButtonClick();
    bool SurfaceShown() const { return surfaceShown_; }
    void ResetCameraPositionClick() { ResetCameraPosition(); }
    void RebuildButtonClick();
    void AddStaticFeaturesButtonClick();
    void RemoveStaticFeaturesButtonClick();
    void RandomisePlacementOfStaticFeaturesButtonClick();
    void AddObstaclesButtonClick();
    void RemoveObstaclesButtonClick();
    void RandomisePlacementOfObstaclesButtonClick();
    void AddNavMeshAgentButtonClick(int agentTypeID);
    void AddCustomAgentButtonClick(int agentTypeID);
    void RemoveAllAgentsButtonClick();
    void SetRadiusForAgentType(const std::string& radiusText, int agentTypeID);

    void ResetCameraPosition();
    void RandomisePlacement(engine::Transform* t, float minScale, float maxScale);
    bool TryPlacePhysicsObject(engine::Transform* objectToPlace, float radius);
    bool RebuildWarningShown() const;

private:
    void BuildControls();
    void AddAgentTypeRows();
    void ShowWarning(bool shown);
    void SyncWalkableArea();
    // Scatters a carving obstacle and makes its body and its cut again where it lands.
    void PlaceObstacle(engine::GameObject* obstacle);
    engine::GameObject* AddAgent(const engine::Ref<engine::GameObject>& tmpl, int agentTypeID);
    void DrawSurface();

    engine::Ref<engine::GameObject> surfaceDisplay_;
    bool surfaceShown_ = false;
    int drawnVersion_ = -1;
};
