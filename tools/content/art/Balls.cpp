// Marbles: a tileable surface per look, a pre-rolled strip of frames, and the fixed gloss overlay.
#include "Kit.h"
#include "Symbols.h"

#include <algorithm>
#include <array>

namespace art {

namespace {

constexpr int kBall = 128;        // sprite size in pixels
constexpr double kRadius = 61.5;  // leaves a hair of air between touching marbles
constexpr int kSurfaceW = 256, kSurfaceH = 128;
constexpr int kSpinFrames = 16;

// Order is the texture id the sphere material selects with "_BallID".
const BallLook kLooks[] = {
    {0, "orange", 0xFF9412, "ring"},   {1, "yellow", 0xFFD21F, "star"}, {2, "blue", 0x2E8BFF, "drop"},
    {3, "green", 0x5FCB1E, "leaf"},    {4, "red", 0xFF4646, "heart"},   {5, "purple", 0xA443F2, "diamond"},
    {6, "pearl", 0xF3ECEF, ""},        {7, "slate", 0x4B4766, ""},
};

// One surface: longitude runs along x (wraps), latitude along y. Four symbols per turn, so that one is
// always well inside the visible half however far the marble has rolled.
void DrawSurface(Image& img, const BallLook& look, uint64_t seed) {
    cairo_t* cr = img.cr();
    const Rgb body = Hex(look.body);
    const double W = img.width(), H = img.height();
    Rng rng(seed);

    // Body: a touch lighter at the equator so the roll reads even on flat colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
    AddStop(p, 0.0, Darker(body, 0.06));
    AddStop(p, 0.5, Lighter(body, 0.08));
    AddStop(p, 1.0, Darker(body, 0.10));
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    auto wrapped = [&](auto draw) {
        for (int k = -1; k <= 1; ++k) draw(k * W);
    };

    if (look.textureId == 6) {
        // Pearl: soft nacre swirls in pink, mint and lilac.
        const uint32_t tints[] = {0xFFD6E8, 0xD5F5EC, 0xE2D9FF, 0xFFF1D6};
        for (int i = 0; i < 8; ++i) {
            double x = rng.Uniform(0, W / 2), y = rng.Uniform(10, H - 10), r = rng.Uniform(14, 34);
            Rgb t = Hex(tints[i % 4]);
            // Every feature repeats half a turn later, so the half-turn frame strip loops.
            wrapped([&](double dx) {
              for (double hx : {0.0, W / 2}) {
                cairo_pattern_t* g = cairo_pattern_create_radial(x + dx + hx, y, 0, x + dx + hx, y, r);
                AddStop(g, 0, t, 0.55);
                AddStop(g, 1, t, 0.0);
                cairo_arc(cr, x + dx + hx, y, r, 0, 2 * kPi);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
              }
            });
        }
        return;
    }
    if (look.textureId == 7) {
        // Special pieces: a dusky body with faint speckles; their marks sit on top.
        for (int i = 0; i < 20; ++i) {
            double x = rng.Uniform(0, W / 2), y = rng.Uniform(8, H - 8), r = rng.Uniform(1.0, 2.6);
            double alpha = rng.Uniform(0.2, 0.5);
            wrapped([&](double dx) {
                for (double hx : {0.0, W / 2}) {
                    cairo_arc(cr, x + dx + hx, y, r, 0, 2 * kPi);
                    SetColour(cr, Lighter(body, 0.45), alpha);
                    cairo_fill(cr);
                }
            });
        }
        return;
    }

    // Soft meridian bands between the symbols so the roll shows.
    const Rgb band = Lighter(body, 0.22);
    for (double bx : {W / 8, 3 * W / 8, 5 * W / 8, 7 * W / 8}) {
        wrapped([&](double dx) {
            cairo_pattern_t* g = cairo_pattern_create_linear(bx + dx - 10, 0, bx + dx + 10, 0);
            AddStop(g, 0.0, band, 0.0);
            AddStop(g, 0.5, band, 0.45);
            AddStop(g, 1.0, band, 0.0);
            cairo_rectangle(cr, bx + dx - 10, 0, 20, H);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        });
    }
    // Symbols at every quarter turn, and small dots on the upper and lower latitudes between them.
    const Rgb mark = Lighter(body, 0.55);
    const Rgb markEdge = Darker(body, 0.25);
    for (double sx : {0.0, W / 4, W / 2, 3 * W / 4}) {
        wrapped([&](double dx) {
            cairo_save(cr);
            SymbolPath(cr, look.symbol, sx + dx, H / 2, 31);
            SetColour(cr, markEdge, 0.35);
            cairo_set_line_width(cr, 3.0);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            SetColour(cr, mark, 0.80);
            cairo_fill(cr);
            cairo_restore(cr);
        });
    }
    for (int i = 0; i < 8; ++i) {
        double x = W / 8 * i + W / 16, y = (i % 2 == 0) ? H * 0.2 : H * 0.8;
        wrapped([&](double dx) {
            cairo_arc(cr, x + dx, y, 3.2, 0, 2 * kPi);
            SetColour(cr, mark, 0.55);
            cairo_fill(cr);
        });
    }
}

struct Texel {
    double a, r, g, b;
};

Texel Sample(Image& tex, double u, double v) {
    // Bilinear, wrapping in u and clamping in v; the surface is opaque so premultiplication is moot.
    const int w = tex.width(), h = tex.height();
    double x = u * w - 0.5, y = std::clamp(v * h - 0.5, 0.0, h - 1.0);
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    double fx = x - x0, fy = y - y0;
    auto px = [&](int xi, int yi) {
        xi = ((xi % w) + w) % w;
        yi = std::clamp(yi, 0, h - 1);
        uint32_t p = tex.Row(yi)[xi];
        return Texel{double((p >> 24) & 0xFF), double((p >> 16) & 0xFF), double((p >> 8) & 0xFF), double(p & 0xFF)};
    };
    Texel a = px(x0, y0), b = px(x0 + 1, y0), c = px(x0, y0 + 1), d = px(x0 + 1, y0 + 1);
    auto lerp = [](Texel p, Texel q, double t) {
        return Texel{p.a + (q.a - p.a) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
    };
    return lerp(lerp(a, b, fx), lerp(c, d, fx), fy);
}

// Renders the visible half of the surface onto a disc, rolled by `turn` (fraction of a full turn),
// rolling towards +x. No directional light: that lives in the fixed overlay so it does not turn with
// the path heading.
void RenderSphere(Image& surface, Image& dst, double ox, double oy, double radius, double turn) {
    const int ss = 4;
    const double cx = ox + kBall / 2.0, cy = oy + kBall / 2.0;
    for (int y = 0; y < kBall; ++y) {
        uint32_t* row = dst.Row(static_cast<int>(oy) + y);
        for (int x = 0; x < kBall; ++x) {
            double acc[4] = {0, 0, 0, 0};
            int inside = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    double px = (ox + x + (sx + 0.5) / ss - cx) / radius;
                    double py = (oy + y + (sy + 0.5) / ss - cy) / radius;
                    double rr = px * px + py * py;
                    if (rr > 1.0) continue;
                    ++inside;
                    double lat = std::asin(std::clamp(py, -1.0, 1.0));
                    double c = std::sqrt(std::max(1e-9, 1 - py * py));
                    double lon = std::asin(std::clamp(px / c, -1.0, 1.0));
                    double u = lon / (2 * kPi) + 0.25 - turn;
                    u -= std::floor(u);
                    double v = lat / kPi + 0.5;
                    Texel t = Sample(surface, u, v);
                    // Deeper colour towards the rim, the same at every angle.
                    double depth = 1.0 - 0.16 * rr * rr;
                    acc[1] += t.r * depth;
                    acc[2] += t.g * depth;
                    acc[3] += t.b * depth;
                }
            if (inside == 0) {
                row[static_cast<int>(ox) + x] = 0;
                continue;
            }
            double cover = double(inside) / (ss * ss);
            auto ch = [&](double sum) { return static_cast<uint32_t>(std::lround(sum / inside * cover)); };
            uint32_t a = static_cast<uint32_t>(std::lround(cover * 255));
            row[static_cast<int>(ox) + x] = (a << 24) | (std::min(ch(acc[1]), a) << 16) |
                                            (std::min(ch(acc[2]), a) << 8) | std::min(ch(acc[3]), a);
        }
    }
    dst.MarkDirty();
}

void DrawOverlay(cairo_t* cr, double cx, double cy, double r) {
    // Light from the upper left: darker towards the lower right rim, then the gloss on top.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 0.30 * r, cy - 0.36 * r, 0, cx - 0.18 * r, cy - 0.2 * r, 1.32 * r);
    const Rgb shade = Hex(0x341430);
    AddStop(p, 0.00, {1, 1, 1}, 0.10);
    AddStop(p, 0.40, shade, 0.0);
    AddStop(p, 0.80, shade, 0.22);
    AddStop(p, 1.00, shade, 0.50);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r - 0.75, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.16, 0.06, 0.14, 0.28);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    GlossEllipse(cr, cx, cy, r, 1.0);
}

}  // namespace

const BallLook* BallLooks(int& count) {
    count = static_cast<int>(std::size(kLooks));
    return kLooks;
}

void MakeBalls(const Output& out, nlohmann::ordered_json& table) {
    const std::string dir = "Sprites/Balls/";
    // Fixed overlay: shading and gloss, drawn unrotated over the rolled body.
    Image overlay(kBall, kBall);
    DrawOverlay(overlay.cr(), kBall / 2.0, kBall / 2.0, kRadius);
    table["overlay"] = out.Save(overlay, dir + "ball_overlay");

    Image shadow(kBall, kBall);
    {
        cairo_t* cr = shadow.cr();
        cairo_save(cr);
        cairo_translate(cr, kBall / 2.0, kBall / 2.0);
        cairo_scale(cr, 1.0, 0.86);
        cairo_arc(cr, 0, 0, kRadius * 0.86, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.20, 0.08, 0.12, 0.55);
        cairo_fill(cr);
        Blur(shadow, 5);
    }
    table["shadow"] = out.Save(shadow, dir + "ball_shadow");

    Image trail(128, 32);
    {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 32);
        cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 1.0);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
        cairo_set_source(trail.cr(), p);
        cairo_paint(trail.cr());
        cairo_pattern_destroy(p);
    }
    table["trail"] = out.Save(trail, dir + "ball_trail");

    nlohmann::ordered_json looks = nlohmann::ordered_json::object();
    for (const BallLook& look : kLooks) {
        const std::string stem = std::to_string(look.textureId) + "_" + look.name;
        Image surface(kSurfaceW, kSurfaceH);
        DrawSurface(surface, look, 1000 + look.textureId);

        Image spin(kBall * kSpinFrames, kBall);
        for (int f = 0; f < kSpinFrames; ++f)
            RenderSphere(surface, spin, f * kBall, 0, kRadius, 0.5 * f / kSpinFrames);

        Image ball(kBall, kBall);
        RenderSphere(surface, ball, 0, 0, kRadius, 0.0);
        DrawOverlay(ball.cr(), kBall / 2.0, kBall / 2.0, kRadius);

        nlohmann::ordered_json entry;
        entry["name"] = look.name;
        entry["sprite"] = out.Save(ball, dir + "ball_" + stem);
        entry["surface"] = out.Save(surface, dir + "surface_" + stem);
        entry["spin"] = out.Save(spin, dir + "spin_" + stem);
        if (*look.symbol) entry["symbol"] = look.symbol;
        looks[std::to_string(look.textureId)] = entry;
    }
    table["looks"] = looks;
}

}  // namespace art

namespace art {

void DrawBall(cairo_t* cr, int textureId) {
    int count = 0;
    const BallLook* looks = BallLooks(count);
    const BallLook& look = looks[std::clamp(textureId, 0, count - 1)];
    Image surface(kSurfaceW, kSurfaceH);
    DrawSurface(surface, look, 1000 + look.textureId);
    Image ball(kBall, kBall);
    RenderSphere(surface, ball, 0, 0, kRadius, 0.0);
    DrawOverlay(ball.cr(), kBall / 2.0, kBall / 2.0, kRadius);
    cairo_surface_flush(ball.surface());
    cairo_set_source_surface(cr, ball.surface(), 0, 0);
    cairo_paint(cr);
}

}  // namespace art
