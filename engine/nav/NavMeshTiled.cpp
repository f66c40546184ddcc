// The tiled build: Recast cuts each tile's voxels into height-field layers, the tile cache keeps them
// and builds the tile's polygons from them, and rebuilds a tile from its kept layers whenever a carving
// obstacle that touches it is added or removed.

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshRecast.h"

namespace engine {

namespace {

using navdetail::kCellHeight;
using navdetail::kWalkFlag;

// A flat map has one layer per tile; a few more leave room for ground that overlaps itself.
constexpr int kMaxLayersPerTile = 4;
// An update rebuilds one tile; a flush ends after this many even if requests keep coming.
constexpr int kMaxUpdateSteps = 100000;

// The layers are small and few, so they are kept as they are.
struct CopyCompressor : dtTileCacheCompressor {
    // Copies never grow, so a buffer of the input's own size is enough for compress.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Walkable polygons get the flag the queries' filter lets through; carved ones none.
struct FlagPolygons : dtTileCacheMeshProcess {
    // The tile cache calls this for each tile it builds, so the flags are set anew whenever
    // carving rebuilds one.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i)
            polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
    }
};

// Rounds up to a power of two: 24 gives 32, and anything up to 1 gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down: 32 gives 5 and 33 gives 5 too, so an exact result needs a power of two.
int Log2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v) ++r;
    return r;
}

}  // namespace

// The cache keeps pointers to alloc, compressor and process, so they must stay at the same address
// and outlive it. The destructor's body runs before the members are destroyed, which frees the
// cache while they still exist.
struct NavMeshData::TileCache {
    dtTileCacheAlloc alloc;
    CopyCompressor compressor;
    FlagPolygons process;
    dtTileCache* cache = nullptr;
    float agentRadius = 0;
    int live = 0;
    int pending = 0;  // changes asked for since the last update
    std::vector<ObstacleId> removing;  // removals asked for since the last update
    ~TileCache() { dtFreeTileCache(cache); }
};

void NavMeshData::TileCacheDeleter::operator()(TileCache* cache) const { delete cache; }

// Works in two passes: the first voxelises each tile and stores its layers in the cache, the
// second has the cache make polygons from them. Any failure returns null with the reason in error,
// if given, and the partly filled mesh goes with the last reference to out.
std::shared_ptr<NavMeshData> NavMeshData::BuildTiled(const std::vector<NavMeshBuildSource>& sources,
                                                     const NavMeshBuildSettings& settings, Rect bounds, int tileSize,
                                                     std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<NavMeshData> {
        if (error) *error = why;
        return nullptr;
    };
    // Written as negated comparisons so that NaN is refused as well.
    if (!(settings.voxelSize > 0.f) || !(settings.agentRadius >= 0.f) || bounds.width <= 0 || bounds.height <= 0)
        return fail("bad build settings or empty bounds");
    const float cs = settings.voxelSize;
    const int ts = std::clamp(tileSize, kMinTileSize, kMaxTileSize);
    const navdetail::VoxelSizes voxels = navdetail::ToVoxels(settings);
    // Leaves a margin around the ground on each side: radius 0.2 and voxels of 0.04 give 0.28. The
    // map's y goes into Recast's z, and the flat map lies within heights -1 to 1.
    const float pad = settings.agentRadius + 2 * cs;
    const float bmin[3] = {bounds.xMin() - pad, -1.f, bounds.yMin() - pad};
    const float bmax[3] = {bounds.xMax() + pad, 1.f, bounds.yMax() + pad};
    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, cs, &gw, &gh);
    // Multiplied as long long, since the product of two large grid sides could overflow an int
    // before it is compared.
    if (gw <= 0 || gh <= 0 || static_cast<long long>(gw) * gh > 16'000'000LL)
        return fail("the bounds need too many voxels at this voxel size");
    // Rounds up so that a partial tile at the far edge is kept: 100 voxels in tiles of 48 give
    // (100 + 47) / 48 = 3.
    const int tw = (gw + ts - 1) / ts, th = (gh + ts - 1) / ts;
    const int maxTiles = tw * th * kMaxLayersPerTile;
    // Tile and polygon numbers share 22 bits, which in a 32-bit reference leaves the 10 salt bits
    // Detour asks for. A 3 by 2 grid needs 24 tiles, so 5 bits for 32 tiles and 17 bits for
    // polygons. The cap of 14 bits allows 16384 layers, or 4096 grid tiles at four layers each.
    const int tileBits = std::min(Log2(NextPow2(maxTiles)), 14);
    if ((1 << tileBits) < maxTiles) return fail("too many tiles: choose a larger tile size");

    std::shared_ptr<NavMeshData> out(new NavMeshData());
    out->settings_ = settings;
    out->tileSize_ = ts;
    out->tilesX_ = tw;
    out->tilesY_ = th;
    out->cache_.reset(new TileCache());
    TileCache& tc = *out->cache_;
    tc.agentRadius = settings.agentRadius;

    // These agent sizes are in world units, unlike the voxel counts handed to Recast below. Only
    // the simplification error is in voxels, hence the division by cs, and it is never below half
    // a voxel.
    dtTileCacheParams tcp{};
    rcVcopy(tcp.orig, bmin);
    tcp.cs = cs;
    tcp.ch = kCellHeight;
    tcp.width = ts;
    tcp.height = ts;
    tcp.walkableHeight = settings.agentHeight;
    tcp.walkableRadius = settings.agentRadius;
    tcp.walkableClimb = settings.agentClimb;
    tcp.maxSimplificationError = std::max(settings.maxEdgeError / cs, 0.5f);
    tcp.maxTiles = maxTiles;
    tcp.maxObstacles = kMaxObstacles;
    tc.cache = dtAllocTileCache();
    if (!tc.cache || dtStatusFailed(tc.cache->init(&tcp, &tc.alloc, &tc.compressor, &tc.process)))
        return fail("could not start the tile cache");

    // Origin and tile size must match the cache's, so that tile (tx, ty) covers the same ground in
    // both.
    dtNavMeshParams nmp{};
    rcVcopy(nmp.orig, bmin);
    nmp.tileWidth = static_cast<float>(ts) * cs;
    nmp.tileHeight = static_cast<float>(ts) * cs;
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << (22 - tileBits);
    out->mesh_ = dtAllocNavMesh();
    if (!out->mesh_ || dtStatusFailed(out->mesh_->init(&nmp))) return fail("could not start the tiled mesh");

    rcContext ctx(false);
    // Each tile is voxelised with a margin of its neighbours' ground, so erosion and obstacles
    // near an edge come out alike on both sides. With a walkableRadius of 5 the border is 8, and a
    // 48-voxel tile is worked on as 64 by 64.
    const int border = voxels.walkableRadius + 3;
    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = kCellHeight;
    cfg.tileSize = ts;
    cfg.borderSize = border;
    cfg.width = ts + 2 * border;
    cfg.height = ts + 2 * border;
    bool anyWalkable = false;
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) {
            // The tile's own square widened by the border. With 48-voxel tiles, voxels of 0.04 and
            // a border of 8, tile 1 starts at 1.92 - 0.32 = 1.60 from the origin and ends at 3.84
            // + 0.32 = 4.16, which is 64 voxels.
            float tmin[3] = {bmin[0] + static_cast<float>(tx * ts) * cs - static_cast<float>(border) * cs, bmin[1],
                             bmin[2] + static_cast<float>(ty * ts) * cs - static_cast<float>(border) * cs};
            float tmax[3] = {bmin[0] + static_cast<float>((tx + 1) * ts) * cs + static_cast<float>(border) * cs,
                             bmax[1],
                             bmin[2] + static_cast<float>((ty + 1) * ts) * cs + static_cast<float>(border) * cs};
            rcHeightfield* hf = rcAllocHeightfield();
            rcCompactHeightfield* chf = rcAllocCompactHeightfield();
            rcHeightfieldLayerSet* lset = rcAllocHeightfieldLayerSet();
            // Frees the three work buffers however the iteration ends: normally, by the continue
            // for an empty tile or by a failure return.
            struct Cleanup {
                rcHeightfield* hf;
                rcCompactHeightfield* chf;
                rcHeightfieldLayerSet* lset;
                ~Cleanup() {
                    rcFreeHeightField(hf);
                    rcFreeCompactHeightfield(chf);
                    rcFreeHeightfieldLayerSet(lset);
                }
            } cleanup{hf, chf, lset};
            if (!hf || !chf || !lset || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, tmin, tmax, cs, kCellHeight))
                return fail("could not make a tile's height field");
            const int rasterised = navdetail::RasteriseWalkable(ctx, *hf, sources, voxels.walkableClimb);
            if (rasterised < 0) return fail("could not rasterise the walkable ground");
            // A count of zero ends the whole build, whereas a tile that merely ends up without
            // spans is skipped further down.
            if (rasterised == 0) return fail("no walkable ground");
            if (!rcBuildCompactHeightfield(&ctx, voxels.walkableHeight, voxels.walkableClimb, *hf, *chf))
                return fail("could not compact a tile's height field");
            if (chf->spanCount == 0) continue;  // this tile holds no ground
            navdetail::MarkObstacles(ctx, *chf, sources);
            if (voxels.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, voxels.walkableRadius, *chf))
                return fail("could not erode the walkable area");
            if (!rcBuildHeightfieldLayers(&ctx, *chf, border, voxels.walkableHeight, *lset))
                return fail("could not cut a tile into layers");
            // Layers beyond the limit are left out, because maxTiles was reckoned with that many
            // per tile.
            for (int i = 0; i < std::min(lset->nlayers, kMaxLayersPerTile); ++i) {
                const rcHeightfieldLayer& layer = lset->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                // The cache finds a layer by tx, ty and tlayer together, so each combination must
                // be used once.
                header.tx = tx;
                header.ty = ty;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int size = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&tc.compressor, &header, layer.heights, layer.areas,
                                                         layer.cons, &data, &size)))
                    return fail("could not pack a tile's layer");
                // With the free-data flag the cache owns the buffer once addTile succeeds. On
                // failure it is still ours and has to be freed here.
                if (dtStatusFailed(tc.cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                    dtFree(data);
                    return fail("the tile cache is full");
                }
                anyWalkable = true;
            }
        }
    if (!anyWalkable) return fail("nothing walkable is left");
    // Tiles without stored layers are visited too and simply yield no polygons.
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx)
            if (dtStatusFailed(tc.cache->buildNavMeshTilesAt(tx, ty, out->mesh_)))
                return fail("could not build a tile's polygons");
    // A stored layer may hold no walkable cell after obstacles and erosion, so the polygons
    // themselves are counted as well.
    if (out->polygonCount() == 0) return fail("nothing walkable is left");
    return out;
}

// Only queues the cut: the returned id is valid at once, but the polygons change when
// UpdateObstacles runs. A result of 0 means refused, with the reason in error.
NavMeshData::ObstacleId NavMeshData::AddObstacle(const NavMeshObstacleShape& shape, std::string* error) {
    auto refuse = [&](const char* why) -> ObstacleId {
        if (error) *error = why;
        return 0;
    };
    if (!cache_) return refuse("the mesh is not tiled");
    TileCache& tc = *cache_;
    if (tc.live >= kMaxObstacles) return refuse("the mesh holds as many obstacles as it can");
    // The stored layers were eroded during the build, and a later cut is not, so the obstacle is
    // widened by the agent's radius here to keep agents' edges clear of it.
    const float grow = tc.agentRadius;
    // Boxes turned by a quarter are kept axis-aligned, so their bounds stay tight.
    const float quarters = shape.rotation / 90.f;
    // A rotation of 270 makes 3 quarters: aligned, and odd, so the half sides swap. 180 makes 2
    // and needs no swap, while 45 makes 0.5 and goes in as a turned box.
    const bool aligned = std::fabs(quarters - std::round(quarters)) < 1e-4f;
    const bool swapped = aligned && (static_cast<long long>(std::llround(quarters)) % 2 != 0);
    float bmin[3], bmax[3];
    if (shape.kind == NavMeshObstacleShape::Kind::Disc) {
        const float r = std::fabs(shape.size.x) / 2 + grow;
        bmin[0] = shape.centre.x - r, bmax[0] = shape.centre.x + r;
        bmin[2] = shape.centre.y - r, bmax[2] = shape.centre.y + r;
    } else {
        float hx = std::fabs(shape.size.x) / 2 + grow, hz = std::fabs(shape.size.y) / 2 + grow;
        if (swapped) std::swap(hx, hz);
        // The cache bounds a turned box by a square of 1.41 times its longer half side.
        if (!aligned) hx = hz = 1.41f * std::max(hx, hz);
        bmin[0] = shape.centre.x - hx, bmax[0] = shape.centre.x + hx;
        bmin[2] = shape.centre.y - hz, bmax[2] = shape.centre.y + hz;
    }
    // Covers the full height range the mesh was built with, so the cut reaches whatever layers lie
    // there.
    bmin[1] = -1.f, bmax[1] = 1.f;
    // The cache rebuilds at most this many tiles for one obstacle and silently drops the rest.
    dtCompressedTileRef touched[DT_MAX_TOUCHED_TILES + 1];
    int ntouched = 0;
    // Asking for one tile more than the limit tells a full count from one that exceeds it.
    tc.cache->queryTiles(bmin, bmax, touched, &ntouched, DT_MAX_TOUCHED_TILES + 1);
    if (ntouched > DT_MAX_TOUCHED_TILES) return refuse("the obstacle covers too many tiles: choose a larger tile size");

    dtObstacleRef ref = 0;
    auto add = [&]() -> dtStatus {
        if (shape.kind == NavMeshObstacleShape::Kind::Disc) {
            // The position is the foot of the cylinder, so a height of 2 from -1 reaches up to 1.
            // The radius is read back from the bounds and already includes the growth.
            const float pos[3] = {shape.centre.x, -1.f, shape.centre.y};
            return tc.cache->addObstacle(pos, bmax[0] - shape.centre.x, 2.f, &ref);
        }
        if (aligned) return tc.cache->addBoxObstacle(bmin, bmax, &ref);
        const float centre[3] = {shape.centre.x, 0.f, shape.centre.y};
        // The true half sides, not the enlarged square in bmin and bmax, which served only to
        // count tiles.
        const float half[3] = {std::fabs(shape.size.x) / 2 + grow, 1.f, std::fabs(shape.size.y) / 2 + grow};
        // The cache turns a box from x towards z, the map's rotation turns it from x towards y.
        return tc.cache->addBoxObstacle(centre, half, -shape.rotation * Mathf::Deg2Rad, &ref);
    };
    dtStatus status = add();
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // The request queue is full: let the waiting requests through first.
        UpdateObstacles();
        status = add();
    }
    if (dtStatusFailed(status) || !ref) return refuse("the tile cache refused the obstacle");
    ++tc.live;
    // Counted after a possible UpdateObstacles above, which sets pending to 0; counting earlier
    // would lose this request.
    ++tc.pending;
    return ref;
}

// Queues the filling-in of a cut and answers false for an id that is unknown, stale or already on
// its way out. The ground becomes walkable again at the next UpdateObstacles.
bool NavMeshData::RemoveObstacle(ObstacleId id) {
    if (!cache_ || !id) return false;
    TileCache& tc = *cache_;
    const dtTileCacheObstacle* ob = tc.cache->getObstacleByRef(id);
    if (!ob || ob->state == DT_OBSTACLE_EMPTY || ob->state == DT_OBSTACLE_REMOVING) return false;
    // A removal waits in the queue until the next update; the obstacle still reads as there.
    if (std::find(tc.removing.begin(), tc.removing.end(), id) != tc.removing.end()) return false;
    dtStatus status = tc.cache->removeObstacle(id);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        UpdateObstacles();
        status = tc.cache->removeObstacle(id);
    }
    if (dtStatusFailed(status)) return false;
    // Remembered so that a second call before the next update is turned away; otherwise live would
    // go down twice for one obstacle.
    tc.removing.push_back(id);
    --tc.live;
    ++tc.pending;
    return true;
}

// Works off the queued cuts and removals in one go, calling the cache until it reports that it is
// up to date. True means there was something to do; with nothing pending it returns at once, so
// calling it each frame costs little.
bool NavMeshData::UpdateObstacles() {
    if (!cache_ || cache_->pending == 0) return false;
    for (int step = 0; step < kMaxUpdateSteps; ++step) {
        bool upToDate = false;
        // The time step is 0 because the queue and the tile rebuilding do not depend on elapsed
        // time.
        const dtStatus st = cache_->cache->update(0.f, mesh_, &upToDate);
        if (dtStatusFailed(st) || upToDate) break;
    }
    cache_->pending = 0;
    // Once the requests have gone through, the obstacle's own state is enough for RemoveObstacle
    // to recognise a removed id.
    cache_->removing.clear();
    return true;
}

bool NavMeshData::obstaclesPending() const { return cache_ && cache_->pending > 0; }

// Counts from the moment of the request, so a cut still waiting for its update is included and a
// queued removal is not.
int NavMeshData::obstacleCount() const { return cache_ ? cache_->live : 0; }

}  // namespace engine
