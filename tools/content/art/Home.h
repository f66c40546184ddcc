// The home world's drawing kit: sprites drawn in world units on the map's plane, the version styles of
// the furniture, the 3/4-view shapes every piece is built from, and the map's layout constants.
//
// The map is the XY plane seen from the front and above: a floor point (x, y) is drawn at (x, y), and a
// height h above it is drawn h higher on the picture. A box standing on the footprint [x - w/2, x + w/2] x
// [y, y + d] with height h therefore shows its front face from y to y + h and its top from y + h to
// y + h + d. Pieces are drawn around their local origin: the front-centre of their footprint on the floor.
#pragma once

#include "Kit.h"

#include <functional>
#include <string>
#include <vector>

namespace art::home {

// Pixels per world unit: objects stay sharp at the closest zoom, wide ground pieces stay under 2048 px.
constexpr double kObjectPpu = 200;
constexpr double kGroundPpu = 150;
constexpr double kSoftPpu = 100;  // backdrop and covers: soft shapes that scale up cleanly

struct Vec {
    double x = 0, y = 0;
};
using Polygon = std::vector<Vec>;

nlohmann::ordered_json ToJson(Vec v);
nlohmann::ordered_json ToJson(const Polygon& p);
double Round3(double v);

// A footprint rectangle as an obstacle outline, counter-clockwise (local units).
Polygon Rect(double x0, double y0, double x1, double y1);
// A footprint ellipse as an obstacle outline with n corners.
Polygon EllipseOutline(double cx, double cy, double rx, double ry, int n = 10);
Polygon Translate(const Polygon& p, Vec by);

// What a saved sprite is: its game path, pixel size and where its local origin lies.
struct SpriteInfo {
    std::string path;
    int width = 0, height = 0;
    double ppu = kObjectPpu;
    double pivotX = 0.5, pivotY = 0.5;  // normalised from the bottom-left, as the engine's sidecar reads it
    double left = 0, bottom = 0, right = 0, top = 0;  // the picture's extent in local world units
};

// A picture drawn in local world units (y up) over a generous rectangle; saving crops it to what was drawn
// and writes the sidecar with the pixel density and the pivot at the local origin.
class WorldCanvas {
public:
    WorldCanvas(double x0, double y0, double x1, double y1, double ppu);
    cairo_t* cr() const { return img_.cr(); }
    Image& image() { return img_; }
    double ppu() const { return ppu_; }
    SpriteInfo Save(const Output& out, const std::string& gamePath, bool crop = true);

private:
    double x0_, y0_, x1_, y1_, ppu_;
    Image img_;
};

// Saves an image under its game path as a 256-colour PNG (palette with alpha), a third of the size of a
// full-colour one for flat cartoon art.
void SaveIndexed(const Output& out, Image& img, const std::string& gamePath);

// A PNG read back for sheets and icons.
class PngFile {
public:
    explicit PngFile(const std::filesystem::path& file);
    ~PngFile();
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    cairo_surface_t* get() const { return s_; }
    int w() const;
    int h() const;

private:
    cairo_surface_t* s_;
};

// Writes a table indented like the kit's others, but with number lists (points, outlines) kept on one line.
void WriteTable(const std::filesystem::path& file, const nlohmann::ordered_json& j);

// Writes "<gamePath>.sprite.json" with the pixel density and pivot.
void WriteSidecar(const Output& out, const SpriteInfo& s);

// ---- Colours and the version styles -----------------------------------------------------------------

// The kit's warm outline: a darker, browner take on the fill.
Rgb InkOf(Rgb fill);
constexpr double kLine = 0.022;  // outline width in world units

// Fills the current path with a colour and outlines it with its ink.
void Ink(cairo_t* cr, Rgb fill, double line = kLine, double alpha = 1.0);
// Fills the current path with a vertical gradient (top colour at y1) and outlines it.
void InkGradient(cairo_t* cr, double y0, Rgb bottom, double y1, Rgb top, double line = kLine);
void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1.0);

// The look of one furniture version. Version 0 is worn: greyed, cracked, stained and broken. Versions 1 to 3
// are three fresh takes: a honey-wood classic, a mint-and-cream garden look and a pink-and-lilac sweet one.
struct Style {
    int version = 0;
    bool worn = false;
    Rgb wood, woodDark, paint, paint2, fabric, fabric2, accent, metal, leaf, flower, stone, glass;
};
Style StyleFor(int version);
// The colour of a version: worn, or one of the three new looks.
inline Rgb Pick(const Style& s, Rgb worn, Rgb v1, Rgb v2, Rgb v3) {
    return s.worn ? worn : s.version == 1 ? v1 : s.version == 2 ? v2 : v3;
}
// Greys and dulls a colour the way weather does (used by the worn version).
Rgb Weather(Rgb c);

// ---- Shapes in the 3/4 view -------------------------------------------------------------------------

// A box on the footprint [cx - w/2, cx + w/2] x [y, y + d], h high; front darker than the top.
void Box(cairo_t* cr, double cx, double y, double w, double d, double h, Rgb colour, double r = 0.03);
// Only the front face of a box (a wall-mounted or flat-fronted thing), from y to y + h.
void Panel(cairo_t* cr, double cx, double y, double w, double h, Rgb colour, double r = 0.03);
// An upright cylinder on a footprint ellipse of radius rx (ry deep) centred at (cx, y + ry).
void Cylinder(cairo_t* cr, double cx, double y, double rx, double ry, double h, Rgb colour);
// A soft contact shadow on the floor under a footprint.
void FloorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);
// A straight leg or post from the floor up.
void Post(cairo_t* cr, double x, double y, double w, double h, Rgb colour);
// A plump cushion seen from the front.
void Cushion(cairo_t* cr, double cx, double y, double w, double h, Rgb colour);
// A leafy plant with optional flowers; its base at (x, y), about `size` high.
void Plant(cairo_t* cr, double x, double y, double size, Rgb leaf, Rgb flower, bool flowers, uint64_t seed);
// A pot (a tapered cylinder) with its base at (x, y).
void Pot(cairo_t* cr, double x, double y, double w, double h, Rgb colour);
// A five-petal flower head.
void Flower(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb centre);
// Horizontal planks across a rectangle (a table top, a floor, a fence board).
void PlankLines(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb colour,
                double alpha = 0.5);
// Stripes across a rectangle, vertical.
void Stripes(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour,
             double alpha = 1.0);

// Floor boards over a rectangle: rows of planks of random lengths in shades between two colours.
void Boards(cairo_t* cr, double x0, double x1, double height, double boardHeight, Rgb a, Rgb b, Rgb seam,
            uint64_t seed);
// A soft shade along an edge: from `alpha` at y0 to nothing at y1 (a wall's shadow on the floor).
void EdgeShade(cairo_t* cr, double x0, double x1, double y0, double y1, double alpha);

// ---- Wear -----------------------------------------------------------------------------------------

// Hairline cracks across a rectangle.
void Cracks(cairo_t* cr, double x0, double y0, double x1, double y1, int count, uint64_t seed);
// Dull stains and patches.
void Stains(cairo_t* cr, double x0, double y0, double x1, double y1, int count, uint64_t seed);
// A cobweb in a corner; `dx`, `dy` give the corner's direction (1 or -1).
void Cobweb(cairo_t* cr, double x, double y, double size, int dx, int dy);
// A crossed patch nailed over something.
void BoardPatch(cairo_t* cr, double cx, double cy, double w, double h, double angle, Rgb wood);

// ---- Map layout -------------------------------------------------------------------------------------

constexpr double kMapLeft = -6.6, kMapRight = 6.6, kMapBottom = -5.8, kMapTop = 6.2;
constexpr double kFacadeHeight = 1.45, kFacadeTop = 1.62;  // the front wall and its cut top
constexpr double kBackWallBase = 4.15, kBackWallTop = 5.75, kWallCapTop = 5.9;
constexpr double kHouseLeft = -6.45, kHouseRight = 6.45;
constexpr double kPartitionLeft = 0.45, kPartitionRight = 0.75;  // between the bakery and the bedroom
constexpr double kStairsBottom = 2.2, kStairsTop = 3.2;          // the gap in the partition
constexpr double kFenceY = -5.0;
constexpr double kDoorX = -2.6, kDoorWidth = 0.95, kDoorHeight = 1.02;
constexpr double kGateX = -1.1, kGateWidth = 1.4;
constexpr double kTerraceLeft = -6.35, kTerraceRight = -1.95, kTerraceFront = -2.35;

// ---- The furniture table ----------------------------------------------------------------------------

// How a piece sorts against the characters: always under them, by its depth line, or always over them.
enum class Layer { Ground, Sorted, Overhead };
const char* LayerName(Layer l);

// One drawn part of a furniture version (most versions have one).
// What a piece does when characters stand in its trigger area: nothing, a bed someone lies down in, a
// door that opens.
enum class Reaction { None, Bed, Door };

struct Piece {
    Vec position;  // world position of the local origin
    SpriteInfo sprite;
    std::vector<Polygon> outlines;  // obstacles in local units; none for flat or mounted pieces
    Vec depthA, depthB;             // the depth line in local units
    Layer layer = Layer::Sorted;
    int order = 0;  // among ground or overhead pieces
    Reaction reaction = Reaction::None;
    SpriteInfo reactionSprite;  // the second picture
    Polygon trigger;
};

struct Version {
    int version = 0;
    std::vector<Piece> pieces;
    std::string icon;
    std::vector<int> currentVersions, nextVersions;
};

struct Slot {
    int type = 0;      // the FurnitureType value
    std::string name;  // its member name, region_item
    std::vector<Version> versions;
};

// Draws every furniture slot in all its versions, with icons; fills the slots in type order.
void MakeFurniture(const Output& out, std::vector<Slot>& slots);
// Draws the map's scenery, covers, lamps and overlays and writes the map table with the furniture in it.
void MakeHomeMap(const Output& out, const std::vector<Slot>& slots);
// The map's interface pieces (HUD bar and buttons, indicators, option tiles, long-press ring).
void MakeHomeUi(const Output& out);
// Contact sheets of the furniture and the composed map, read back from the written files.
void MakeHomeSheets(const Output& out, const std::vector<Slot>& slots);

// Reads a table written earlier in the run.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);
// Paints a written sprite (with its sidecar) whose local origin stands at world (x, y), onto a picture of
// `ppu` pixels per unit whose top-left corner is the world point (left, top).
void DrawSprite(cairo_t* cr, const Output& out, const std::string& sprite, double x, double y, double ppu,
                double left, double top, double alpha = 1.0, cairo_operator_t op = CAIRO_OPERATOR_OVER);
// Draws the map as the game sorts it from the written map table: every slot at versionOf(type); with
// `evening`, the evening tint, window glows and lamps on top.
void ComposeMap(cairo_t* cr, const Output& out, const nlohmann::json& map, double ppu,
                const std::function<int(int)>& versionOf, bool evening, double left, double top);
// Version choices for composed pictures: everything worn, or a mix of the three new looks.
int Worn(int type);
int Renewed(int type);

// Pieces are declared by region files; each declaration draws one piece of one version.
// A piece that shows a second picture while characters stand in its trigger area (local units).
struct ReactionSpec {
    Reaction kind = Reaction::None;
    std::function<void(cairo_t*, const Style&)> draw;
    Polygon trigger;
};
struct PieceSpec {
    Vec position;
    double left, bottom, right, top;  // a generous local drawing rectangle
    std::function<void(cairo_t*, const Style&)> draw;
    std::vector<Polygon> outlines;
    Vec depthA, depthB;
    Layer layer = Layer::Sorted;
    int order = 0;
    double ppu = kObjectPpu;
    ReactionSpec reaction;
};
struct SlotSpec {
    int type;
    const char* name;
    // The pieces of a version (the same positions for every version unless a piece says otherwise).
    std::function<std::vector<PieceSpec>(int version)> pieces;
    // For ground pieces: the local rectangle of the first piece the icon shows as a tile (empty: none).
    double swatch[4] = {0, 0, 0, 0};
    // For long or spread-out pieces: the local rectangle of the first piece the icon shows (empty: all of
    // it).
    double crop[4] = {0, 0, 0, 0};
};
// A piece standing on the floor: footprint w x d in front of its origin, h high; outline the footprint, depth
// line its front edge.
PieceSpec Standing(Vec position, double w, double d, double h,
                   std::function<void(cairo_t*, const Style&)> draw, double margin = 0.3);
// A piece hung on a wall whose base is at the origin: no outline, its depth line just in front of the wall.
PieceSpec Mounted(Vec position, double w, double bottom, double top,
                  std::function<void(cairo_t*, const Style&)> draw, double margin = 0.25);
// A flat piece on the ground, drawn under every character.
PieceSpec Flat(Vec position, double left, double bottom, double right, double top,
               std::function<void(cairo_t*, const Style&)> draw, int order, double ppu = kGroundPpu);

// Shared by the garden and the bakery: a café chair facing the camera (its back behind the seat) or turned
// away from it (its back in front).
void FrontChair(cairo_t* cr, const Style& s, bool facingCamera, uint64_t seed);

// Shared by the bakery and the bedroom: the back wall over half-width hw, and a window in a back wall.
void BackWallPiece(cairo_t* cr, const Style& s, double hw, bool bedroom);
void BackWindowPiece(cairo_t* cr, const Style& s, double sill, double w, double h, uint64_t seed);

// Sets the icon crop of the slot of that name.
void SetCrop(std::vector<SlotSpec>& slots, const char* name, double l, double b, double r, double t);

std::vector<SlotSpec> GardenSlots();
std::vector<SlotSpec> BakerySlots();
std::vector<SlotSpec> BedroomSlots();

// Runs jobs on a few threads; each job writes its own files, so the output does not depend on the order.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace art::home
