// Shop, daily-reward and notification art: tile cards, bundle gifts and coin packs, the unlimited-lives,
// video and offers icons, the seven daily cakes, the reward present and the notification icons.
#include "Kit.h"

#include <functional>

namespace art {

namespace {

// Borrowed pointers to MakeShop's arguments. The two save helpers dereference them unchecked, so
// MakeShop sets both before it draws anything.
nlohmann::ordered_json* gTable = nullptr;
const Output* gOut = nullptr;

// Records size and border under the full path as a single key, writes a sidecar file and saves the
// picture. The order of the border differs: the table has left, top, right, bottom, the sidecar
// left, bottom, right, top. The tile card's 48, 48, 48, 52 thus becomes 48, 52, 48, 48 in the
// sidecar.
void SaveSliced(Image& img, const std::string& path, int l, int t, int r, int b) {
    (*gTable)["sliced"][path] = {{"size", {img.width(), img.height()}}, {"border", {l, t, r, b}}};
    WriteJson(gOut->resources / (path + ".sprite.json"), {{"border", {l, b, r, t}}});
    gOut->Save(img, path);
}

void SaveSimple(Image& img, const std::string& path) {
    (*gTable)["simple"][path] = {{"size", {img.width(), img.height()}}};
    gOut->Save(img, path);
}

// Fills the current path with a vertical gradient between two absolute y values. Pass preserve
// when Outline follows, since a plain fill clears the path and would leave nothing to stroke.
void FillLinear(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve = false) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr, p);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Strokes whatever path is current and clears it, so the next shape starts fresh.
void Outline(cairo_t* cr, Rgb c, double width, double alpha = 0.9) {
    SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A shop card: cream face in a warm orange frame, like the kit's panels but smaller.
void Card(cairo_t* cr, double w, double h, Rgb frameTop, Rgb frameBottom, Rgb edge) {
    // The shadow callback may be asked for a larger outline: a spread of sp moves every side out
    // by sp and rounds the corners by as much more, so the shape stays the same.
    SoftShadow(cr, [&](double sp) { RoundedRect(cr, 6 - sp, 8 - sp, w - 12 + 2 * sp, h - 14 + 2 * sp, 28 + sp); }, 0, 3,
               4, 0.3);
    RoundedRect(cr, 6, 5, w - 12, h - 12, 28);
    FillLinear(cr, 5, h - 7, frameTop, frameBottom);
    // The face is inset by 9 px on all four sides of the frame (15 against 6 on the left, h - 16
    // against h - 7 at the bottom).
    RoundedRect(cr, 15, 14, w - 30, h - 30, 20);
    FillLinear(cr, 14, h - 16, Hex(0xFFFCF5), Hex(0xFFEFD9), true);
    Outline(cr, edge, 2, 0.55);
    // The clip keeps the gloss strip within the frame's rounded corners. A cairo clip can only
    // shrink, so the save and restore pair is what lifts it again.
    cairo_save(cr);
    RoundedRect(cr, 6, 5, w - 12, h - 12, 28);
    cairo_clip(cr);
    RoundedRect(cr, 12, 8, w - 24, 14, 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A gift box seen a little from above: body, lid, ribbons and a bow.
void GiftBox(cairo_t* cr, double cx, double bottom, double w, double h, Rgb box, Rgb ribbon) {
    // The vertical measures hang on lidH. With h = 100 and bottom = 200, lidH is 26 and top is
    // 100; the body spans 120.8 to 200 and the lid 105.2 to 131.2, so the lid, drawn later,
    // overlaps the body. The bow rises above top, by about 8 px if w is 100 too, so leave room
    // over the box.
    const double lidH = h * 0.26, x = cx - w / 2, top = bottom - h;
    SoftShadow(cr, [&](double sp) { RoundedRect(cr, x - sp, top + lidH * 0.5 - sp, w + 2 * sp, h - lidH * 0.5 + 2 * sp, 10); },
               0, 4, 5, 0.35);
    // Body.
    RoundedRect(cr, x + w * 0.05, top + lidH * 0.8, w * 0.9, h - lidH * 0.8, 10);
    FillLinear(cr, top + lidH, bottom, box, Darker(box, 0.25), true);
    Outline(cr, Darker(box, 0.45), 3);
    // Lid.
    RoundedRect(cr, x, top + lidH * 0.2, w, lidH, 10);
    FillLinear(cr, top, top + lidH * 1.2, Lighter(box, 0.25), box, true);
    Outline(cr, Darker(box, 0.45), 3);
    // Ribbons.
    const double rw = w * 0.16;
    // Starts at the lid's upper edge and stops 2 px short of the bottom, so the body's lower
    // outline stays visible.
    cairo_rectangle(cr, cx - rw / 2, top + lidH * 0.2, rw, h - lidH * 0.2 - 2);
    FillLinear(cr, top, bottom, Lighter(ribbon, 0.2), Darker(ribbon, 0.15));
    // Bow: two loops and a knot.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // The sign of side mirrors both the shift and the tilt, giving a left and a right loop
        // from the same code.
        cairo_translate(cr, cx + side * w * 0.14, top + lidH * 0.1);
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, 1.0, 0.6);
        cairo_arc(cr, 0, 0, w * 0.15, 0, 2 * kPi);
        cairo_restore(cr);
        FillLinear(cr, top - lidH, top + lidH, Lighter(ribbon, 0.3), ribbon, true);
        Outline(cr, Darker(ribbon, 0.4), 2.5);
    }
    // The knot comes after the loops because it covers the place where their inner ends meet.
    cairo_arc(cr, cx, top + lidH * 0.18, w * 0.07, 0, 2 * kPi);
    SetColour(cr, ribbon);
    cairo_fill_preserve(cr);
    Outline(cr, Darker(ribbon, 0.4), 2.5);
    // Gloss on the lid.
    RoundedRect(cr, x + w * 0.1, top + lidH * 0.3, w * 0.3, lidH * 0.28, lidH * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
}

// Treats the coin icon as a 128 by 128 drawing and centres it on (cx, cy): for size 64 the origin
// moves to 32 px up and left of the centre and the scale is 0.5.
void Coin(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 128.0, size / 128.0);
    DrawCoinIcon(cr);
    cairo_restore(cr);
}

// Coins piled in rows from the bottom up, the widest row first, shrunk to fit maxWidth.
void CoinPile(cairo_t* cr, double cx, double bottom, int coins, double size, double maxWidth) {
    // Finds the smallest bottom row whose triangle holds the coins: for 7 coins, 3 rows give 6 and
    // are too few, so width becomes 4 and the rows are 4 and 3. This also keeps width - row above
    // zero until the last coin is placed.
    int row = 0, placed = 0, width = 1;
    while (width * (width + 1) / 2 < coins) ++width;
    // Neighbours are 0.72 of a coin apart, so a row of width coins spans (width - 1) * 0.72 + 1
    // sizes. For 12 coins width is 5 and the span 3.88; with maxWidth 176 a requested 47.5 shrinks
    // to about 45.4.
    size = std::min(size, maxWidth / ((width - 1) * 0.72 + 1.0));
    while (placed < coins) {
        int inRow = std::min(width - row, coins - placed);
        // Rows climb by 0.55 of a coin, less than its height, so an upper row overlaps the one
        // below, which has already been drawn.
        double y = bottom - size * 0.5 - row * size * 0.55;
        for (int i = 0; i < inRow; ++i) {
            // Centres each row by its own count: three coins sit at -1, 0 and 1 steps, two at -0.5
            // and 0.5. A short top row therefore stays in the middle.
            double x = cx + (i - (inRow - 1) / 2.0) * size * 0.72;
            Coin(cr, x, y, size);
        }
        placed += inRow;
        ++row;
    }
}

// A backdrop, so callers draw it before the objects in front. The wedges gather in one path and
// are filled once, with a gradient that fades to nothing at radius r.
void Burst(cairo_t* cr, double cx, double cy, double r, Rgb c, int rays) {
    for (int i = 0; i < rays; ++i) {
        double a = i * 2 * kPi / rays;
        cairo_move_to(cr, cx, cy);
        // A ray fills 45 percent of its slot: with 12 rays the slot is 30 degrees and the ray
        // 13.5. The arc call itself adds the line from the centre to its start.
        cairo_arc(cr, cx, cy, r, a - kPi / rays * 0.45, a + kPi / rays * 0.45);
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r) {
    Star(cr, cx, cy, r, r * 0.28, 4, 0);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.95);
    cairo_fill(cr);
}

// A layered cake: plate, tiers with cream drips, candles and a cherry.
void Cake(cairo_t* cr, double cx, double bottom, double w, int tiers, Rgb sponge, Rgb cream, int candles) {
    // Plate.
    cairo_save(cr);
    // The flattened plate is centred 6 px above bottom but reaches below it: for w = 140 its half
    // height is 140 * 0.62 * 0.22, about 19, so it ends some 13 px lower. MakeShop leaves 14 px
    // under the cake for this.
    cairo_translate(cr, cx, bottom - 6);
    cairo_scale(cr, 1.0, 0.22);
    cairo_arc(cr, 0, 0, w * 0.62, 0, 2 * kPi);
    cairo_restore(cr);
    FillLinear(cr, bottom - 20, bottom, Hex(0xFFFFFF), Hex(0xD9D2DE), true);
    Outline(cr, Hex(0x9E96A6), 2);
    double y = bottom - 10;
    double tierW = w;
    // The tier height comes from the full width and stays constant, while tierW shrinks from tier
    // to tier.
    const double tierH = w * 0.42;
    for (int t = 0; t < tiers; ++t) {
        const double x = cx - tierW / 2;
        RoundedRect(cr, x, y - tierH, tierW, tierH, 12);
        FillLinear(cr, y - tierH, y, Lighter(sponge, 0.1), Darker(sponge, 0.15), true);
        Outline(cr, Darker(sponge, 0.45), 3);
        // Cream top with drips.
        cairo_new_path(cr);
        cairo_move_to(cr, x + 2, y - tierH + 10);
        const int drips = 5;
        for (int d = 0; d < drips; ++d) {
            double dx0 = x + tierW * d / drips, dx1 = x + tierW * (d + 1) / drips;
            // Long and short drips alternate. Both control points lie at depth, and such a curve
            // covers only three quarters of the way to them: with tierH 58.8 the long drip has
            // depth 24.7 but ends about 21 px below the tier's top.
            double depth = tierH * (d % 2 == 0 ? 0.42 : 0.28);
            cairo_curve_to(cr, dx0 + (dx1 - dx0) * 0.2, y - tierH + depth, dx0 + (dx1 - dx0) * 0.8, y - tierH + depth, dx1,
                           y - tierH + 10);
        }
        cairo_line_to(cr, x + tierW - 2, y - tierH + 4);
        // The outline now runs back from right to left over the top, so the corner angles must
        // decrease. Plain cairo_arc would go from 0 the long way round, through 270 degrees.
        cairo_arc_negative(cr, x + tierW - 12, y - tierH + 12, 10, 0, -kPi / 2);
        cairo_line_to(cr, x + 12, y - tierH + 2);
        cairo_arc_negative(cr, x + 12, y - tierH + 12, 10, -kPi / 2, -kPi);
        cairo_close_path(cr);
        FillLinear(cr, y - tierH, y - tierH * 0.5, Lighter(cream, 0.4), cream, true);
        Outline(cr, Darker(cream, 0.35), 2);
        // The next tier sinks 4 px into this one's cream, leaving no gap. After the loop y is
        // likewise 4 px below the top of the last tier, and tierW is one step smaller than that
        // tier, which the candle spacing relies on.
        y -= tierH - 4;
        tierW *= 0.72;
    }
    // Candles.
    for (int c = 0; c < candles; ++c) {
        // Spreads the candles evenly about cx; a single one stands exactly there. For the day 7
        // cake (w = 146, three tiers) tierW has shrunk to about 54.5, so the candles are about 15
        // px apart.
        double x = cx + (c - (candles - 1) / 2.0) * tierW * 0.28;
        RoundedRect(cr, x - 4, y - 30, 8, 30, 3);
        SetColour(cr, c % 2 ? Hex(0x7CC8FF) : Hex(0xFF9CCB));
        cairo_fill_preserve(cr);
        Outline(cr, Hex(0x8A4A2A), 1.5, 0.6);
        cairo_save(cr);
        cairo_translate(cr, x, y - 38);
        cairo_scale(cr, 0.6, 1.0);
        cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
        cairo_restore(cr);
        // Built after the restore, so the gradient is round while the flame's path keeps its
        // narrow shape.
        cairo_pattern_t* f = cairo_pattern_create_radial(x, y - 36, 1, x, y - 38, 9);
        AddStop(f, 0, Hex(0xFFFBD0));
        AddStop(f, 1, Hex(0xFF9A1F));
        cairo_set_source(cr, f);
        cairo_fill(cr);
        cairo_pattern_destroy(f);
    }
    // The cherry takes the place of the candles, so a cake always has one or the other on top.
    if (candles == 0) {
        cairo_arc(cr, cx, y - 8, w * 0.07, 0, 2 * kPi);
        FillLinear(cr, y - 20, y, Hex(0xFF6B6B), Hex(0xC81E2E), true);
        Outline(cr, Hex(0x8A1420), 2);
        cairo_arc(cr, cx - 4, y - 12, w * 0.02, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_fill(cr);
    }
}

// The tansy flower of the logo: a cluster of golden button blossoms.
void TansyFlower(cairo_t* cr, double cx, double cy, double r, bool white) {
    // Blossom centres in units of r. With a blossom radius of 0.36 r the highest one reaches 0.96
    // r and the side ones 0.91 r, so the flower itself stays within r of its centre.
    const double offsets[][2] = {{0, 0}, {-0.55, -0.2}, {0.55, -0.2}, {-0.3, 0.45}, {0.3, 0.45}, {0, -0.6}};
    for (auto& o : offsets) {
        double x = cx + o[0] * r, y = cy + o[1] * r;
        cairo_arc(cr, x, y, r * 0.36, 0, 2 * kPi);
        // The white variant is a flat silhouette: the blossoms merge, without gradient, outline or
        // dots.
        if (white) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
            continue;
        }
        cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.1, y - r * 0.1, 1, x, y, r * 0.36);
        AddStop(p, 0, Hex(0xFFF3A0));
        AddStop(p, 1, Hex(0xF0A81A));
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        Outline(cr, Hex(0xB8700A), 2, 0.8);
        for (int d = 0; d < 5; ++d) {
            double a = d * 2 * kPi / 5;
            cairo_arc(cr, x + r * 0.16 * std::cos(a), y + r * 0.16 * std::sin(a), r * 0.05, 0, 2 * kPi);
            SetColour(cr, Hex(0xC0800C), 0.7);
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Draws every picture on its own Image and hands it to SaveSliced or SaveSimple, which fill the
// "sliced" and "simple" parts of slices. Within a picture the order of calls is the stacking
// order, with rays first and sparkles last.
void MakeShop(const Output& out, nlohmann::ordered_json& slices) {
    gTable = &slices;
    gOut = &out;
    const std::string shop = "Sprites/Shop/";

    {
        Image img(160, 200);
        Card(img.cr(), 160, 200, Hex(0xFFB36A), Hex(0xF07A3A), Hex(0xD96A2E));
        // The frame's upper corners end at x = 6 + 28 = 34 and y = 5 + 28 = 33, inside the 48 px
        // border, so stretching the middle leaves them undistorted. The card is drawn at the size
        // of its Image, so keep the two sizes equal.
        SaveSliced(img, shop + "tile_card", 48, 48, 48, 52);
    }
    {
        Image img(160, 200);
        Card(img.cr(), 160, 200, Hex(0xFF9CCB), Hex(0xE8507E), Hex(0xA82E58));
        SaveSliced(img, shop + "tile_card_bundle", 48, 48, 48, 52);
    }
    {
        // The price plate under a tile's picture.
        Image img(96, 56);
        cairo_t* cr = img.cr();
        RoundedRect(cr, 3, 3, 90, 50, 16);
        FillLinear(cr, 3, 53, Hex(0xFBEBD8), Hex(0xF2D2A8), true);
        Outline(cr, Hex(0xC98A52), 2);
        SaveSliced(img, shop + "item_plate", 24, 24, 24, 24);
    }

    // Both lists are indexed by n - 1 and need one entry for each of the six bundles.
    const Rgb boxes[] = {Hex(0xF0569A), Hex(0x2E8BFF), Hex(0x4FBF2A), Hex(0xFF8A1F), Hex(0x9B5CE0), Hex(0xF5B81E)};
    const Rgb ribbons[] = {Hex(0xFFE45A), Hex(0xFF9CCB), Hex(0xFFE45A), Hex(0x7CC8FF), Hex(0xFFE45A), Hex(0xE8443A)};
    for (int n = 1; n <= 6; ++n) {
        Image img(256, 256);
        cairo_t* cr = img.cr();
        if (n >= 4) Burst(cr, 128, 118, 120, Hex(0xFFE88A), 14);
        // Grows from 0.68 to 0.98, so the box goes from about 116 by 102 px to 167 by 147. Its
        // bottom stays at 206 and the growth is upwards and sideways.
        const double scale = 0.62 + n * 0.06;
        GiftBox(cr, 128, 206, 170 * scale, 150 * scale, boxes[n - 1], ribbons[n - 1]);
        // Drawn after the box and 40 px lower, so the 2 to 7 coins lie in front of it.
        CoinPile(cr, 128, 246, 1 + n, 38 + n * 2, 200);
        if (n >= 5) {
            Sparkle(cr, 44, 60, 16);
            Sparkle(cr, 214, 86, 12);
        }
        SaveSimple(img, shop + "bundle" + std::to_string(n));
    }
    const int piles[] = {3, 5, 7, 10, 12, 15};
    for (int n = 1; n <= 6; ++n) {
        Image img(192, 192);
        cairo_t* cr = img.cr();
        if (n >= 5) Burst(cr, 96, 104, 96, Hex(0xFFE88A), 12);
        // More coins but smaller ones: pack 1 asks for 3 coins of 57.5 px, pack 6 for 15 of 45.
        // CoinPile may shrink them further to keep within 176 px.
        CoinPile(cr, 96, 180, piles[n - 1], 60 - n * 2.5, 176);
        if (n == 6) Sparkle(cr, 40, 46, 14);
        SaveSimple(img, shop + "coinbundle" + std::to_string(n));
    }

    // Runs draw at once on a fresh square Image, then saves it. The drawings use absolute
    // coordinates, so size must match the canvas they were laid out for: 128 by default, 256 and
    // 96 for the notification icons.
    auto icon = [&](const std::string& path, const std::function<void(cairo_t*)>& draw, int size = 128) {
        Image img(size, size);
        draw(img.cr());
        SaveSimple(img, path);
    };
    icon("Sprites/UI/icon_unlimited_lives", [](cairo_t* cr) {
        DrawLifeIcon(cr);
        // An infinity sign across the heart.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Drops any path left behind by the heart, which would otherwise be stroked along with the
        // sign.
        cairo_new_path(cr);
        cairo_move_to(cr, 64, 64);
        cairo_curve_to(cr, 78, 44, 100, 48, 98, 64);
        cairo_curve_to(cr, 96, 80, 78, 82, 64, 64);
        cairo_curve_to(cr, 50, 46, 30, 48, 30, 64);
        cairo_curve_to(cr, 30, 80, 50, 84, 64, 64);
        SetColour(cr, Hex(0x9E1A2C));
        cairo_set_line_width(cr, 15);
        // The same path is stroked twice: 15 px in red, then 9 px in white on top, which leaves a
        // red edge of 3 px on either side.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    });
    icon("Sprites/UI/icon_video", [](cairo_t* cr) {
        SoftShadow(cr, [&](double sp) { RoundedRect(cr, 14 - sp, 26 - sp, 100 + 2 * sp, 80 + 2 * sp, 18 + sp); }, 0, 2, 3,
                   0.3);
        RoundedRect(cr, 14, 24, 100, 80, 18);
        FillLinear(cr, 24, 104, Hex(0x9BEA5A), Hex(0x4FBF2A), true);
        Outline(cr, Hex(0x2A6E16), 4);
        cairo_move_to(cr, 52, 44);
        cairo_line_to(cr, 88, 64);
        cairo_line_to(cr, 52, 84);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // Filling and then stroking in the same white rounds the triangle's corners and enlarges
        // it by 3 px all round.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        RoundedRect(cr, 24, 30, 80, 18, 9);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    });
    for (bool more : {true, false}) {
        icon(shop + (more ? "offers_more" : "offers_less"), [more](cairo_t* cr) {
            cairo_arc(cr, 64, 64, 52, 0, 2 * kPi);
            FillLinear(cr, 12, 116, Hex(0xFFC25A), Hex(0xFF8A1F), true);
            Outline(cr, Hex(0xA84808), 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            const double dir = more ? 1 : -1;
            for (int k = 0; k < 2; ++k) {
                // dir mirrors the chevrons about x = 64. For "more" they are centred at 52 and 72
                // and point right, for "less" at 76 and 56 and point left.
                double x = 64 + dir * (k * 20 - 12);
                cairo_move_to(cr, x - dir * 12, 40);
                cairo_line_to(cr, x + dir * 12, 64);
                cairo_line_to(cr, x - dir * 12, 88);
            }
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_line_width(cr, 12);
            cairo_stroke(cr);
            // With y running down, the angles from 1.1 to 1.9 pi pass over the top of the disc,
            // which puts the highlight there.
            cairo_arc(cr, 64, 64, 52, kPi * 1.1, kPi * 1.9);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
        });
    }

    // Daily rewards: a cake a day, the seventh the grandest.
    const std::string daily = "Sprites/DailyRewards/";
    const uint32_t sponges[] = {0xF2C28A, 0xC8875A, 0xF7A8C4, 0xE6C25A, 0xB67CE0, 0x8FD0A0, 0xF2C28A};
    const uint32_t creams[] = {0xFFF6E6, 0xFFB0D0, 0xFFFFFF, 0xFFE0A0, 0xF0E0FF, 0xFFF6E6, 0xFF9CCB};
    for (int day = 1; day <= 7; ++day) {
        const int size = day == 7 ? 256 : 192;
        Image img(size, size);
        cairo_t* cr = img.cr();
        if (day == 7) Burst(cr, 128, 128, 124, Hex(0xFFE88A), 16);
        // Days 1 to 3 have one tier, days 4 to 6 two and day 7 three. Days 3 and 6 get one candle
        // and day 7 three; the remaining days pass 0 and so get the cherry. Colours are looked up
        // by day - 1.
        Cake(cr, size / 2.0, size - 14, day == 7 ? 146 : 140, day == 7 ? 3 : (day >= 4 ? 2 : 1), Hex(sponges[day - 1]),
             Hex(creams[day - 1]), day == 7 ? 3 : (day % 3 == 0 ? 1 : 0));
        if (day == 7) {
            Sparkle(cr, 40, 60, 14);
            Sparkle(cr, 220, 48, 11);
        }
        SaveSimple(img, daily + "cake_" + std::to_string(day));
    }
    icon(daily + "collected", [](cairo_t* cr) {
        cairo_arc(cr, 64, 64, 46, 0, 2 * kPi);
        FillLinear(cr, 18, 110, Hex(0x9BEA5A), Hex(0x4FBF2A), true);
        Outline(cr, Hex(0x2A6E16), 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(cr, 42, 66);
        cairo_line_to(cr, 58, 82);
        cairo_line_to(cr, 88, 48);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 13);
        cairo_stroke(cr);
    });
    {
        Image img(128, 64);
        cairo_t* cr = img.cr();
        RoundedRect(cr, 4, 4, 120, 56, 26);
        FillLinear(cr, 4, 60, Hex(0xFF9CCB), Hex(0xE8507E), true);
        Outline(cr, Hex(0xA82E58), 3);
        RoundedRect(cr, 14, 9, 100, 18, 9);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
        // The side borders of 30 are the 4 px margin plus the corner radius of 26, so the round
        // ends keep their shape when the label is widened.
        SaveSliced(img, daily + "day_label", 30, 28, 30, 28);
    }
    {
        Image img(220, 220);
        cairo_t* cr = img.cr();
        Burst(cr, 110, 110, 108, Hex(0xFFE88A), 12);
        GiftBox(cr, 110, 196, 150, 140, Hex(0xF0569A), Hex(0xFFE45A));
        Sparkle(cr, 36, 50, 13);
        Sparkle(cr, 186, 70, 10);
        SaveSimple(img, "Sprites/Rewards/present");
    }

    // Notification icons of the application package.
    icon("Sprites/Notifications/icon_large", [](cairo_t* cr) {
        RoundedRect(cr, 8, 8, 240, 240, 56);
        FillLinear(cr, 8, 248, Hex(0xFFC25A), Hex(0xF07A3A), true);
        Outline(cr, Hex(0xA84808), 5);
        cairo_save(cr);
        // The later calls act first on the points: the ball's (64, 64) moves to the origin, is
        // scaled by 0.9 and lands at (132, 120). Swapping the steps would shift the ball.
        cairo_translate(cr, 132, 120);
        cairo_scale(cr, 0.9, 0.9);
        cairo_translate(cr, -64, -64);
        DrawBall(cr, 2);
        cairo_restore(cr);
        // Comes after the ball so that the flower overlaps its upper left part.
        TansyFlower(cr, 84, 84, 52, false);
        RoundedRect(cr, 24, 16, 208, 40, 20);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_fill(cr);
    }, 256);
    icon("Sprites/Notifications/icon_small", [](cairo_t* cr) { TansyFlower(cr, 48, 52, 40, true); }, 96);
}

}  // namespace art
