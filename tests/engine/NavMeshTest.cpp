// The navigation layer: meshes built from walkable ground and obstacles, path queries over them, and
// agents that walk the paths.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::NavMesh;
using engine::NavMeshBuildSource;
using engine::Vector2;

// A walkable box centred on the origin: Ground(8, 8) reaches from -4 to 4 both ways and so fits
// inside the build bounds of -5 to 5.
NavMeshBuildSource Ground(float w, float h) {
    NavMeshBuildSource s;
    s.shape = NavMeshBuildSource::Shape::Box;
    s.size = {w, h, 0};
    s.area = NavMeshBuildSource::kWalkable;
    return s;
}

// The area is left at its default, which the tests rely on to mean an obstacle. The size is the
// full extent around the centre, so Wall({0, -1}, {0.4f, 6}) covers x from -0.2 to 0.2 and y from
// -4 to 2. The rotation is in degrees.
NavMeshBuildSource Wall(Vector2 at, Vector2 size, float rotation = 0) {
    NavMeshBuildSource s;
    s.shape = NavMeshBuildSource::Shape::Box;
    s.position = {at.x, at.y, 0};
    s.size = {size.x, size.y, 0};
    s.rotation = rotation;
    return s;
}

// Starts at the second corner, so a list with one corner or none gives 0.
float PathLength(const std::vector<Vector2>& corners) {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += Vector2::Distance(corners[i - 1], corners[i]);
    return total;
}

// The distance from p to the segment ab.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // Projects p onto the line and clamps to the segment's ends. The tiny floor avoids dividing by
    // zero when a and b coincide; t is then 0 and the result is the distance to a.
    const float t = engine::Mathf::Clamp01(Vector2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-9f));
    return Vector2::Distance(p, a + ab * t);
}

class NavMeshTest : public tansy::test::EngineFixture {
protected:
    // The active mesh is static and would be seen by the next test. The objects go first, so
    // agents and surfaces are cleared while the mesh they may use is still set.
    void TearDown() override {
        engine::World::Clear();
        NavMesh::Reset();
        EngineFixture::TearDown();
    }
    // Builds a mesh over the square from (-5, -5) to (5, 5) and makes it the one that queries and
    // agents use, in place of any earlier one.
    void Activate(const std::vector<NavMeshBuildSource>& sources) {
        std::string error;
        auto data = engine::NavMeshData::Build(sources, settings, {-5, -5, 10, 10}, &error);
        ASSERT_TRUE(data) << error;
        NavMesh::SetActive(data);
    }
    engine::NavMeshBuildSettings settings;
};

TEST_F(NavMeshTest, PathGoesAroundAnObstacleAndKeepsTheAgentsRadiusFromIt) {
    // A wall across the middle, open at the top.
    Activate({Ground(8, 8), Wall({0, -1}, {0.4f, 6})});
    std::vector<Vector2> path;
    ASSERT_TRUE(NavMesh::CalculatePath({-2, -1}, {2, -1}, path));
    EXPECT_NEAR(path.front().x, -2, 0.05f);
    EXPECT_NEAR(path.back().x, 2, 0.05f);
    EXPECT_GT(path.size(), 2u) << "a straight line would cross the wall";
    // Even touching the wall's top corners (+-0.2, 2) the way round is 2 * |(1.8, 3)| + 0.4 long.
    EXPECT_GT(PathLength(path), 7.4f) << "the way round is over the wall's top at y = 2";
    // No leg comes nearer the wall's outline than the agent's radius (less a voxel and a half).
    std::vector<Vector2> outline;
    // Samples both sides and the top of the wall every 0.05. The bounds lie slightly past 2 and
    // 0.2, so that rounding in the repeated sums does not lose the last point.
    for (float y = -4; y <= 2.001f; y += 0.05f) outline.insert(outline.end(), {{-0.2f, y}, {0.2f, y}});
    for (float x = -0.2f; x <= 0.201f; x += 0.05f) outline.push_back({x, 2});
    for (size_t i = 1; i < path.size(); ++i)
        for (Vector2 p : outline)
            EXPECT_GE(SegmentDistance(p, path[i - 1], path[i]), settings.agentRadius - 0.06f);
}

TEST_F(NavMeshTest, NoPathIntoAnObstacleOrOutOfTheGround) {
    // The box covers 0.5 to 1.5 both ways, so (1, 1) is its middle and (2.5, 2.5) lies clear of
    // it. The last query succeeds from the same start, so the refusals are due to their end
    // points.
    Activate({Ground(8, 8), Wall({1, 1}, {1, 1})});
    std::vector<Vector2> path;
    EXPECT_FALSE(NavMesh::CalculatePath({-2, -2}, {1, 1}, path, 0.1f)) << "the middle of the box";
    EXPECT_FALSE(NavMesh::CalculatePath({-2, -2}, {7, 0}, path, 0.1f)) << "off the ground";
    EXPECT_FALSE(NavMesh::IsWalkable({1, 1}));
    EXPECT_TRUE(NavMesh::IsWalkable({-1, -1}));
    EXPECT_TRUE(NavMesh::CalculatePath({-2, -2}, {2.5f, 2.5f}, path));
}

TEST_F(NavMeshTest, AnEnclosedPocketCannotBeReached) {
    // Four walls round a room in the corner of the ground.
    Activate({Ground(8, 8), Wall({2, 0.5f}, {3, 0.3f}), Wall({2, 3.5f}, {3, 0.3f}), Wall({0.5f, 2}, {0.3f, 3}),
              Wall({3.5f, 2}, {0.3f, 3})});
    std::vector<Vector2> path;
    // The walls overlap at the room's corners and leave no gap. The point (2, 2) is open ground,
    // so the query fails for want of a connection, and no partial path is accepted.
    EXPECT_FALSE(NavMesh::CalculatePath({-3, -3}, {2, 2}, path));
}

TEST_F(NavMeshTest, ShapesOfEveryKindCutTheGround) {
    NavMeshBuildSource disc;
    disc.shape = NavMeshBuildSource::Shape::Sphere;
    disc.position = {-2, 2, 0};
    disc.size = {1, 1, 1};
    NavMeshBuildSource tri;
    tri.shape = NavMeshBuildSource::Shape::Mesh;
    tri.position = {2, -2, 0};
    // Vertices are relative to the source's position, so the triangle surrounds (2, -2), the point
    // tested below.
    tri.vertices = {{-0.6f, -0.6f}, {0.6f, -0.6f}, {0, 0.6f}};
    tri.indices = {0, 1, 2};
    Activate({Ground(8, 8), disc, tri, Wall({2, 2}, {1.6f, 0.2f}, 90)});
    EXPECT_FALSE(NavMesh::IsWalkable({-2, 2}));
    EXPECT_FALSE(NavMesh::IsWalkable({2, -2}));
    // Turned by 90 degrees, the 1.6 by 0.2 box covers x from 1.9 to 2.1 and y from 1.2 to 2.8.
    // Unturned it would be the other way round: (2, 2.6) would be free and (2.7, 2) blocked.
    EXPECT_FALSE(NavMesh::IsWalkable({2, 2.6f})) << "the box is turned upright";
    EXPECT_TRUE(NavMesh::IsWalkable({2.7f, 2}));
}

TEST_F(NavMeshTest, BuildWithoutGroundFailsAndKeepsTheSurfacesMesh) {
    std::string error;
    // An obstacle alone leaves nothing to walk on, so the build gives no mesh and says why in the
    // error.
    EXPECT_FALSE(engine::NavMeshData::Build({Wall({0, 0}, {1, 1})}, settings, {-5, -5, 10, 10}, &error));
    EXPECT_FALSE(error.empty());

    auto* go = engine::GameObject::Create("Surface");
    auto* surface = go->AddComponent<engine::NavMeshSurface>();
    surface->collectObjects = engine::NavMeshCollectObjects::Volume;
    ASSERT_TRUE(surface->BuildNavMesh({Ground(8, 8)}));
    const auto first = NavMesh::Active();
    EXPECT_EQ(first, surface->navMeshData());
    // The failed rebuild must leave the mesh of the earlier one active, so agents do not lose
    // their ground.
    EXPECT_FALSE(surface->BuildNavMesh({Wall({0, 0}, {1, 1})}));
    EXPECT_EQ(NavMesh::Active(), first);
}

TEST_F(NavMeshTest, AgentWalksToItsDestinationAndStopsThere) {
    Activate({Ground(8, 8), Wall({0, -1}, {0.4f, 6})});
    auto* go = engine::GameObject::Create("Walker");
    go->transform()->SetPosition({-2, -1, 0.5f});
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->speed = 2;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({2, -1, 0}));
    bool crossedTheWall = false;
    // Ends on arrival or after 1200 frames, so an agent that gets stuck fails the checks below
    // instead of looping for ever.
    for (int i = 0; i < 60 * 20 && agent->remainingDistance() > 0.001f; ++i) {
        Step();
        const Vector2 p = go->transform()->position();
        EXPECT_FALSE(std::fabs(p.x) < 0.2f && p.y < 2) << "walked through the wall at " << p.x << ", " << p.y;
        // Records that the agent really reached the far side, which a loop that ended at once
        // would not show.
        crossedTheWall = crossedTheWall || p.x > 0;
    }
    EXPECT_TRUE(crossedTheWall);
    EXPECT_NEAR(go->transform()->position().x, 2, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, -1, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform()->position().z, 0.5f) << "the agent keeps its object's depth";
    EXPECT_FALSE(agent->pathPending());
    // One more frame after arrival, so the velocity read next belongs to a frame in which the
    // agent had nowhere left to go.
    Step();
    EXPECT_LT(agent->velocity().Magnitude(), 1e-3f);
}

TEST_F(NavMeshTest, AgentsMoveOnToANewMeshAndKeepTheirDestination) {
    Activate({Ground(8, 8)});
    auto* go = engine::GameObject::Create("Walker");
    go->transform()->SetPosition({-3, 0, 0});
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    StepFrames(10);
    // After ten frames the agent is under way along y = 0, and the new mesh puts a wall reaching
    // up to y = 2 across that line. The destination is not set again, so the agent has to keep it
    // and find a new path by itself.
    Activate({Ground(8, 8), Wall({0, -1}, {0.4f, 6})});
    ASSERT_TRUE(agent->isOnNavMesh());
    for (int i = 0; i < 60 * 30 && agent->remainingDistance() > 0.001f; ++i) Step();
    EXPECT_NEAR(go->transform()->position().x, 3, 1e-3f);
}

// The box covers x from 0 to 2 and y from 0.5 to 1.5, the circle x from 1.9 to 2.9 at its widest.
// The point (1.9, 1.4) is in the box but about 0.64 from the circle's centre, beyond its radius of
// 0.5, so it counts once.
TEST_F(NavMeshTest, CollidersAnswerPointAndOverlapQueries) {
    auto* a = engine::GameObject::Create("Box");
    a->transform()->SetPosition({1, 1, 0});
    a->AddComponent<engine::BoxCollider2D>()->size = {2, 1};
    auto* b = engine::GameObject::Create("Circle");
    b->transform()->SetPosition({2.4f, 1, 0});
    b->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
    auto* c = engine::GameObject::Create("L");
    auto* poly = c->AddComponent<engine::PolygonCollider2D>();
    poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The points are relative to the object and follow it when it moves. The query at (-3.5, -2.5)
    // is (0.5, 1.5) in the L's own terms, inside its upright arm, while (-2.5, -2.5) is (1.5,
    // 1.5), in the notch.
    c->transform()->SetPosition({-4, -4, 0});

    EXPECT_EQ(engine::Physics2D::OverlapPointAll({1.9f, 1.4f}).size(), 1u);
    EXPECT_EQ(engine::Physics2D::OverlapPointAll({1.95f, 1}).size(), 2u) << "the box's right end inside the circle";
    EXPECT_EQ(engine::Physics2D::OverlapPointAll({2.05f, 1}).size(), 1u) << "past the box, still in the circle";
    EXPECT_TRUE(poly->OverlapPoint({-3.5f, -2.5f}));
    EXPECT_FALSE(poly->OverlapPoint({-2.5f, -2.5f})) << "the notch of the L";
    EXPECT_TRUE(engine::Physics2D::Overlaps(*a->GetComponent<engine::Collider2D>(),
                                            *b->GetComponent<engine::Collider2D>()));
    b->GetComponent<engine::Collider2D>()->SetEnabled(false);
    // With the circle disabled nothing is left to report: a disabled collider is passed over, and
    // the box does not count as overlapping itself.
    EXPECT_TRUE(engine::Physics2D::OverlapColliderAll(*a->GetComponent<engine::Collider2D>()).empty());
}

}  // namespace
