/*
 * Turns a path file's points into evenly spaced samples, finds where a path crosses itself and
 * lays out the line, tunnel and bridges to draw. Anchors feeds Curves, whose curves go to WMaths
 * one at a time for sampling or counting. Crossings are indices into the samples; dividing one by
 * samplesPerLinePoint gives its line point, which is how the crossings lead BuildPathDrawing to
 * its bridges.
 */
#include "chain/PathGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Tansy::LevelInit {

std::vector<engine::Vector2> PathGeometry::Anchors(const BallPath& path) {
    std::vector<engine::Vector2> anchors;
    size_t count = path.points.size();
    if (count < 4) return anchors;
    // Seven or eight points both give k = 2 and the anchors 0, 3 and 6; points after the last full
    // group are ignored.
    size_t k = (count - 1) / 3;
    for (size_t i = 0; i <= k; ++i) anchors.push_back(DesignToWorld(path.points[3 * i]));
    return anchors;
}

std::vector<std::array<engine::Vector2, 3>> PathGeometry::Curves(const std::vector<engine::Vector2>& a) {
    std::vector<std::array<engine::Vector2, 3>> curves;
    size_t m = a.size();
    if (m < 3) return curves;
    // Neighbouring curves meet halfway between two anchors, and both run along that anchor segment
    // there, so the joint has no kink. Anchors a0 to a3 give two curves: a0, a1, mid(a1, a2) and
    // mid(a1, a2), a2, a3. The path therefore touches its first and last anchors, while the inner
    // ones just pull it towards them.
    for (size_t i = 0; i + 2 < m; ++i) {
        engine::Vector2 p0 = i == 0 ? a[0] : (a[i] + a[i + 1]) * 0.5f;
        engine::Vector2 p1 = a[i + 1];
        engine::Vector2 p2 = i + 3 == m ? a[m - 1] : (a[i + 1] + a[i + 2]) * 0.5f;
        curves.push_back({p0, p1, p2});
    }
    return curves;
}

std::vector<WMaths::Sample> PathGeometry::SamplePath(const BallPath& path) {
    std::vector<WMaths::Sample> samples;
    for (auto& c : Curves(Anchors(path))) {
        // AppendSamples is not told which curve to use, so it must directly follow the GetSteps
        // call for that curve.
        WMaths::GetSteps(c[0], c[1], c[2], 0.001f);
        WMaths::AppendSamples(samples);
    }
    return samples;
}

long long PathGeometry::CountSamples(const BallPath& path) {
    long long count = 0;
    for (auto& c : Curves(Anchors(path))) count += static_cast<long long>(WMaths::GetSteps(c[0], c[1], c[2], 0.001f));
    return count;
}

std::string PathGeometry::UnplayableReason(const LevelElements& elements) {
    if (elements.paths.empty()) return "it holds no paths";
    if (elements.paths.size() > maxPaths)
        return fmt::format("it holds {} paths, more than {}", elements.paths.size(), maxPaths);
    auto offFrame = [](const std::vector<PathPoint>& points, const std::string& what) -> std::string {
        for (size_t k = 0; k < points.size(); ++k) {
            const auto& p = points[k];
            // The test is a negated "inside" so that NaN, which fails all four comparisons, is
            // refused as well.
            if (!(p.x >= minDesignX && p.x <= maxDesignX && p.y >= minDesignY && p.y <= maxDesignY))
                return fmt::format("{} point {} ({}, {}) lies far outside the {} x {} design frame", what, k, p.x,
                                   p.y, 1366, 768);
        }
        return {};
    };
    // Positions are checked before lengths, so the counting below works on points of bounded size.
    for (size_t i = 0; i < elements.paths.size(); ++i)
        if (auto why = offFrame(elements.paths[i].points, fmt::format("path {}", i + 1)); !why.empty()) return why;
    for (auto [points, what] : {std::pair{&elements.shooterPositions, "shooter"},
                                std::pair{&elements.flowerCoordinates, "flower"},
                                std::pair{&elements.zozidirCoordinates, "boss"}})
        if (auto why = offFrame(*points, what); !why.empty()) return why;
    long long total = 0;
    for (size_t i = 0; i < elements.paths.size(); ++i) {
        const auto& path = elements.paths[i];
        if (Anchors(path).size() < 3)
            return fmt::format("path {} has {} points, fewer than the 7 that give it three anchors", i + 1,
                               path.points.size());
        long long samples = CountSamples(path);
        if (samples == 0) return fmt::format("path {} has no length: its anchors lie on one spot", i + 1);
        // The limit is on the sum over the paths, tested after each one. At 0.001 units a sample,
        // 400000 samples are 400 world units.
        total += samples;
        if (total > maxLevelSamples)
            return fmt::format("its paths are longer than {} path steps ({} world units)", maxLevelSamples,
                               maxLevelSamples / 1000);
    }
    return {};
}

// Walks the samples in path order while each grid cell remembers the index of a sample that
// entered it. Entering a cell that holds a much earlier index records a crossing: the stored index
// goes to crosses and the current one to crossesBackward.
void PathGeometry::CalculatePathCrosses(const std::vector<WMaths::Sample>& samples, int gridWidth,
                                        std::vector<int>& crosses, std::vector<int>& crossesBackward) {
    crosses.clear();
    crossesBackward.clear();
    const int width = gridWidth;
    // The division comes first and drops the remainder: a width of 160 gives 90 rows, a width of
    // 100 gives 54.
    const int height = gridWidth / 16 * 9;
    std::vector<int> grid(static_cast<size_t>(width) * height, 0);
    const float scale = static_cast<float>(gridWidth) / 1366.f;
    long long previous = -1;
    for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
        // Inverse of DesignToWorld: the world origin becomes pixel (683, 384).
        float px = (samples[i][0] + tempScreenWidth) / tempMultiply;
        float py = (samples[i][1] - tempScreenHeight) / -tempMultiply;
        // Truncation toward zero, so a sample just off the frame's left or top edge lands in cell 0; the
        // range is tested before the conversion, which a sample far off the frame would overflow.
        float fx = scale * px, fy = scale * py;
        if (!(fx > -1.f && fx < float(width) && fy > -1.f && fy < float(height))) continue;
        int column = static_cast<int>(fx);
        int row = static_cast<int>(fy);
        long long cell = static_cast<long long>(row) * width + column;
        // Further samples in the cell just recorded are skipped, so the cell keeps its entry index
        // and one pass does not report itself.
        if (cell == previous) continue;
        int j = grid[cell];
        if (j != 0) {
            // Too recent a visit leaves the stored index untouched. With 5000 stored, sample 5600
            // is skipped but sample 6000 counts as a crossing.
            if (i - j < minimumCrossingSeparation) continue;
            crosses.push_back(j);
            crossesBackward.push_back(i);
        }
        previous = cell;
        grid[cell] = i;
    }
    // The two lists are thinned separately and can end with different lengths, so equal positions
    // in them need not be the same crossing. EarlierPass pairs by distance instead.
    RemoveDuplicateCrosses(crossesBackward);
    RemoveDuplicateCrosses(crosses);
}

void PathGeometry::RemoveDuplicateCrosses(std::vector<int>& crosses) {
    // Going from the back, each entry is compared with a predecessor that is still present, so a
    // tight run shrinks to its first entry: 100, 150, 220, 400 becomes 100, 400, although 220 is
    // more than 100 away from 100.
    for (size_t k = crosses.size(); k-- > 1;)
        if (std::abs(crosses[k - 1] - crosses[k]) < distanceBetweenDuplicates)
            crosses.erase(crosses.begin() + static_cast<std::ptrdiff_t>(k));
}

int PathGeometry::EarlierPass(const std::vector<WMaths::Sample>& samples, const std::vector<int>& crosses, int later) {
    // Squared distance is enough, as the values are just compared with each other.
    auto dist2 = [&](int a) {
        float dx = samples[a][0] - samples[later][0], dy = samples[a][1] - samples[later][1];
        return dx * dx + dy * dy;
    };
    int best = -1;
    for (int j : crosses)
        if (j < later && (best < 0 || dist2(j) < dist2(best))) best = j;
    if (best >= 0) return best;
    // When `later` is below minimumCrossingSeparation this loop does not run, and the result falls
    // back to sample 0.
    for (int j = 0; j + minimumCrossingSeparation <= later; ++j)
        if (best < 0 || dist2(j) < dist2(best)) best = j;
    return std::max(best, 0);
}

std::pair<int, int> PathGeometry::DeckSpan(const std::vector<engine::Vector3>& line,
                                           const std::vector<engine::Vector3>& bridge, int centre, float reach) {
    const int n = static_cast<int>(line.size());
    // First after last marks an empty span, so a loop from first to last does nothing.
    if (n == 0) return {0, -1};
    centre = std::clamp(centre, 0, n - 1);
    auto under = [&](int k) {
        for (auto& b : bridge) {
            float dx = line[k].x - b.x, dy = line[k].y - b.y;
            if (dx * dx + dy * dy < reach * reach) return true;
        }
        return false;
    };
    // Grows outwards from the centre and stops at the first point out of reach on each side, so
    // another stretch of the path that returns to the bridge later is not included. If points 36
    // to 45 are within reach of centre 40, the span becomes 33 to 48.
    int first = centre, last = centre;
    while (first > 0 && under(first - 1)) --first;
    while (last < n - 1 && under(last + 1)) ++last;
    return {std::max(0, first - minDeckPoints), std::min(n - 1, last + minDeckPoints)};
}

HoleRimPlacement PathGeometry::HoleRim(engine::Vector3 position, engine::Vector3 target) {
    HoleRimPlacement rim;
    rim.localPosition = {position.x, position.y, position.z - 0.1f};
    // Depth plays no part in the angle, which is measured in the x-y plane.
    rim.rotation = std::atan2(target.y - position.y, target.x - position.x) * engine::Mathf::Rad2Deg;
    return rim;
}

PathDrawing PathGeometry::BuildPathDrawing(const std::vector<WMaths::Sample>& samples,
                                           std::vector<int>& crossesBackward) {
    PathDrawing d;
    // Leftover samples short of a full 50 are dropped: 1049 samples give 20 points, the last taken
    // from sample 950.
    const int n = static_cast<int>(samples.size()) / samplesPerLinePoint;
    for (int k = 0; k < n; ++k) {
        auto& s = samples[static_cast<size_t>(k) * samplesPerLinePoint];
        d.line.push_back({s[0], s[1], 0.25f + (k + 0.1f) / n * 3.f});
    }

    if (n > 0) {
        d.hasTunnel = true;
        d.tunnelPosition = d.line[0];
        int count = std::min(n, 15);
        for (int k = 0; k < count; ++k) {
            engine::Vector3 p = d.line[k] - d.tunnelPosition;
            p.z -= 0.3f;
            d.tunnel.push_back(p);
        }
        // Reach back out of the frame along the path's start direction, so the tunnel has a mouth.
        engine::Vector3 reach = d.tunnel[std::min(9, count - 1)];
        // Mirrors the tenth point, or the last of a shorter tunnel, through the first. On a
        // straight path to the right that point is about 0.45 units ahead, so the mouth moves 0.45
        // to the left.
        d.tunnel[0] = d.tunnel[0] * 2.f - reach;
        d.tunnel = SimplifyLine(d.tunnel, simplifyValue);
        d.tunnelRim = HoleRim(d.tunnel.back(), d.tunnel.front());
    }

    // The reversed order stays in the caller's vector. The bridges are built in that order too,
    // and the two reversals after the loop bring them and their values back to path order
    // together.
    std::reverse(crossesBackward.begin(), crossesBackward.end());
    for (int c : crossesBackward) {
        int centre = c / samplesPerLinePoint;
        // A crossing near either end of the path would reach past the line: the bridge stops at its ends.
        int first = std::max(0, centre - 22);
        // A crossing at sample 5000 has centre 100 and a bridge over points 78 to 121, 44 in all.
        int last = std::min(n - 1, centre + 21);
        if (first > last) continue;
        PathBridge bridge;
        for (int k = first; k <= last; ++k) {
            engine::Vector3 p = d.line[k];
            p.z -= 0.3f;
            bridge.points.push_back(p);
        }
        int size = static_cast<int>(bridge.points.size());
        // Each rim faces the point ten places further into the bridge, or the opposite end when
        // the bridge is shorter than that.
        bridge.startRim = HoleRim(bridge.points.front(), bridge.points[std::min(10, size - 1)]);
        bridge.endRim = HoleRim(bridge.points.back(), bridge.points[std::max(0, size - 11)]);
        d.bridges.push_back(std::move(bridge));
        d.remappedCrossValues.push_back(static_cast<float>(centre) / static_cast<float>(n));
    }
    std::reverse(d.bridges.begin(), d.bridges.end());
    std::reverse(d.remappedCrossValues.begin(), d.remappedCrossValues.end());

    d.simplifiedLine = SimplifyLine(d.line, simplifyValue);
    return d;
}

namespace {
float DistanceToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 ab = b - a, ap = p - a;
    float len2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    // A segment of no length takes t = 0, which avoids dividing by zero and measures to its single
    // point.
    float t = len2 > 0 ? (ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / len2 : 0.f;
    t = std::clamp(t, 0.f, 1.f);
    return engine::Vector3::Distance(p, a + ab * t);
}
}  // namespace

std::vector<engine::Vector3> PathGeometry::SimplifyLine(const std::vector<engine::Vector3>& points, float tolerance) {
    if (points.size() < 3) return points;
    std::vector<char> keep(points.size(), 0);
    keep.front() = keep.back() = 1;
    // Spans still to be checked wait on a stack instead of in recursive calls, so a long line
    // cannot exhaust the call stack. Their order does not matter, as the flags in `keep` restore
    // point order at the end.
    std::vector<std::pair<size_t, size_t>> stack{{0, points.size() - 1}};
    while (!stack.empty()) {
        auto [a, b] = stack.back();
        stack.pop_back();
        float worst = 0;
        size_t index = a;
        for (size_t i = a + 1; i < b; ++i) {
            float dist = DistanceToSegment(points[i], points[a], points[b]);
            if (dist > worst) {
                worst = dist;
                index = i;
            }
        }
        // A split point lies strictly between a and b, so both new spans are shorter and the loop
        // ends. At tolerance 0.008, a middle point 0.005 off the segment is dropped and one 0.05
        // off is kept.
        if (worst > tolerance) {
            keep[index] = 1;
            stack.push_back({a, index});
            stack.push_back({index, b});
        }
    }
    std::vector<engine::Vector3> out;
    for (size_t i = 0; i < points.size(); ++i)
        if (keep[i]) out.push_back(points[i]);
    return out;
}

}  // namespace Tansy::LevelInit
