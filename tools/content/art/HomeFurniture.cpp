// Draws every furniture slot in each of its versions, with the option icon of each version.
#include "Home.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace art::home {

namespace {

constexpr int kVersions = 4;  // version 0 (worn) and three new ones to choose from
constexpr int kIconSize = 192;

std::string Capitalised(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
    return s;
}

// "garden_fence" -> "Garden/Fence", the folder the game's furniture paths use.
std::string Folder(const std::string& name) {
    // Only the first underscore splits, so "garden_fence_old" gives "Garden/Fence_old". Without
    // one, find returns npos, npos + 1 wraps to 0, and the whole name lands in both halves: "lamp"
    // gives "Lamp/Lamp".
    const auto cut = name.find('_');
    return Capitalised(name.substr(0, cut)) + "/" + Capitalised(name.substr(cut + 1));
}

// The icon: every piece of the version at its place, fitted into the square; a ground piece with a swatch
// shows that part of itself in a rounded tile.
std::string MakeIcon(const Output& out, const SlotSpec& spec, const Version& v) {
    Image icon(kIconSize, kIconSize);
    cairo_t* cr = icon.cr();
    const double margin = 10;
    // Both rectangles hold left, bottom, right, top in the first piece's local units, and count as
    // set only when right lies beyond left. If both are set, the swatch wins.
    const bool swatch = spec.swatch[2] > spec.swatch[0], crop = spec.crop[2] > spec.crop[0];
    // Spread-out versions show their first piece: the option buttons are small.
    const Piece& first = v.pieces.front();
    // The frame comes from the first piece alone, so the version must have at least one. Later
    // pieces show only where they fall inside this frame.
    double l = first.position.x + first.sprite.left, r = first.position.x + first.sprite.right;
    double b = first.position.y + first.sprite.bottom, t = first.position.y + first.sprite.top;
    if (swatch || crop) {
        const double* rect = swatch ? spec.swatch : spec.crop;
        l = first.position.x + rect[0], b = first.position.y + rect[1];
        r = first.position.x + rect[2], t = first.position.y + rect[3];
    }
    // The longer side fills the square less its margins. A frame 2 units wide and 1 high gets 172
    // / 2 = 86 pixels per unit, so it is 172 by 86 pixels, placed at ox 10 and oy 53.
    const double scale = (kIconSize - 2 * margin) / std::max(r - l, t - b);  // icon pixels per world unit
    const double ox = (kIconSize - (r - l) * scale) / 2, oy = (kIconSize - (t - b) * scale) / 2;
    RoundedRect(cr, ox, oy, (r - l) * scale, (t - b) * scale, swatch ? 26 : 0);
    cairo_clip(cr);
    for (const Piece& p : v.pieces) {
        // Reads the sprite back from disk, so the piece must already have been saved under this
        // path.
        PngFile png(out.File(p.sprite.path));
        // Turns sprite pixels into icon pixels: at 86 icon pixels per unit, a sprite made at 100
        // pixels per unit is drawn at 0.86.
        const double k = scale / p.sprite.ppu;
        cairo_save(cr);
        // World y grows upwards and icon y downwards, so the vertical offset is measured down from
        // the frame's top edge.
        cairo_translate(cr, ox + (p.position.x + p.sprite.left - l) * scale,
                        oy + (t - p.position.y - p.sprite.top) * scale);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, png.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    if (swatch) {
        // The border is centred on the edge of the tile. With the clip still active, its outer
        // half would be cut away.
        cairo_reset_clip(cr);
        RoundedRect(cr, ox, oy, (r - l) * scale, (t - b) * scale, 26);
        SetColour(cr, Hex(0x7A4B2A));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    const std::string path = "Images/FurnitureIcons/" + Folder(spec.name) + "/" + std::to_string(v.version);
    SaveIndexed(out, icon, path);
    return path;
}

// Renders and saves the pieces of one version, then builds the icon from the saved files. It runs
// on several threads at once, so the draw functions in the spec must not change shared state.
Version MakeVersion(const Output& out, const SlotSpec& spec, int version) {
    Version v;
    v.version = version;
    const Style style = StyleFor(version);
    const auto specs = spec.pieces(version);
    const std::string base =
        "Sprites/Furniture/" + Folder(spec.name) + "/" + spec.name + "_v" + std::to_string(version);
    for (size_t i = 0; i < specs.size(); ++i) {
        const PieceSpec& ps = specs[i];
        WorldCanvas canvas(ps.left, ps.bottom, ps.right, ps.top, ps.ppu);
        ps.draw(canvas.cr(), style);
        Piece p;
        p.position = ps.position;
        // A single piece takes the base name as it is, such as
        // "Sprites/Furniture/Garden/Fence/garden_fence_v2"; several pieces add "_0", "_1" and so
        // on.
        p.sprite = canvas.Save(out, specs.size() == 1 ? base : base + "_" + std::to_string(i));
        p.outlines = ps.outlines;
        p.depthA = ps.depthA, p.depthB = ps.depthB;
        p.layer = ps.layer;
        p.order = ps.order;
        if (ps.reaction.kind != Reaction::None) {
            // The second picture uses the same box and scale. Even if it is cropped differently,
            // its pivot still marks the piece's local origin, so both pictures line up at the same
            // position.
            WorldCanvas second(ps.left, ps.bottom, ps.right, ps.top, ps.ppu);
            ps.reaction.draw(second.cr(), style);
            const char* word = ps.reaction.kind == Reaction::Bed ? "_sleeping" : "_open";
            p.reaction = ps.reaction.kind;
            p.reactionSprite = second.Save(out, p.sprite.path + word);
            p.trigger = ps.reaction.trigger;
        }
        v.pieces.push_back(p);
    }
    // Must follow the loop, because the icon is put together from the sprite files written there.
    v.icon = MakeIcon(out, spec, v);
    // The worn version lists 1, 2 and 3 as next versions. A new version lists the same three as
    // current versions, itself included, and leaves nextVersions empty.
    if (version == 0) {
        for (int n = 1; n < kVersions; ++n) v.nextVersions.push_back(n);
    } else {
        for (int n = 1; n < kVersions; ++n) v.currentVersions.push_back(n);
    }
    return v;
}

// Shown by the upgrade popup when a version has no icon.
void MakePlaceholder(const Output& out) {
    Image img(kIconSize, kIconSize);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 16, 16, kIconSize - 32, kIconSize - 32, 30);
    SetColour(cr, Hex(0xFFF4E2));
    cairo_fill_preserve(cr);
    const double dash[] = {14, 10};
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, Hex(0xC89A6A));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    Text(cr, "?", kIconSize / 2.0, kIconSize / 2.0 + 34, 96, LogoFamily(), true, Hex(0xC89A6A));
    out.Save(img, "Images/Furniture/Placeholder/PlaceholderIndicator");
}

}  // namespace

void MakeFurniture(const Output& out, std::vector<Slot>& slots) {
    std::vector<SlotSpec> specs;
    for (auto region : {GardenSlots, BakerySlots, BedroomSlots})
        for (auto& s : region()) specs.push_back(s);
    // Fixes the slot order by type, whatever order the regions list them in.
    std::sort(specs.begin(), specs.end(),
              [](const SlotSpec& a, const SlotSpec& b) { return a.type < b.type; });

    // Sized before the jobs start, so each job writes only its own element and no lock is needed.
    // Index 9 means spec 2, version 1.
    std::vector<Version> made(specs.size() * kVersions);
    ParallelFor(made.size(),
                [&](size_t i) { made[i] = MakeVersion(out, specs[i / kVersions], int(i % kVersions)); });
    // Cleared only after the jobs have finished, so a failed render throws and leaves the caller's
    // list as it was.
    slots.clear();
    for (size_t s = 0; s < specs.size(); ++s) {
        Slot slot;
        slot.type = specs[s].type;
        slot.name = specs[s].name;
        for (int v = 0; v < kVersions; ++v) slot.versions.push_back(made[s * kVersions + v]);
        slots.push_back(slot);
    }
    MakePlaceholder(out);
}

}  // namespace art::home
