// Tiled navigation meshes and the carving obstacles that cut them while they run.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::NavMesh;
using engine::NavMeshBuildSource;
using engine::NavMeshData;
using engine::NavMeshObstacleShape;
using engine::Rect;
using engine::Vector2;

// The position is left unset, and the tests take the ground as centred on the origin: 8 by 8
// reaches from -4 to 4 on both axes.
NavMeshBuildSource Ground(float w, float h) {
    NavMeshBuildSource s;
    s.size = {w, h, 0};
    s.area = NavMeshBuildSource::kWalkable;
    return s;
}

// The area is left at its default, which is what makes this a wall: the tests expect it to block
// paths, and a mesh built from walls alone to be refused.
NavMeshBuildSource Wall(Vector2 at, Vector2 size) {
    NavMeshBuildSource s;
    s.position = {at.x, at.y, 0};
    s.size = {size.x, size.y, 0};
    return s;
}

// The size is the full width and height around the centre, and the rotation is in degrees,
// counter-clockwise.
NavMeshObstacleShape Box(Vector2 at, Vector2 size, float rotation = 0) {
    return {NavMeshObstacleShape::Kind::Box, at, size, rotation};
}

float PathLength(const std::vector<Vector2>& corners) {
    float total = 0;
    // Starting at 1 gives an empty path or a single corner a length of 0 without a separate check.
    for (size_t i = 1; i < corners.size(); ++i) total += Vector2::Distance(corners[i - 1], corners[i]);
    return total;
}

// Whether any leg of the path comes into the box.
bool PathEnters(const std::vector<Vector2>& path, Rect box) {
    // Each leg is sampled at 101 points, both ends included, so a leg of 6 units is tested every
    // 0.06. A box much thinner than that could be stepped over. The comparisons are strict: a path
    // that only touches the border stays outside.
    for (size_t i = 1; i < path.size(); ++i)
        for (int k = 0; k <= 100; ++k) {
            const Vector2 p = path[i - 1] + (path[i] - path[i - 1]) * (static_cast<float>(k) / 100.f);
            if (p.x > box.xMin() && p.x < box.xMax() && p.y > box.yMin() && p.y < box.yMax()) return true;
        }
    return false;
}

class NavMeshTiledTest : public tansy::test::EngineFixture {
protected:
    // The world and the active mesh are shared by the whole process, so both are emptied here or
    // the next test would start with this one's objects and mesh.
    void TearDown() override {
        engine::World::Clear();
        NavMesh::Reset();
        EngineFixture::TearDown();
    }
    // Builds over a square from -5 to 5, one unit beyond an 8 by 8 ground on each side, and makes
    // the result the mesh that the static NavMesh queries use. A failed build is reported but does
    // not stop the caller, so tests that use the returned pointer assert it first.
    std::shared_ptr<NavMeshData> Activate(const std::vector<NavMeshBuildSource>& sources, int tileSize = 64) {
        std::string error;
        auto data = NavMeshData::BuildTiled(sources, settings, {-5, -5, 10, 10}, tileSize, &error);
        EXPECT_TRUE(data) << error;
        NavMesh::SetActive(data);
        return data;
    }
    // Only the voxel size differs from the defaults. At 0.05 it is also the margin by which the
    // tests shrink an obstacle before checking that a path stays out of it.
    engine::NavMeshBuildSettings settings = [] {
        engine::NavMeshBuildSettings s;
        s.voxelSize = 0.05f;
        return s;
    }();
};

TEST_F(NavMeshTiledTest, PathsCrossTileBordersAndGoRoundBuiltObstaclesAtAnyTileSize) {
    // A wall across the middle, open at the top; the straight way round it is about 7.6 long.
    for (int tileSize : {8, 24, 64, 1000}) {
        SCOPED_TRACE(tileSize);
        auto data = Activate({Ground(8, 8), Wall({0, -1}, {0.4f, 6})}, tileSize);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->tileSize(), std::clamp(tileSize, NavMeshData::kMinTileSize, NavMeshData::kMaxTileSize));
        // Up to size 64 there must be several tiles, otherwise the path would cross no tile border
        // and the test would prove nothing about them.
        EXPECT_GE(data->tilesX() * data->tilesY(), tileSize <= 64 ? 4 : 1);
        std::vector<Vector2> path;
        ASSERT_TRUE(NavMesh::CalculatePath({-2, -1}, {2, -1}, path));
        EXPECT_NEAR(path.back().x, 2, 0.05f);
        // The wall spans x -0.2 to 0.2 and ends at y = 2. Touching its two top corners takes 3.5 +
        // 0.4 + 3.5 = 7.4, so a shorter path would have cut through it.
        EXPECT_GT(PathLength(path), 7.4f);
        EXPECT_LT(PathLength(path), 8.5f) << "no detour along the tile borders";
        // The wall widened by 0.15 on either side and 0.1 at the top: x from -0.35 to 0.35, y up
        // to 2.1. The path has to keep this much distance for the agent's body.
        EXPECT_FALSE(PathEnters(path, {-0.2f - 0.15f, -4, 0.7f, 6.1f}));
        EXPECT_TRUE(NavMesh::IsWalkable({3.5f, 3.5f}));
        EXPECT_FALSE(NavMesh::IsWalkable({3.9f, 0})) << "the ground's edge keeps the agent's radius";
    }
}

TEST_F(NavMeshTiledTest, APathBlockedByACarvingObstacleGoesRoundItAndStraightAgainOnceItIsRemoved) {
    auto data = Activate({Ground(8, 8)});
    ASSERT_TRUE(data);
    std::vector<Vector2> path;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0}, {3, 0}, path));
    // A straight path holds just its two ends. More than two corners therefore means a detour in
    // the checks below.
    ASSERT_EQ(path.size(), 2u);

    struct Case {
        const char* name;
        NavMeshObstacleShape shape;
        Rect inside;  // must stay clear of the path (the shape less a voxel)
    };
    // The box reaches 0.5 by 3 from its centre, less 0.05 gives 0.45 by 2.95. For the disc it is
    // the square inside a radius of 1.2: 0.85 times the root of 2.
    const Case cases[] = {
        {"box", Box({0, 0}, {1, 6}), {-0.45f, -2.95f, 0.9f, 5.9f}},
        {"disc", {NavMeshObstacleShape::Kind::Disc, {0, 0}, {2.5f, 2.5f}, 0}, {-0.85f, -0.85f, 1.7f, 1.7f}},
        // Six long and 0.4 thick, turned upright: a wall across the way at x = 1.5.
        {"turned box", Box({1.5f, 0}, {6, 0.4f}, 90), {1.35f, -2.95f, 0.3f, 5.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto id = data->AddObstacle(c.shape);
        // An id of 0 means the obstacle was refused.
        ASSERT_NE(id, 0u);
        EXPECT_EQ(data->obstacleCount(), 1);
        EXPECT_TRUE(data->obstaclesPending());
        ASSERT_TRUE(NavMesh::CalculatePath({-3, 0}, {3, 0}, path));
        EXPECT_FALSE(data->obstaclesPending()) << "the query brought the mesh up to date first";
        EXPECT_GT(path.size(), 2u);
        EXPECT_FALSE(PathEnters(path, c.inside));
        // A point 1.1 above the centre is covered by all three shapes. The third covers it only
        // because it is turned; lying flat it would reach 0.2 upwards.
        EXPECT_FALSE(NavMesh::IsWalkable(c.shape.centre + Vector2{0, 1.1f}));

        EXPECT_TRUE(data->RemoveObstacle(id));
        EXPECT_FALSE(data->RemoveObstacle(id)) << "an obstacle goes once";
        ASSERT_TRUE(NavMesh::CalculatePath({-3, 0}, {3, 0}, path));
        EXPECT_EQ(path.size(), 2u) << "straight again";
        EXPECT_EQ(data->obstacleCount(), 0);
    }
    // Turned boxes lie where they are turned to.
    const auto upright = data->AddObstacle(Box({1.5f, 0}, {6, 0.4f}, 90));
    // Unturned, this box would span x from -1.5 to 4.5 and cover this point. Upright, it covers y
    // from -3 to 3 around x = 1.5 instead.
    EXPECT_TRUE(NavMesh::IsWalkable({3.5f, 0}));
    EXPECT_FALSE(NavMesh::IsWalkable({1.5f, 2.5f}));
    data->RemoveObstacle(upright);
    ASSERT_NE(data->AddObstacle(Box({0, 0}, {2.4f, 0.4f}, 45)), 0u);
    // At 45 degrees the long axis runs along x = y. This point is 0.85 from the centre, within the
    // half length of 1.2, while (0.8, -0.8) lies 1.13 off the axis and stays free.
    EXPECT_FALSE(NavMesh::IsWalkable({0.6f, 0.6f}));
    EXPECT_FALSE(NavMesh::IsWalkable({-0.6f, -0.6f}));
    EXPECT_TRUE(NavMesh::IsWalkable({0.8f, -0.8f}));
    EXPECT_TRUE(NavMesh::IsWalkable({-0.8f, 0.8f}));
}

TEST_F(NavMeshTiledTest, ObstaclesNeedATiledMeshAndAreBoundedInNumber) {
    std::string error;
    auto single = NavMeshData::Build({Ground(8, 8)}, settings, {-5, -5, 10, 10}, &error);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->AddObstacle(Box({0, 0}, {1, 1})), 0u);
    EXPECT_FALSE(single->RemoveObstacle(1));

    // One obstacle is cut into at most eight tiles: a larger one is refused rather than cut in part.
    auto small = Activate({Ground(8, 8)}, 16);
    EXPECT_EQ(small->AddObstacle({NavMeshObstacleShape::Kind::Disc, {0, 0}, {4, 4}, 0}, &error), 0u);
    EXPECT_NE(error.find("tile size"), std::string::npos) << error;
    EXPECT_NE(small->AddObstacle({NavMeshObstacleShape::Kind::Disc, {0, 0}, {0.5f, 0.5f}, 0}), 0u);

    auto data = Activate({Ground(8, 8)});
    int added = 0;
    // Lays the boxes out in rows of 14, 0.5 apart in x and 0.35 in y, so no two share a centre:
    // number 15 goes to (-3, -3.15). The ten beyond the limit must be refused.
    for (int i = 0; i < NavMeshData::kMaxObstacles + 10; ++i)
        if (data->AddObstacle(Box({-3.5f + static_cast<float>(i % 14) * 0.5f, -3.5f + static_cast<float>(i / 14) * 0.35f},
                                  {0.05f, 0.05f})))
            ++added;
    EXPECT_EQ(added, NavMeshData::kMaxObstacles);
    // One call works through the whole queue; the result tells whether there was anything to do.
    EXPECT_TRUE(NavMesh::UpdateObstacles());
    EXPECT_FALSE(NavMesh::UpdateObstacles()) << "nothing left to do";
    EXPECT_FALSE(NavMeshData::BuildTiled({Wall({0, 0}, {1, 1})}, settings, {-5, -5, 10, 10}, 32, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(NavMeshTiledTest, AnObstacleComponentFollowsItsObjectAndCutsANewMesh) {
    Activate({Ground(8, 8)});
    auto* go = engine::GameObject::Create("Crate");
    go->transform()->localScale = {1, 6, 1};
    auto* obstacle = go->AddComponent<engine::NavMeshObstacle>();
    // No frame has run yet: adding the component is enough to cut the mesh.
    EXPECT_TRUE(obstacle->carved());
    std::vector<Vector2> path;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0}, {3, 0}, path));
    EXPECT_GT(path.size(), 2u);

    go->transform()->SetPosition({0, 0.05f, 0});  // within the threshold: the cut stays
    Step();
    // Six high and centred at y = 5, the crate now starts at y = 2, clear of the line along y = 0.
    go->transform()->SetPosition({0, 5, 0});  // off the way
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0}, {3, 0}, path));
    EXPECT_EQ(path.size(), 2u);

    go->transform()->SetPosition({0, 0, 0});
    Step();
    Activate({Ground(8, 8)});  // a rebuilt mesh is cut again on the next frame
    Step();
    EXPECT_TRUE(obstacle->carved());
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0}, {3, 0}, path));
    EXPECT_GT(path.size(), 2u);

    // Disabling gives the ground back without a frame in between.
    obstacle->SetEnabled(false);
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0}, {3, 0}, path));
    EXPECT_EQ(path.size(), 2u);
}

TEST_F(NavMeshTiledTest, AWalkingAgentGoesRoundAnObstacleDroppedInItsWay) {
    Activate({Ground(8, 8)});
    auto* walker = engine::GameObject::Create("Walker");
    walker->transform()->SetPosition({-3, 0, 0});
    auto* agent = walker->AddComponent<engine::NavMeshAgent>();
    agent->speed = 2;
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    StepFrames(20);
    // The crate keeps the default position at the origin, right on the line to the destination, so
    // the path the agent already follows becomes invalid.
    auto* crate = engine::GameObject::Create("Crate");
    crate->transform()->localScale = {1, 5, 1};
    crate->AddComponent<engine::NavMeshObstacle>();
    bool arrived = false;
    // The limit of 1200 frames turns an agent that is stuck into a failure rather than an endless
    // loop.
    for (int i = 0; i < 60 * 20 && !arrived; ++i) {
        Step();
        const Vector2 p = walker->transform()->position();
        // The crate reaches 0.5 by 2.5 from the origin; 0.05 is taken off so that brushing its
        // edge does not count.
        EXPECT_FALSE(std::fabs(p.x) < 0.45f && std::fabs(p.y) < 2.45f) << "inside the crate at " << p.x << ", " << p.y;
        arrived = agent->remainingDistance() < 0.001f && !agent->pathPending();
    }
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(walker->transform()->position().x, 3, 0.01f);
}

}  // namespace
