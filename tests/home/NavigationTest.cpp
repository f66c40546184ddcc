// The map's navigation: polygons cut into triangles, obstacle features turned into build sources, and
// the mesh of the map laid out from its table, rebuilt when a furniture version changes its footprint.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider2D.h"
#include "foundation/records/FurnitureSave.h"
#include "home/navigation/GenerateNavMesh2D.h"
#include "home/navigation/MapNavMeshController.h"
#include "home/navigation/MapNavigationLayout.h"
#include "home/navigation/NavMeshStaticFeature.h"
#include "home/navigation/NavMeshWalkableArea.h"
#include "home/navigation/Triangulator.h"
#include "tests/home/CharactersFixture.h"

namespace {

using engine::Vector2;
using Tansy::FurnitureType;
using Tansy::Home::HomeMapTable;
using Tansy::Home::MapNavigationLayout;

// The checks climb from plain geometry to the whole map: triangulated outlines first, then single
// colliders turned into build sources, then meshes built from the shipped table or a small one
// made by hand. Triangulator keeps its polygon in the static m_points, which some checks fill
// themselves before calling its helpers. The mesh is shared as well, so path lengths and its
// version number tell whether a layout change reached it. Triangles are compared here as sets of
// corner indices, so neither their order nor the corner they start from matters.
std::set<std::set<int>> TriangleSets(const std::vector<int>& indices) {
    std::set<std::set<int>> out;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) out.insert({indices[i], indices[i + 1], indices[i + 2]});
    return out;
}

// Signed: positive when the corners run counter-clockwise. For (0, 0), (1, 0), (0, 1) it gives
// 0.5, and -0.5 with two corners swapped, hence the fabs where areas are summed.
float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

TEST(Triangulator, CutsPolygonsOfEitherWindingIntoCoveringTriangles) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        // A simple polygon of n corners is cut into n - 2 triangles: 4 give 2 and the L's 6 give
        // 4. Two points enclose nothing and give none.
        size_t triangles;
    };
    const std::vector<Case> cases = {
        {"square ccw", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
        {"square cw", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, 2},
        {"L hexagon", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4},
        {"two points", {{0, 0}, {1, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto indices = Triangulator::Triangulate(c.points);
        // Must hold before the loop below, which reads the indices three at a time.
        ASSERT_EQ(indices.size(), c.triangles * 3);
        // Together the triangles cover the polygon exactly once.
        float area = 0;
        for (size_t i = 0; i < indices.size(); i += 3)
            area += std::fabs(TriangleArea(c.points[static_cast<size_t>(indices[i])],
                                           c.points[static_cast<size_t>(indices[i + 1])],
                                           c.points[static_cast<size_t>(indices[i + 2])]));
        // Area() takes no argument and reads m_points, so the polygon is put there first. Its sign
        // depends on the winding, so only the size is compared.
        Triangulator::m_points = c.points;
        EXPECT_NEAR(area, std::fabs(Triangulator::Area()), 1e-5f);
    }
    // The same square either way round gives the same two triangles (over the same corners).
    const std::vector<Vector2> ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<Vector2> cw(ccw.rbegin(), ccw.rend());
    auto fromCw = Triangulator::Triangulate(cw);
    // Corner i of the reversed square is corner 3 - i of the first one, so this renames the
    // indices to the same corners before the two results are compared.
    for (int& i : fromCw) i = 3 - i;
    EXPECT_EQ(TriangleSets(Triangulator::Triangulate(ccw)), TriangleSets(fromCw));
}

TEST(Triangulator, NoTriangleCoversTheNotchOfAnL) {
    // The arms of the L leave the square from (1, 1) to (2, 2) open, and (1.5, 1.5) is its middle.
    // The wrong ear (2, 1), (1, 1), (1, 2) would have that point exactly on its long side, which
    // InsideTriangle counts as inside.
    const std::vector<Vector2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const auto indices = Triangulator::Triangulate(l);
    for (size_t i = 0; i < indices.size(); i += 3)
        EXPECT_FALSE(Triangulator::InsideTriangle(l[static_cast<size_t>(indices[i])],
                                                  l[static_cast<size_t>(indices[i + 1])],
                                                  l[static_cast<size_t>(indices[i + 2])], {1.5f, 1.5f}));
}

TEST(Triangulator, APointOnACandidateEarsEdgeBlocksThatEar) {
    // The fourth point (1, 0) lies on an edge of the candidate ear (0, 0), (2, 0), (0, 2).
    Triangulator::m_points = {{0, 0}, {2, 0}, {0, 2}, {1, 0}};
    // The first three arguments are places in the index list, followed by how many entries of it
    // are in use. The ear is refused although the fourth point only touches its edge.
    EXPECT_FALSE(Triangulator::Snip(0, 1, 2, 4, {0, 1, 2, 3}));
    EXPECT_TRUE(Triangulator::InsideTriangle({0, 0}, {2, 0}, {0, 2}, {1, 0}));
    // The same ear with the fourth point moved to (3, 3), clear of the triangle, can be cut; so it
    // was the point on the edge that blocked it.
    Triangulator::m_points = {{0, 0}, {2, 0}, {0, 2}, {3, 3}};
    EXPECT_TRUE(Triangulator::Snip(0, 1, 2, 4, {0, 1, 2, 3}));
}

// MakeNavigation leaves the generator here for tests that rebuild by hand; it stays null until
// then. Without a table the layout builds the shipped map as it wakes, with one it builds what the
// test passes.
class NavigationTest : public tansy::test::CharactersFixture {
protected:
    // A navigation object as the map has one: surface, walkable ground, generator, layout, controller.
    MapNavigationLayout* MakeNavigation(const HomeMapTable* table) {
        auto* go = engine::GameObject::Create("Navigation");
        auto* surface = go->AddComponent<engine::NavMeshSurface>();
        auto* area = go->AddComponent<NavMeshWalkableArea>();
        generator = go->AddComponent<GenerateNavMesh2D>();
        generator->surf = surface;
        // Holds the layout back from waking until its fields are set. Otherwise it could wake
        // without its walkable area, or build the shipped map when the test brought its own table.
        engine::World::BeginConstruction();
        auto* layout = go->AddComponent<MapNavigationLayout>();
        layout->walkableArea = area;
        layout->buildOnAwake = table == nullptr;
        engine::World::EndConstruction();
        engine::World::Activate(go);
        // With buildOnAwake off nothing has been built yet, so the table's mesh is built here,
        // before the controller is added.
        if (table) layout->Build(*table);
        go->AddComponent<MapNavMeshController>();
        Step();
        return layout;
    }
    // Gives -1 when there is no path, so a comparison with a positive length fails by itself and
    // needs no separate check.
    static float Length(Vector2 from, Vector2 to) {
        std::vector<Vector2> path;
        if (!engine::NavMesh::CalculatePath(from, to, path)) return -1;
        float total = 0;
        for (size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
        return total;
    }
    GenerateNavMesh2D* generator = nullptr;
};

TEST_F(NavigationTest, CircleFeatureGivesASphereSourceAroundItsOffsetCentre) {
    auto* go = engine::GameObject::Create("Stone");
    go->transform()->SetPosition({2, 3, 0});
    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    circle->radius = 0.5f;
    circle->offset = {1, 0};
    auto* feature = go->AddComponent<NavMeshStaticFeature>();
    const auto s = feature->GenerateBuildSource();
    EXPECT_EQ(s.shape, engine::NavMeshBuildSource::Shape::Sphere);
    EXPECT_EQ(s.area, 1);
    // The size is the diameter, twice the radius of 0.5. The centre is the object's place plus the
    // collider's offset: 2 + 1 = 3 across, and 3 up unchanged.
    EXPECT_FLOAT_EQ(s.size.x, 1);
    EXPECT_FLOAT_EQ(s.position.x, 3);
    EXPECT_FLOAT_EQ(s.position.y, 3);
}

TEST_F(NavigationTest, TwoPointPolygonFeatureAddsAnEmptyMeshSource) {
    auto* go = engine::GameObject::Create("Line");
    // Two points give the triangulator nothing to cut, so the source keeps its mesh shape with no
    // indices in it.
    go->AddComponent<engine::PolygonCollider2D>()->points = {{0, 0}, {1, 0}};
    const auto s = go->AddComponent<NavMeshStaticFeature>()->GenerateBuildSource();
    EXPECT_EQ(s.shape, engine::NavMeshBuildSource::Shape::Mesh);
    EXPECT_TRUE(s.indices.empty());
}

TEST_F(NavigationTest, ShippedMapBuildsAWalkableGardenWithFurnitureCutOut) {
    MakeNavigation(nullptr);
    ASSERT_TRUE(engine::NavMesh::Active());
    // Across the garden, in at the café door and up onto the bakery floor.
    EXPECT_GT(Length({-5.5f, -4.3f}, {5.5f, -1}), 10.f);
    // The straight line is exactly 6 long, so only a path that bends on its way in passes, and a
    // missing path gives -1.
    EXPECT_GT(Length({-4, -3}, {-4, 3}), 6.f);
    // Every furniture obstacle of the saved versions is off the mesh at its middle, and its collider
    // is switched off after the build.
    int checked = 0;
    for (auto* f : engine::FindObjectsOfType<NavMeshStaticFeature>()) {
        auto* collider = f->collider2D.Get();
        ASSERT_TRUE(collider);
        EXPECT_FALSE(collider->enabled());
        const engine::Rect box = collider->bounds();
        // Narrow or flat outlines are passed over; the middle of the box is tested just for those
        // at least 0.5 wide and 0.3 high.
        if (box.width < 0.5f || box.height < 0.3f) continue;
        auto* poly = f->polygonCollider2D.Get();
        // Switched on for the overlap test alone and straight off again, which keeps the state the
        // build left behind.
        collider->SetEnabled(true);
        const bool inside = poly->OverlapPoint(box.center());
        collider->SetEnabled(false);
        // The middle of the box can lie outside a concave outline, as with an L, and there the
        // mesh may rightly be walkable.
        if (!inside) continue;
        EXPECT_FALSE(engine::NavMesh::IsWalkable(box.center())) << f->gameObject()->transform()->parent()->name();
        ++checked;
    }
    // Keeps the loop from passing with nothing tested: at least 11 obstacles must have reached the
    // mesh check.
    EXPECT_GT(checked, 10);
}

TEST_F(NavigationTest, RebuildSwitchesEveryObstacleColliderOffEvenWhenItWasOn) {
    MakeNavigation(nullptr);
    auto features = engine::FindObjectsOfType<NavMeshStaticFeature>();
    ASSERT_FALSE(features.empty());
    // The first build left the colliders off, so one is put back on by hand to show that a rebuild
    // does not rely on finding them off.
    features.front()->collider2D->SetEnabled(true);
    ASSERT_TRUE(generator->RebuildNavMesh());
    for (auto* f : features) EXPECT_FALSE(f->collider2D->enabled());
}

TEST_F(NavigationTest, MeshIsRebuiltWhenAFurnitureVersionChangesItsFootprint) {
    HomeMapTable table;
    // A 6 by 6 garden. The heap below is 5 wide and 0.6 high, which leaves a gap of 0.5 at either
    // side.
    table.walkable = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
    Tansy::Home::MapFurnitureSlot slot;
    slot.type = static_cast<int>(FurnitureType::garden_mess);
    slot.name = "garden_mess";
    Tansy::Home::MapPiece heap;
    heap.name = "heap";
    heap.layer = "sorted";
    heap.outlines = {{{-2.5f, -0.3f}, {2.5f, -0.3f}, {2.5f, 0.3f}, {-2.5f, 0.3f}}};
    heap.depthLine = {{-2.5f, -0.3f}, {2.5f, -0.3f}};
    // The same piece without outlines, so going from version 0 to 1 changes nothing but the ground
    // it blocks.
    Tansy::Home::MapPiece tidy = heap;
    tidy.outlines.clear();
    slot.versions = {{0, {heap}}, {1, {tidy}}};
    table.furniture = {slot};

    auto* layout = MakeNavigation(&table);
    const int before = engine::NavMesh::Version();
    // Round a corner of the heap the way is at least about 3.0 + 0.6 + 3.0 = 6.6 long, against 4
    // straight through.
    const float around = Length({0, -2}, {0, 2});
    EXPECT_GT(around, 5.f) << "the heap spans the garden but for a gap at either end";

    ASSERT_TRUE(layout->SetFurnitureVersion(FurnitureType::garden_mess, 1));
    // The frame gives the controller its chance to rebuild; the mesh version is read only after
    // it.
    Step();
    EXPECT_GT(engine::NavMesh::Version(), before);
    // With the heap gone the path is the straight line from -2 to 2, which is 4 long.
    EXPECT_NEAR(Length({0, -2}, {0, 2}), 4.f, 0.05f);

    // A version the table lacks changes nothing.
    const int now = engine::NavMesh::Version();
    // Refused by its result, and checked again after a frame: the mesh version has not moved and
    // the furniture still stands at version 1.
    EXPECT_FALSE(layout->SetFurnitureVersion(FurnitureType::garden_mess, 7));
    Step();
    EXPECT_EQ(engine::NavMesh::Version(), now);
    EXPECT_EQ(layout->FurnitureVersion(FurnitureType::garden_mess), 1);
}

TEST_F(NavigationTest, LayoutFollowsTheSavedFurnitureVersions) {
    // Saved before the layout is made, because it takes its versions from the record when it
    // builds. Version 2 exists and is kept; 42 does not, and the mailbox ends up at 0.
    Tansy::FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mess] = 2;
    Tansy::FurnitureSave::Instance().furnitureVersionDict[FurnitureType::garden_mailbox] = 42;
    auto* layout = MakeNavigation(nullptr);
    EXPECT_EQ(layout->FurnitureVersion(FurnitureType::garden_mess), 2);
    EXPECT_EQ(layout->FurnitureVersion(FurnitureType::garden_mailbox), 0) << "an unknown version falls back";
}

}  // namespace
