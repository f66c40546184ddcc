/*
 * Turns flat map sources into a Detour navigation mesh and answers path and position queries on
 * whichever mesh is active. A build runs Recast's chain in a fixed order: rasterise the ground,
 * cut out obstacles, shrink by the agent radius, then trace regions into polygons and pack them
 * for Detour. The active mesh, its query object and a version counter sit in one shared state that
 * activation replaces as a unit. Queries apply pending obstacle changes first, then snap their
 * points to the mesh before using them.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshRecast.h"

namespace engine {

namespace {

using navdetail::kCellHeight;
using navdetail::kWalkFlag;
// Limits both the polygon corridor and the corner list of one path. A corridor that needs more
// polygons stops short of the end polygon, so CalculatePath reports it as unreachable.
constexpr int kMaxPathPolys = 512;
// The corners lie on the circle, so the polygon is slightly smaller than the disc: the middle of a
// side is at about 0.98 of the radius.
constexpr int kDiscSides = 16;

// The map's (x, y) as Recast's (x, 0, y).
void PushVertex(std::vector<float>& out, Vector2 p) {
    out.push_back(p.x);
    // All ground lies at height 0; the build box and the obstacle volumes span -1 to 1 so that
    // they enclose it.
    out.push_back(0.f);
    out.push_back(p.y);
}

// The query object points into the mesh owned by active, so the two must be replaced together. A
// null query means that no path or position query can succeed, even if active is set.
struct MeshState {
    std::shared_ptr<NavMeshData> active;
    dtNavMeshQuery* query = nullptr;
    int version = 0;
};
MeshState& State() {
    static MeshState s;
    return s;
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

namespace navdetail {

// Height and radius round up and climb rounds down, so rounding never makes the agent smaller or a
// better climber. A radius of 0.25 with voxels of 0.1 gives 2.5, hence 3 voxels. Recast expects a
// walkable height of at least 3.
VoxelSizes ToVoxels(const NavMeshBuildSettings& settings) {
    return {std::max(3, static_cast<int>(std::ceil(settings.agentHeight / kCellHeight))),
            static_cast<int>(std::floor(settings.agentClimb / kCellHeight)),
            static_cast<int>(std::ceil(settings.agentRadius / settings.voxelSize))};
}

// Returns the number of triangles drawn, 0 when there is no walkable ground, or -1 when Recast
// fails; Build gives the last two different errors.
int RasteriseWalkable(rcContext& ctx, rcHeightfield& hf, const std::vector<NavMeshBuildSource>& sources,
                      int walkableClimb) {
    int walkableTriangles = 0;
    for (const NavMeshBuildSource& s : sources) {
        if (s.area != NavMeshBuildSource::kWalkable) continue;
        std::vector<float> verts;
        std::vector<int> tris;
        for (const auto& poly : s.WorldPolygons()) {
            // A fan: meshes give triangles, boxes and discs are convex.
            const int base = static_cast<int>(verts.size() / 3);
            for (Vector2 p : poly) PushVertex(verts, p);
            // A four-corner polygon whose base is 4 gives the triangles 4,5,6 and 4,6,7. Writing
            // the test as k + 1 < size also skips polygons of fewer than three points without
            // unsigned wrap-around.
            for (size_t k = 1; k + 1 < poly.size(); ++k) {
                tris.push_back(base);
                tris.push_back(base + static_cast<int>(k));
                tris.push_back(base + static_cast<int>(k) + 1);
            }
        }
        const int nt = static_cast<int>(tris.size() / 3);
        if (nt == 0) continue;
        // Every triangle is marked walkable without a slope test, since the ground is flat.
        std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_WALKABLE_AREA);
        if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                                  nt, hf, walkableClimb))
            return -1;
        walkableTriangles += nt;
    }
    return walkableTriangles;
}

// Works on the compacted field, after the ground is drawn and before erosion. Cells marked null
// here become edges that the erosion then widens by the agent radius; marking them later would
// leave obstacles at their bare size.
void MarkObstacles(rcContext& ctx, rcCompactHeightfield& chf, const std::vector<NavMeshBuildSource>& sources) {
    for (const NavMeshBuildSource& s : sources) {
        if (s.area == NavMeshBuildSource::kWalkable) continue;
        if (s.shape == NavMeshBuildSource::Shape::Sphere) {
            // A disc stays a circle here even under uneven scale, taking the larger axis: size.x 2
            // with scale (1, 3) blocks a radius of 3. WorldPolygons would give an ellipse for the
            // same source.
            const float r = s.size.x / 2 * std::max(std::fabs(s.scale.x), std::fabs(s.scale.y));
            float pos[3] = {s.position.x, -1.f, s.position.y};
            rcMarkCylinderArea(&ctx, pos, r, 2.f, RC_NULL_AREA, chf);
            continue;
        }
        for (const auto& poly : s.WorldPolygons()) {
            if (poly.size() < 3) continue;
            std::vector<float> verts;
            for (Vector2 p : poly) PushVertex(verts, p);
            rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(poly.size()), -1.f, 1.f, RC_NULL_AREA, chf);
        }
    }
}

}  // namespace navdetail

// Scales, then rotates counter-clockwise, then translates; another order would skew or displace
// the shape. Local (1, 0) with scale (2, 1), rotation 90 and position (5, 5) becomes (2, 0), then
// (0, 2), then (5, 7).
Vector2 NavMeshBuildSource::ToWorld(Vector2 local) const {
    const float sx = local.x * scale.x, sy = local.y * scale.y;
    const float r = rotation * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {position.x + sx * c - sy * s, position.y + sx * s + sy * c};
}

std::vector<std::vector<Vector2>> NavMeshBuildSource::WorldPolygons() const {
    std::vector<std::vector<Vector2>> out;
    switch (shape) {
        case Shape::Mesh:
            // Leftover indices that do not fill a triple are ignored: with 7 indices, only the
            // triangles at 0 and 3 are read.
            for (size_t t = 0; t + 2 < indices.size(); t += 3) {
                std::vector<Vector2> tri;
                for (size_t k = 0; k < 3; ++k) {
                    const int i = indices[t + k];
                    // One bad index drops its whole triangle, and the other triangles are kept.
                    if (i < 0 || i >= static_cast<int>(vertices.size())) {
                        tri.clear();
                        break;
                    }
                    tri.push_back(ToWorld(vertices[static_cast<size_t>(i)]));
                }
                if (!tri.empty()) out.push_back(std::move(tri));
            }
            break;
        case Shape::Box: {
            const float hx = size.x / 2, hy = size.y / 2;
            out.push_back({ToWorld({-hx, -hy}), ToWorld({hx, -hy}), ToWorld({hx, hy}), ToWorld({-hx, hy})});
            break;
        }
        case Shape::Sphere: {
            const float r = size.x / 2;
            std::vector<Vector2> disc;
            for (int i = 0; i < kDiscSides; ++i) {
                const float a = 2 * Mathf::PI * static_cast<float>(i) / kDiscSides;
                disc.push_back(ToWorld({r * std::cos(a), r * std::sin(a)}));
            }
            out.push_back(std::move(disc));
            break;
        }
    }
    return out;
}

// mesh_ is a raw Detour pointer with this object as its one owner, which is why copying is
// deleted.
NavMeshData::~NavMeshData() {
    cache_.reset();  // the cache's tiles live in the mesh
    dtFreeNavMesh(mesh_);
}

std::shared_ptr<NavMeshData> NavMeshData::Build(const std::vector<NavMeshBuildSource>& sources,
                                                const NavMeshBuildSettings& settings, Rect bounds,
                                                std::string* error) {
    // The negated comparisons also reject NaN for the voxel size and radius. A radius of zero is
    // accepted and skips the erosion below.
    if (!(settings.voxelSize > 0.f) || !(settings.agentRadius >= 0.f) || bounds.width <= 0 || bounds.height <= 0) {
        Fail(error, "bad build settings or empty bounds");
        return nullptr;
    }
    rcContext ctx(false);
    const float cs = settings.voxelSize;
    // Ground running past the bounds is clipped at this padded box and then eroded by the radius,
    // so the margin lets the mesh still reach the bounds. With radius 0.2 and voxels of 0.04 it is
    // 0.28.
    const float pad = settings.agentRadius + 2 * cs;
    float bmin[3] = {bounds.xMin() - pad, -1.f, bounds.yMin() - pad};
    float bmax[3] = {bounds.xMax() + pad, 1.f, bounds.yMax() + pad};
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    // Widening before the multiplication keeps the product from overflowing int. The limit admits
    // a grid of 4000 by 4000, which is 160 units a side at 0.04, padding included.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > 16'000'000LL) {
        Fail(error, "the bounds need too many voxels at this voxel size");
        return nullptr;
    }
    const navdetail::VoxelSizes voxels = navdetail::ToVoxels(settings);
    const int walkableHeight = voxels.walkableHeight, walkableClimb = voxels.walkableClimb,
              walkableRadius = voxels.walkableRadius;

    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    // Frees the Recast intermediates on every return below, success included. That is fine for the
    // finished mesh because dtCreateNavMeshData copies what it needs into its own buffer.
    struct Cleanup {
        rcHeightfield*& hf;
        rcCompactHeightfield*& chf;
        rcContourSet*& cset;
        rcPolyMesh*& pmesh;
        rcPolyMeshDetail*& dmesh;
        ~Cleanup() {
            rcFreeHeightField(hf);
            rcFreeCompactHeightfield(chf);
            rcFreeContourSet(cset);
            rcFreePolyMesh(pmesh);
            rcFreePolyMeshDetail(dmesh);
        }
    } cleanup{hf, chf, cset, pmesh, dmesh};

    auto fail = [&](const std::string& why) -> std::shared_ptr<NavMeshData> {
        Fail(error, why);
        return nullptr;
    };
    if (!rcCreateHeightfield(&ctx, *hf, width, height, bmin, bmax, cs, kCellHeight))
        return fail("could not make the height field");

    // The walkable ground first: every walkable source's triangles.
    const int walkableTriangles = navdetail::RasteriseWalkable(ctx, *hf, sources, walkableClimb);
    if (walkableTriangles < 0) return fail("could not rasterise the walkable ground");
    if (walkableTriangles == 0) return fail("no walkable ground");

    if (!rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *hf, *chf))
        return fail("could not compact the height field");

    navdetail::MarkObstacles(ctx, *chf, sources);
    if (walkableRadius > 0 && !rcErodeWalkableArea(&ctx, walkableRadius, *chf))
        return fail("could not erode the walkable area");
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("could not build the distance field");
    // Converts an area into a cell count: 0.02 at voxels of 0.04 is 12.5, so 12 cells. Regions
    // below four times that are merged into neighbours where possible.
    const int minRegion = std::max(1, static_cast<int>(settings.minRegionArea / (cs * cs)));
    if (!rcBuildRegions(&ctx, *chf, 0, minRegion, minRegion * 4)) return fail("could not build regions");
    // Recast takes this error in voxels: 0.03 at 0.04 is 0.75. The next call likewise turns a
    // longest edge of 12 units into 300 voxels.
    const float maxError = std::max(settings.maxEdgeError / cs, 0.5f);
    if (!rcBuildContours(&ctx, *chf, maxError, static_cast<int>(12.f / cs), *cset))
        return fail("could not build contours");
    if (!rcBuildPolyMesh(&ctx, *cset, DT_VERTS_PER_POLYGON, *pmesh)) return fail("could not build polygons");
    // Obstacles and erosion can use up all the ground even though triangles were drawn.
    if (pmesh->npolys == 0) return fail("nothing walkable is left");
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cs * 6.f, kCellHeight, *dmesh))
        return fail("could not build the detail mesh");
    // Detour's default filter refuses a polygon whose flags are 0, so without this step no query
    // would find any ground.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // The agent sizes go to Detour in world units, not in the voxel counts used for Recast above.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cs;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) return fail("could not pack the mesh");
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns navData once init succeeds; after a failure the buffer
    // must still be freed here.
    if (!mesh || dtStatusFailed(mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        dtFreeNavMesh(mesh);
        return fail("could not load the mesh");
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<NavMeshData> out(new NavMeshData());
    out->mesh_ = mesh;
    out->settings_ = settings;
    out->polygons_ = pmesh->npolys;
    return out;
}

// A one-tile mesh keeps the count from its build. A tiled mesh is counted afresh, because carving
// changes its tiles; slots without a header are empty.
int NavMeshData::polygonCount() const {
    if (!cache_) return polygons_;
    int count = 0;
    const dtNavMesh* mesh = mesh_;
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

// The old query goes first because it points into the mesh that the assignment to active may
// destroy. Agents are told last, when the new query and version are already in place.
void NavMesh::SetActive(std::shared_ptr<NavMeshData> data) {
    MeshState& s = State();
    dtFreeNavMeshQuery(s.query);
    s.query = nullptr;
    s.active = std::move(data);
    if (s.active) {
        s.query = dtAllocNavMeshQuery();
        // If this fails the mesh stays active but has no query, so paths and samples return false.
        if (dtStatusFailed(s.query->init(s.active->detour(), 4096))) {
            Log::Error("NavMesh: could not start path queries");
            dtFreeNavMeshQuery(s.query);
            s.query = nullptr;
        }
    }
    ++s.version;
    NavMeshAgent::OnActiveMeshChanged();
}

const std::shared_ptr<NavMeshData>& NavMesh::Active() { return State().active; }
int NavMesh::Version() { return State().version; }
dtNavMeshQuery* NavMesh::Query() { return State().query; }

// Also raises the version and notifies the agents; the counter does not go back to zero.
void NavMesh::Reset() { SetActive(nullptr); }

// The version rises only when tiles really changed, so an unchanged version means that results
// kept from earlier still match the mesh.
bool NavMesh::UpdateObstacles() {
    const auto& active = State().active;
    if (!active || !active->tiled() || !active->UpdateObstacles()) return false;
    ++State().version;
    return true;
}

std::vector<std::vector<Vector2>> NavMesh::PolygonOutlines() {
    UpdateObstacles();
    std::vector<std::vector<Vector2>> out;
    const auto& active = State().active;
    if (!active) return out;
    const dtNavMesh* mesh = active->detour();
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Skips off-mesh links, which have no area to draw, and polygons that queries would
            // refuse.
            if (poly.getType() != DT_POLYTYPE_GROUND || !(poly.flags & kWalkFlag)) continue;
            std::vector<Vector2> corners;
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* at = &tile->verts[poly.verts[v] * 3];
                corners.emplace_back(at[0], at[2]);
            }
            out.push_back(std::move(corners));
        }
    }
    return out;
}

namespace {
// Snaps a map point to the mesh. ref and out are meaningful only when this returns true.
bool Nearest(dtNavMeshQuery* q, Vector2 p, float maxSnap, dtPolyRef& ref, float out[3]) {
    dtQueryFilter filter;
    const float centre[3] = {p.x, 0.f, p.y};
    const float extents[3] = {maxSnap, 1.f, maxSnap};
    ref = 0;
    // Detour can succeed without finding a polygon, which leaves ref at 0, so both are tested.
    if (dtStatusFailed(q->findNearestPoly(centre, extents, &filter, &ref, out)) || !ref) return false;
    const float dx = out[0] - p.x, dz = out[2] - p.y;
    // The search area is a box whose corners lie farther away than maxSnap. With maxSnap 0.5, a
    // hit offset by (0.4, 0.4) is inside the box, but 0.32 exceeds 0.25 and it is refused.
    return dx * dx + dz * dz <= maxSnap * maxSnap;
}
}  // namespace

// Finds a corridor of polygons first, then pulls it tight into corner points. The first and last
// corners are the snapped positions, which may differ from start and end by up to maxSnap. On
// failure corners is left empty.
bool NavMesh::CalculatePath(Vector2 start, Vector2 end, std::vector<Vector2>& corners, float maxSnap) {
    corners.clear();
    UpdateObstacles();
    dtNavMeshQuery* q = Query();
    if (!q) return false;
    dtPolyRef startRef = 0, endRef = 0;
    float startPos[3], endPos[3];
    if (!Nearest(q, start, maxSnap, startRef, startPos) || !Nearest(q, end, maxSnap, endRef, endPos)) return false;
    dtQueryFilter filter;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status = q->findPath(startRef, endRef, startPos, endPos, &filter, polys, &count, kMaxPathPolys);
    // For an unreachable end Detour still succeeds, with a corridor to the closest polygon it
    // found; checking the last polygon and the partial flag rejects that.
    if (dtStatusFailed(status) || count == 0 || polys[count - 1] != endRef || (status & DT_PARTIAL_RESULT))
        return false;
    float straight[kMaxPathPolys * 3];
    int straightCount = 0;
    if (dtStatusFailed(q->findStraightPath(startPos, endPos, polys, count, straight, nullptr, nullptr, &straightCount,
                                           kMaxPathPolys)))
        return false;
    for (int i = 0; i < straightCount; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 2]);
    return !corners.empty();
}

// hit is written only on success, so a caller's earlier value survives a miss.
bool NavMesh::SamplePosition(Vector2 point, float maxDistance, Vector2& hit) {
    UpdateObstacles();
    dtNavMeshQuery* q = Query();
    if (!q) return false;
    dtPolyRef ref = 0;
    float out[3];
    if (!Nearest(q, point, maxDistance, ref, out)) return false;
    hit = {out[0], out[2]};
    return true;
}

bool NavMesh::IsWalkable(Vector2 point) {
    Vector2 hit;
    // A point inside a polygon snaps to itself. One lying 0.005 outside is still found within
    // 0.01, but then fails the tighter distance test.
    return SamplePosition(point, 0.01f, hit) && Vector2::Distance(hit, point) < 1e-3f;
}

}  // namespace engine
