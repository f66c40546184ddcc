// The home world's art: every file the map table names loads through the engine, every furniture slot has
// its versions with icons, outlines and depth lines, and the map's shapes are sound.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "engine/render/Sprite.h"

namespace {

using namespace content;
using Json = nlohmann::ordered_json;

// The furniture slots the game's FurnitureType names, by value.
const std::map<int, std::string> kSlots = {
    {1, "garden_pathway"},       {2, "garden_cafedoor"},     {3, "garden_mess"},           {4, "garden_mailbox"},
    {5, "garden_tende"},         {6, "garden_windows"},      {7, "garden_planks"},         {8, "garden_fence"},
    {9, "garden_weeds"},         {10, "garden_terracefloor"}, {11, "garden_tables"},       {12, "garden_chairs"},
    {13, "garden_cozychairs"},   {14, "garden_lawn"},        {15, "garden_flowers"},       {16, "garden_bell"},
    {17, "garden_gate"},         {18, "garden_sheephouse"},  {19, "garden_rails"},         {100, "bakery_mess"},
    {101, "bakery_floor"},       {103, "bakery_walls"},      {104, "bakery_shelves"},      {105, "bakery_oldfurniture"},
    {106, "bakery_counter1"},    {107, "bakery_counter2"},   {108, "bakery_tables"},       {109, "bakery_newchairs"},
    {110, "bakery_lights"},      {111, "bakery_coffeemachine"}, {112, "bakery_windowseatleft"},
    {113, "bakery_windowseatright"}, {114, "bakery_makeshiftbed"}, {200, "bedroom_stairs"}, {201, "bedroom_mess"},
    {202, "bedroom_wallpapers"}, {203, "bedroom_floor"},     {204, "bedroom_desk"},        {205, "bedroom_chair"},
    {206, "bedroom_workingstation"}, {207, "bedroom_wardrobe"}, {208, "bedroom_paravan"}, {209, "bedroom_mirror"},
    {210, "bedroom_readingcorner1"}, {211, "bedroom_readingcorner2"}, {212, "bedroom_bed"}};

struct Pt {
    double x, y;
};

// Expects a list of [x, y] pairs; an empty list gives an empty result, so callers check the count
// where they need one.
std::vector<Pt> Points(const Json& j) {
    std::vector<Pt> p;
    for (const auto& v : j) p.push_back({v[0].get<double>(), v[1].get<double>()});
    return p;
}

// Shoelace sum, positive for counter-clockwise points with y pointing up. The square (0,0), (1,0),
// (1,1), (0,1) adds 0 + 1 + 1 + 0 and gives 1; in reverse order it gives -1.
double SignedArea(const std::vector<Pt>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        // The modulo joins the last point to the first, so a shape need not repeat its first
        // point.
        const Pt &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// True when the ends of each segment lie strictly on opposite sides of the other's line. For
// (0,0)-(2,2) and (0,2)-(2,0) the four values are -4, 4, 4, -4, so they cross. Segments that only
// touch, or lie on one line, give a zero and do not count.
bool SegmentsCross(Pt a, Pt b, Pt c, Pt d) {
    auto cross = [](Pt o, Pt p, Pt q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Compares each pair of edges that share no corner, once. With four points that is edges 0 and 2,
// then 1 and 3. A triangle has no such pair and always passes, so the area check has to catch a
// flat one.
bool IsSimple(const std::vector<Pt>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t k = i + 2; k < n; ++k) {
            if (i == 0 && k == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[k], p[(k + 1) % n])) return false;
        }
    return true;
}

// Even-odd rule: a ray runs from q towards larger x, and each edge it meets flips the answer. In
// the unit square, (0.5, 0.5) meets only the edge at x = 1 and is inside.
bool Inside(const std::vector<Pt>& poly, Pt q) {
    bool in = false;
    // j trails i by one and starts at the last point, which brings in the closing edge. The height
    // test skips horizontal edges, so the division never has a zero divisor. An empty polygon
    // never enters the loop.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > q.y) != (poly[j].y > q.y) &&
            q.x < (poly[j].x - poly[i].x) * (q.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

// Loads a sprite the way the game does: the PNG with its sidecar (pixel density and pivot).
engine::Sprite LoadSprite(const std::string& path) {
    engine::Sprite s = engine::Sprite::Load(path);
    EXPECT_TRUE(s.valid()) << path << " does not load";
    // The check above is not fatal, so an invalid sprite can get this far and is still returned to
    // the caller.
    if (s.valid()) {
        // Old phones cap textures at 2048 pixels a side.
        EXPECT_LE(s.rect().width, 2048.f) << path;
        EXPECT_LE(s.rect().height, 2048.f) << path;
    }
    return s;
}

// Splits at the first underscore and capitalises both halves: "garden_cafedoor" becomes
// "Garden/Cafedoor". The name must contain an underscore.
std::string IconFolder(const std::string& name) {
    const auto cut = name.find('_');
    std::string region = name.substr(0, cut), item = name.substr(cut + 1);
    region[0] = char(std::toupper(region[0]));
    item[0] = char(std::toupper(item[0]));
    return region + "/" + item;
}

class HomeArt : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test reads its own copy. The member
    // is not const, so indexing a missing top-level key yields null, which counts as empty,
    // instead of undefined behaviour.
    Json map = ReadJson("Sprites/Home/HomeMap.json");
};

TEST_F(HomeArt, EveryFurnitureSlotHasItsVersionsWithIconsOutlinesAndDepthLines) {
    ASSERT_TRUE(map.contains("furniture"));
    std::set<int> seen;
    for (const auto& slot : map["furniture"]) {
        const int type = slot["type"];
        const std::string name = slot["name"];
        SCOPED_TRACE(name);
        // Fatal because at() on the next line throws for an unknown type. A failed ASSERT ends the
        // whole test, so later slots go unchecked.
        ASSERT_TRUE(kSlots.count(type)) << "unknown furniture type " << type;
        EXPECT_EQ(kSlots.at(type), name);
        EXPECT_TRUE(seen.insert(type).second) << "listed twice";
        const auto& versions = slot["versions"];
        ASSERT_GE(versions.size(), 4u) << "version 0 and at least three new ones";
        // Filled completely before the version lists are checked, since version 0 may name
        // versions that come after it.
        std::set<int> numbers;
        for (size_t i = 0; i < versions.size(); ++i) {
            const auto& v = versions[i];
            EXPECT_EQ(v["version"].get<int>(), int(i)) << "versions are numbered from 0 without gaps";
            numbers.insert(v["version"].get<int>());
            // Version 2 of "garden_fence" must have the icon
            // "Images/FurnitureIcons/Garden/Fence/2".
            EXPECT_EQ(v["icon"].get<std::string>(), "Images/FurnitureIcons/" + IconFolder(name) + "/" + std::to_string(i));
            LoadSprite(v["icon"]);
            ASSERT_FALSE(v["pieces"].empty());
            for (const auto& p : v["pieces"]) {
                LoadSprite(p["sprite"]);
                ASSERT_EQ(p["position"].size(), 2u);
                const std::string layer = p["layer"];
                EXPECT_TRUE(layer == "ground" || layer == "sorted" || layer == "overhead") << layer;
                ASSERT_TRUE(p["outlines"].is_array());
                for (const auto& o : p["outlines"]) {
                    const auto pts = Points(o);
                    EXPECT_GE(pts.size(), 3u);
                    // The absolute value accepts either winding; only the walkable ground has to
                    // be counter-clockwise.
                    EXPECT_GT(std::abs(SignedArea(pts)), 1e-4) << "an outline must enclose an area";
                    EXPECT_TRUE(IsSimple(pts));
                }
                // Both ends are read below, so the count has to be fatal.
                ASSERT_EQ(p["depthLine"].size(), 2u);
                const auto line = Points(p["depthLine"]);
                EXPECT_GT(std::hypot(line[1].x - line[0].x, line[1].y - line[0].y), 0.0) << "a depth line has length";
            }
        }
        // The lists name versions that exist, consecutive and ascending as the upgrade popup expects.
        for (const auto& v : versions)
            for (const char* list : {"currentVersions", "nextVersions"}) {
                // -1 means nothing has been read yet, so a list may start at any existing version:
                // 2, 3 passes, while 1, 3 fails at the 3.
                int last = -1;
                for (int n : v[list]) {
                    EXPECT_TRUE(numbers.count(n)) << list << " names version " << n;
                    if (last >= 0) {
                        EXPECT_EQ(n, last + 1) << list;
                    }
                    last = n;
                }
            }
        EXPECT_FALSE(versions[0]["nextVersions"].empty()) << "version 0 can be upgraded";
    }
    // Each type in seen has passed the kSlots check, so equal sizes mean that no slot is missing
    // from the map.
    EXPECT_EQ(seen.size(), kSlots.size());
    LoadSprite("Images/Furniture/Placeholder/PlaceholderIndicator");
}

TEST_F(HomeArt, SceneryCoversLampsAndOverlaysLoad) {
    for (const auto& s : map["scenery"]) {
        SCOPED_TRACE(s["name"].get<std::string>());
        LoadSprite(s["sprite"]);
        ASSERT_EQ(s["depthLine"].size(), 2u);
        ASSERT_TRUE(s["outlines"].is_array());
    }
    for (const char* area : {"HouseFront", "Bedroom", "Kitchen"}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(map["areas"].contains(area));
        LoadSprite(map["areas"][area]["cover"]);
        EXPECT_GE(map["areas"][area]["shape"].size(), 3u);
    }
    ASSERT_FALSE(map["lamps"].empty());
    for (const auto& l : map["lamps"]) LoadSprite(l["glow"]);
    const auto& tod = map["timeOfDay"];
    LoadSprite(tod["overlay"]);
    LoadSprite(tod["vignette"]);
    // The loop below reads exactly three entries, and their order matters as well as their names.
    ASSERT_EQ(tod["cycle"].size(), 3u) << "Day, Evening and Night";
    const char* const times[] = {"Day", "Evening", "Night"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tod["cycle"][i]["time"].get<std::string>(), times[i]);
        EXPECT_EQ(tod["cycle"][i]["tint"].size(), 4u);
    }
    for (const auto& f : tod["fades"]) LoadSprite(f["sprite"]);

    const auto ui = ReadJson("Sprites/UI/Home/HomeUi.json");
    for (const char* kind : {"sliced", "simple"})
        for (const auto& [path, entry] : ui[kind].items()) {
            const engine::Sprite s = LoadSprite(path);
            EXPECT_EQ(s.rect().width, entry["size"][0].get<float>()) << path;
            // The conversion to std::string compares the text; two const char pointers would
            // compare addresses.
            if (std::string(kind) == "sliced") {
                EXPECT_TRUE(s.hasBorder()) << path << " has no sidecar border";
            }
        }
}

TEST_F(HomeArt, TheWalkableGroundIsOneSimpleShapeInsideTheCameraBoundsAndReachesEveryRoom) {
    const auto& cam = map["camera"];
    const Pt lo{cam["lowerLeft"][0], cam["lowerLeft"][1]}, hi{cam["upperRight"][0], cam["upperRight"][1]};
    // Exact comparison works because the parsed number and the literal round to the same double.
    EXPECT_EQ(cam["minZoom"].get<double>(), 1.3);
    EXPECT_EQ(cam["maxZoom"].get<double>(), 2.1);
    // The widest view (half height 2.1 at 1366 x 768) fits inside the bounds.
    EXPECT_GE(hi.x - lo.x, 2 * 2.1 * 1366.0 / 768.0);
    // A half height of 2.1 makes the view 4.2 high and, at 1366 x 768, about 7.47 wide.
    EXPECT_GE(hi.y - lo.y, 2 * 2.1);
    const auto walk = Points(map["walkable"]);
    ASSERT_GE(walk.size(), 3u);
    // Also refuses a shape whose area is zero.
    EXPECT_GT(SignedArea(walk), 0) << "counter-clockwise";
    EXPECT_TRUE(IsSimple(walk));
    // Checking the corners is enough: the bounds are a rectangle, so an edge between two points
    // inside it stays inside.
    for (Pt p : walk) {
        EXPECT_GE(p.x, lo.x);
        EXPECT_LE(p.x, hi.x);
        EXPECT_GE(p.y, lo.y);
        EXPECT_LE(p.y, hi.y);
    }
    EXPECT_TRUE(Inside(walk, {cam["start"][0], cam["start"][1]})) << "the camera starts over walkable ground";
    // One point of each area's floor is walkable: the garden, the bakery and the bedroom.
    for (const char* area : {"HouseFront", "Kitchen", "Bedroom"}) {
        const auto shape = Points(map["areas"][area]["shape"]);
        bool reached = false;
        // Samples the bounds every 0.25 units and stops at the first point that lies in both
        // shapes. An overlap that falls between the grid points is not found, so an area needs
        // more than a sliver of walkable floor.
        for (double x = lo.x; x <= hi.x && !reached; x += 0.25)
            for (double y = lo.y; y <= hi.y && !reached; y += 0.25)
                reached = Inside(shape, {x, y}) && Inside(walk, {x, y});
        EXPECT_TRUE(reached) << area;
    }
}

}  // namespace
