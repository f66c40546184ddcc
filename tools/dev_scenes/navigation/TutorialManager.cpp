/*
 * Drives the navigation demo from a panel built in code, whose buttons act on the mesh generator
 * and on lists of placed objects. InitializeButtonClick comes first: it builds the mesh and
 * reveals the other controls. Changes to static features or to an agent radius only raise a
 * warning, which RebuildButtonClick clears after building again, while carving obstacles take
 * effect without a rebuild. The placed lists serve removal, scattering and the search for free
 * room alike. Update redraws the outline when the mesh version moves on.
 */
#include "tools/dev_scenes/navigation/TutorialManager.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/debug/NumberText.h"
#include "home/navigation/GenerateNavMesh2D.h"
#include "home/navigation/NavMeshWalkableArea.h"
#include "tools/dev_scenes/navigation/CustomAgent.h"
#include "tools/dev_scenes/physics/PhysicsTestWorld.h"
#include "tools/level_editor/EditorWidgets.h"

namespace {

namespace W = Tansy::DevelopmentHelpers::EditorWidgets;

// How far an object reaches from its centre: half its largest scaled side.
float Reach(engine::GameObject* go) {
    // The factor 1.42 is just over the square root of two, so the reach covers the corners of a
    // unit square at any rotation: at scale 2 the corner lies 1.414 from the centre and the result
    // is 1.42.
    auto s = go->transform()->localScale;
    return 0.5f * std::max(std::abs(s.x), std::abs(s.y)) * 1.42f;
}

}  // namespace

void TutorialManager::Start() {
    navMeshGenerator = GetComponent<GenerateNavMesh2D>();
    mainCamera = engine::Camera::main();
    BuildControls();
    UIPostInitializationControlHolder->SetActive(false);
    ShowWarning(false);
}

void TutorialManager::Update() {
    auto* gen = navMeshGenerator.Get();
    if (!gen) return;
    if (surfaceShown_) {
        engine::NavMesh::UpdateObstacles();  // this frame's cuts first
        // The outline is rebuilt only when the version differs from the one last drawn, so an
        // unchanged mesh costs no redraw.
        if (drawnVersion_ != engine::NavMesh::Version()) DrawSurface();
    }
    for (auto& o : placedObstacles) {
        if (!o) continue;
        const auto p = o->transform()->position();
        // The plane is centred on the origin, so half its size is the limit on each axis: with a
        // side of 40, an obstacle centred at x = 20.5 is scattered again, with a new size and
        // rotation as well.
        if (std::abs(p.x) > gen->PlaneDimensions.x / 2 || std::abs(p.y) > gen->PlaneDimensions.y / 2) PlaceObstacle(o.Get());
    }
}

void TutorialManager::BuildControls() {
    auto* canvas = engine::GameObject::Find("DemoHUD");
    if (!canvas) return;
    UIInitializeButton = W::Button(canvas, "Initialize", "Initialise", {10, 10}, {140, 32}, [this] {
        InitializeButtonClick();
    })->gameObject();
    auto* panel = W::Rect(canvas, "Controls", {10, 10}, {300, 700})->gameObject();
    UIPostInitializationControlHolder = panel;
    W::Label(panel, "DimensionLabel", "Plane (i)", {0, 0}, {90, 26});
    UINavMeshDimensionInput = W::Input(panel, "Dimension", {92, 0}, {60, 26}, engine::InputField::ContentType::IntegerNumber);
    W::Label(panel, "TileLabel", "Tile (i)", {160, 0}, {60, 26});
    UINavMeshTileSizeInput = W::Input(panel, "TileSize", {222, 0}, {60, 26}, engine::InputField::ContentType::IntegerNumber);
    float y = 34;
    // Captures y by reference, so each call places its button and moves the next one down by 30.
    // The ten buttons start at 34 and leave y at 334, where the warning goes, with the agent rows
    // 30 below it.
    auto button = [&](const char* label, std::function<void()> action) {
        W::Button(panel, label, label, {0, y}, {200, 26}, std::move(action));
        y += 30;
    };
    button("Rebuild", [this] { RebuildButtonClick(); });
    button("Show or hide the mesh", [this] { ToggleVisibilityButtonClick(); });
    button("Add feature", [this] { AddStaticFeaturesButtonClick(); });
    button("Remove features", [this] { RemoveStaticFeaturesButtonClick(); });
    button("Scatter features", [this] { RandomisePlacementOfStaticFeaturesButtonClick(); });
    button("Add carving obstacle", [this] { AddObstaclesButtonClick(); });
    button("Remove carving obstacles", [this] { RemoveObstaclesButtonClick(); });
    button("Scatter carving obstacles", [this] { RandomisePlacementOfObstaclesButtonClick(); });
    button("Remove agents", [this] { RemoveAllAgentsButtonClick(); });
    button("Reset camera", [this] { ResetCameraPosition(); });
    UINavMeshRequiresRebuildWarning = W::Label(panel, "RebuildWarning", "The mesh is out of date: rebuild", {0, y}, {300, 24}, 13, true);
    UINavMeshRequiresRebuildWarning->color = {0.8f, 0.1f, 0.1f, 1};
    UINavMeshAgentTypeHolder = W::Rect(panel, "AgentTypes", {0, y + 30}, {300, 300})->gameObject();
}

// One row for each agent type the mesh was built for.
void TutorialManager::AddAgentTypeRows() {
    auto* gen = navMeshGenerator.Get();
    auto* holder = UINavMeshAgentTypeHolder.Get();
    if (!gen || !holder) return;
    // The old rows are destroyed at once rather than later, so the new ones do not share the
    // holder with them.
    for (auto& row : agentTypeRows)
        if (row) engine::DestroyImmediate(row->gameObject());
    agentTypeRows.clear();
    float y = 0;
    for (const auto& settings : gen->buildSettings) {
        // The id is copied out because the callbacks below outlive this loop and must not hold a
        // reference into buildSettings.
        const int id = settings.agentTypeID;
        auto* rowObject = W::Rect(holder, "AgentType" + std::to_string(id), {0, y}, {300, 92})->gameObject();
        auto* row = rowObject->AddComponent<UIAgentType>();
        row->UIAgentTypeID = W::Label(rowObject, "ID", "Agent Type ID: " + std::to_string(id), {0, 0}, {300, 20});
        row->UIAgentTypeName = W::Label(rowObject, "Name", "Agent Type Name: " + settings.agentTypeName, {0, 20}, {300, 20});
        W::Label(rowObject, "RadiusLabel", "Radius (f)", {0, 42}, {80, 24});
        row->UIAgentTypeRadius = W::Input(rowObject, "Radius", {82, 42}, {60, 24}, engine::InputField::ContentType::DecimalNumber);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", settings.agentRadius);
        // Filling in the current radius is not an edit, so it is done without notifying; only
        // later typing reaches SetRadiusForAgentType.
        row->UIAgentTypeRadius->SetTextWithoutNotify(buf);
        row->UIAgentTypeRadius->onValueChanged.AddListener([this, id](const std::string& text) { SetRadiusForAgentType(text, id); });
        row->UIAddNavMeshAgentButton = W::Button(rowObject, "AddNavMeshAgent", "Add agent", {0, 68}, {120, 24}, [this, id] {
            AddNavMeshAgentButtonClick(id);
        });
        row->UIAddCustomAgentButton = W::Button(rowObject, "AddCustomAgent", "Add pushed agent", {126, 68}, {150, 24}, [this, id] {
            AddCustomAgentButtonClick(id);
        });
        agentTypeRows.emplace_back(row);
        // A row is 92 high and the next starts 4 below its end, so the second row sits at 96 and
        // the third at 192.
        y += 96;
    }
}

void TutorialManager::ShowWarning(bool shown) {
    if (UINavMeshRequiresRebuildWarning) UINavMeshRequiresRebuildWarning->gameObject()->SetActive(shown);
}

bool TutorialManager::RebuildWarningShown() const {
    return UINavMeshRequiresRebuildWarning && UINavMeshRequiresRebuildWarning->gameObject()->activeSelf();
}

// The walkable ground is the plane itself.
void TutorialManager::SyncWalkableArea() {
    auto* gen = navMeshGenerator.Get();
    if (!gen || !gen->surf) return;
    if (auto* area = gen->surf->GetComponent<NavMeshWalkableArea>()) {
        // Both callers run this before they ask the generator to build, so that the area and the
        // surface size match PlaneDimensions. The corners go round the origin: a 40 by 40 plane
        // gives (-20, -20), (20, -20), (20, 20) and (-20, 20).
        float a = gen->PlaneDimensions.x / 2, b = gen->PlaneDimensions.y / 2;
        area->points = {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
    }
    gen->surf->size = {gen->PlaneDimensions.x, gen->PlaneDimensions.y, 0};
}

void TutorialManager::InitializeButtonClick() {
    auto* gen = navMeshGenerator.Get();
    if (!gen) return;
    if (UIInitializeButton) UIInitializeButton->SetActive(false);
    if (UIPostInitializationControlHolder) UIPostInitializationControlHolder->SetActive(true);
    SyncWalkableArea();
    if (gen->surf) gen->surf->tileSize = gen->TileSize;
    gen->InitializeNavMesh();
    // One field stands for both sides. It shows the width, and a rebuild makes the plane a square
    // of the typed side.
    if (UINavMeshDimensionInput) UINavMeshDimensionInput->SetTextWithoutNotify(std::to_string(static_cast<int>(gen->PlaneDimensions.x)));
    if (UINavMeshTileSizeInput) UINavMeshTileSizeInput->SetTextWithoutNotify(std::to_string(gen->TileSize));
    // Rows are made from the generator's buildSettings, so this follows the initialisation.
    AddAgentTypeRows();
    // The surface starts out hidden, so this first toggle shows it.
    ToggleVisibilityButtonClick();
    ResetCameraPosition();
}

void TutorialManager::ToggleVisibilityButtonClick() {
    // Hiding keeps the display object and its lines for reuse. Update does not follow the mesh
    // version while the outline is hidden, so showing it redraws unconditionally.
    surfaceShown_ = !surfaceShown_;
    if (surfaceShown_) DrawSurface();
    else if (surfaceDisplay_) surfaceDisplay_->SetActive(false);
}

// One closed line a walkable polygon, under one object; redrawn when the mesh or its cuts change.
void TutorialManager::DrawSurface() {
    drawnVersion_ = engine::NavMesh::Version();
    if (!surfaceDisplay_) surfaceDisplay_ = engine::GameObject::Create("NavMeshSurfaceDisplay");
    auto* display = surfaceDisplay_.Get();
    display->SetActive(true);
    const auto outlines = engine::NavMesh::PolygonOutlines();
    auto* t = display->transform();
    // Surplus lines go from the end so that the remaining indices hold, and immediately so that
    // childCount is right in the loop below. With 8 lines and 5 outlines, children 7, 6 and 5 are
    // removed.
    for (int i = t->childCount() - 1; i >= static_cast<int>(outlines.size()); --i)
        engine::DestroyImmediate(t->GetChild(i)->gameObject());
    for (size_t i = 0; i < outlines.size(); ++i) {
        engine::LineRenderer* line = nullptr;
        // An existing line is reused and only its points change; a new one is made and styled once
        // the children run out.
        if (static_cast<int>(i) < t->childCount()) {
            line = t->GetChild(static_cast<int>(i))->gameObject()->GetComponent<engine::LineRenderer>();
        } else {
            auto* go = engine::GameObject::Create("Polygon");
            go->transform()->SetParent(t, false);
            line = go->AddComponent<engine::LineRenderer>();
            line->useWorldSpace = true;
            line->widthMultiplier = 0.03f;
            line->SetColors({0.25f, 0.45f, 0.85f, 0.6f}, {0.25f, 0.45f, 0.85f, 0.6f});
        }
        std::vector<engine::Vector3> points;
        for (auto p : outlines[i]) points.push_back({p.x, p.y, 0});
        // Repeating the first point closes the outline, so a triangle is drawn from four points.
        if (!points.empty()) points.push_back(points.front());
        line->positions = std::move(points);
    }
}

// A flat view: the camera looks straight at the plane and shows all of it.
void TutorialManager::ResetCameraPosition() {
    auto* camera = mainCamera.Get();
    auto* gen = navMeshGenerator.Get();
    if (!camera || !gen) return;
    camera->transform()->SetPosition({0, 0, -10});
    // The orthographic size is half the height of the view. A plane 40 high gives 20 * 1.05 = 21,
    // which leaves a margin of five per cent.
    camera->orthographicSize = gen->PlaneDimensions.y / 2 * 1.05f;
}

void TutorialManager::SetRadiusForAgentType(const std::string& radiusText, int agentTypeID) {
    auto* gen = navMeshGenerator.Get();
    float r = 0;
    // This runs on each edit of the field, so half-typed text has to be ignored. Writing the test
    // as !(r > 0) turns away NaN along with zero and negative values.
    if (!gen || !Tansy::ParseExactNumber(radiusText, r) || !(r > 0)) return;
    for (auto& settings : gen->buildSettings) {
        if (settings.agentTypeID != agentTypeID) continue;
        // An unchanged radius raises no warning, but the break leaves only this loop, so the
        // placed agents below are still brought to r.
        if (settings.agentRadius == r) break;
        settings.agentRadius = r;
        if (gen->surf) gen->surf->agentRadius = r;
        // The existing mesh was built for the previous radius and stays as it is until the next
        // rebuild.
        ShowWarning(true);
        break;
    }
    for (auto& agent : placedCustomAgents) {
        if (!agent) continue;
        auto* custom = agent->GetComponent<CustomAgent>();
        if (!custom || custom->AgentTypeID != agentTypeID) continue;
        custom->AgentTypeRadius = r;
        // The scale is the diameter: a radius of 0.5 gives a scale of 1.
        agent->transform()->localScale = {2 * r, 2 * r, 1};
    }
    // One agent type here, so every engine agent is of it.
    for (auto& agent : placedNavMeshAgents) {
        if (!agent) continue;
        if (auto* nav = agent->GetComponent<engine::NavMeshAgent>()) nav->radius = r;
        agent->transform()->localScale = {2 * r, 2 * r, 1};
    }
}

void TutorialManager::RebuildButtonClick() {
    auto* gen = navMeshGenerator.Get();
    int n = 0, tile = 0;
    if (!gen || !UINavMeshDimensionInput || !UINavMeshTileSizeInput ||
        !Tansy::ParseExactNumber(UINavMeshDimensionInput->text(), n) ||
        !Tansy::ParseExactNumber(UINavMeshTileSizeInput->text(), tile))
        return;
    // Nothing is changed until both fields have parsed, so unreadable text in either one leaves
    // the plane, the tiles and the warning as they were.
    gen->PlaneDimensions = {static_cast<float>(n), static_cast<float>(n)};
    gen->TileSize = tile;
    SyncWalkableArea();
    if (gen->surf) gen->surf->tileSize = tile;
    gen->RebuildNavMesh();
    ShowWarning(false);
}

// Gives the object a random position, angle and uniform scale. Only its centre is held within the
// plane, so a large object can hang over the edge, and overlaps are not tested as they are in
// TryPlacePhysicsObject.
void TutorialManager::RandomisePlacement(engine::Transform* t, float minScale, float maxScale) {
    auto* gen = navMeshGenerator.Get();
    if (!t || !gen) return;
    float a = gen->PlaneDimensions.x / 2;
    t->SetPosition({engine::Random::Range(-a, a), engine::Random::Range(-a, a), 0});
    t->localRotation = engine::Random::Range(0.f, 360.f);
    float s = engine::Random::Range(minScale, maxScale);
    t->localScale = {s, s, 1};
}

void TutorialManager::AddStaticFeaturesButtonClick() {
    if (StaticFeatureTemplates.empty()) return;
    auto& tmpl = StaticFeatureTemplates[engine::Random::Range(0, static_cast<int>(StaticFeatureTemplates.size()))];
    if (!tmpl) return;
    auto* copy = engine::Instantiate(tmpl.Get());
    // Activated explicitly, so the copy appears even when its template is kept inactive.
    copy->SetActive(true);
    RandomisePlacement(copy->transform(), 1, 2);
    placedStaticFeature.emplace_back(copy);
    ShowWarning(true);
}

void TutorialManager::RemoveStaticFeaturesButtonClick() {
    // Goes from the newest to the oldest and skips those already gone. The warning below is raised
    // even if the list was empty.
    for (auto it = placedStaticFeature.rbegin(); it != placedStaticFeature.rend(); ++it)
        if (*it) engine::DestroyImmediate(it->Get());
    placedStaticFeature.clear();
    ShowWarning(true);
}

void TutorialManager::RandomisePlacementOfStaticFeaturesButtonClick() {
    for (auto& f : placedStaticFeature)
        if (f) RandomisePlacement(f->transform(), 1, 2);
    ShowWarning(true);
}

// Looks for a free spot by random trial, treating the object and its neighbours as circles. It
// returns false when the plane is too small or too crowded, and the object is then left outside
// the plane for the caller to deal with.
bool TutorialManager::TryPlacePhysicsObject(engine::Transform* objectToPlace, float radius) {
    auto* gen = navMeshGenerator.Get();
    if (!objectToPlace || !gen) return false;
    // Parks the object well off the plane during the search: at (80, 80) for a plane of 40 by 40.
    objectToPlace->SetPosition({2 * gen->PlaneDimensions.x, 2 * gen->PlaneDimensions.y, 0});
    // Keeps the centre two radii from the edge. With a side of 40, a radius of 0.5 allows -19 to
    // 19, while a radius of 11 gives -2 and is refused.
    const float a = gen->PlaneDimensions.x / 2 - 2 * radius;
    if (a < 0) return false;
    auto overlaps = [&](float x, float y) {
        auto clash = [&](const std::vector<engine::Ref<engine::GameObject>>& list) {
            for (auto& other : list) {
                // Destroyed entries are skipped, and so is the object itself, which would
                // otherwise clash with its own position.
                if (!other || other->transform() == objectToPlace) continue;
                auto p = other->transform()->position();
                // Two circles overlap when their centres are closer than the sum of their radii. A
                // new agent of radius 0.5 beside one of scale 1, whose reach is 0.71, needs at
                // least 1.21 between centres.
                if (std::hypot(p.x - x, p.y - y) < radius + Reach(other.Get())) return true;
            }
            return false;
        };
        return clash(placedStaticFeature) || clash(placedObstacles) || clash(placedCustomAgents) ||
               clash(placedNavMeshAgents);
    };
    // The limit of 50 tries makes a full plane end in failure instead of an endless loop.
    for (int attempt = 0; attempt < 50; ++attempt) {
        float x = engine::Random::Range(-a, a), y = engine::Random::Range(-a, a);
        if (overlaps(x, y)) continue;
        objectToPlace->SetPosition({x, y, 0});
        return true;
    }
    return false;
}

// Makes an agent of the given type from a template, or returns null when the template or the type
// is missing or there is no free room. The caller adds the result to the list for its kind.
engine::GameObject* TutorialManager::AddAgent(const engine::Ref<engine::GameObject>& tmpl, int agentTypeID) {
    auto* gen = navMeshGenerator.Get();
    if (!gen || !tmpl) return nullptr;
    const engine::NavMeshBuildSettings* settings = nullptr;
    for (auto& s : gen->buildSettings)
        if (s.agentTypeID == agentTypeID) {
            settings = &s;
            break;
        }
    if (!settings) return nullptr;
    auto* copy = engine::Instantiate(tmpl.Get());
    const float r = settings->agentRadius;
    copy->transform()->localScale = {2 * r, 2 * r, 1};
    if (!TryPlacePhysicsObject(copy->transform(), r)) {
        // No room was found, so the copy parked off the plane is removed and no list ever sees it.
        engine::DestroyImmediate(copy);
        return nullptr;
    }
    // The template decides which kind of agent this is, so each component is set up only if
    // present. That happens before SetActive below, so a copy of an inactive template has its
    // values when it wakes.
    if (auto* agent = copy->GetComponent<CustomAgent>()) {
        agent->AgentTypeID = agentTypeID;
        agent->AgentTypeRadius = r;
    }
    if (auto* agent = copy->GetComponent<engine::NavMeshAgent>()) {
        agent->radius = r;
        agent->height = settings->agentHeight;
    }
    copy->SetActive(true);
    return copy;
}

void TutorialManager::AddCustomAgentButtonClick(int agentTypeID) {
    if (auto* copy = AddAgent(CustomAgentTemplate, agentTypeID)) placedCustomAgents.emplace_back(copy);
}

void TutorialManager::AddNavMeshAgentButtonClick(int agentTypeID) {
    if (auto* copy = AddAgent(NavMeshAgentTemplate, agentTypeID)) placedNavMeshAgents.emplace_back(copy);
}

void TutorialManager::RemoveAllAgentsButtonClick() {
    // Both kinds of agent are cleared the same way, newest first, and the lists are emptied so
    // that later placements do not test against dead entries.
    for (auto* list : {&placedNavMeshAgents, &placedCustomAgents}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (*it) engine::DestroyImmediate(it->Get());
        list->clear();
    }
}

void TutorialManager::PlaceObstacle(engine::GameObject* obstacle) {
    RandomisePlacement(obstacle->transform(), 5, 12);
    // The body and the cut are renewed only after the transform has its new position, angle and
    // scale, since they would otherwise keep to the old ones.
    if (auto* body = obstacle->GetComponent<PhysicsBody2D>()) body->ResetBody();
    if (auto* cut = obstacle->GetComponent<engine::NavMeshObstacle>()) cut->Refresh();
}

// Carving obstacles cut the mesh while it runs: no rebuild warning.
void TutorialManager::AddObstaclesButtonClick() {
    if (ObstacleTemplates.empty()) return;
    auto& tmpl = ObstacleTemplates[engine::Random::Range(0, static_cast<int>(ObstacleTemplates.size()))];
    if (!tmpl) return;
    auto* copy = engine::Instantiate(tmpl.Get());
    // Placed before it is activated, so an inactive template's copy starts up where it belongs and
    // needs no renewal as in PlaceObstacle.
    RandomisePlacement(copy->transform(), 5, 12);
    copy->SetActive(true);
    placedObstacles.emplace_back(copy);
}

void TutorialManager::RemoveObstaclesButtonClick() {
    for (auto it = placedObstacles.rbegin(); it != placedObstacles.rend(); ++it)
        if (*it) engine::DestroyImmediate(it->Get());
    placedObstacles.clear();
}

void TutorialManager::RandomisePlacementOfObstaclesButtonClick() {
    // These obstacles are already live, so each goes through PlaceObstacle, which renews its body
    // and cut, and not through RandomisePlacement alone.
    for (auto& o : placedObstacles)
        if (o) PlaceObstacle(o.Get());
}
