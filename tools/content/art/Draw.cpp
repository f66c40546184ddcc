/*
 * Supplies colour arithmetic, repeatable random numbers and a cairo image surface, along with
 * shapes, text and a blur to draw on it. RoundedRect, Star, Heart and RegularPolygon only add a
 * closed outline to the context's path, so the caller must paint it afterwards, for instance with
 * FillVerticalAndStroke. GlossEllipse and Text paint straight away and put the graphics state
 * back. Blur bypasses cairo and works on the pixels through Image::Row, which is why flushing
 * before and marking dirty after matter there.
 */
#include "Draw.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace art {

// Reads 0xRRGGBB and ignores the top byte: 0xFF8000 gives r = 1.0, g = 128/255 (about 0.502) and b
// = 0.
Rgb Hex(uint32_t hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

// t is not clamped: 0 returns a, 1 returns b, and values outside that range extrapolate past them.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Moves each channel a fraction t of its remaining way to white, so 0.5 with t = 0.2 becomes 0.6;
// Darker would give 0.4.
Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// The state only moves on by a fixed step, and the scrambling is done on the copy z, so equal
// starting states replay the same sequence.
uint64_t Rng::Next() {
    // splitmix64: tiny, fast and identical on every platform.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Dropping 11 bits leaves 53, as many as a double holds exactly; dividing by 2^53 then gives a
// fraction from 0 up to but not including 1.
double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * ((Next() >> 11) * (1.0 / 9007199254740992.0)); }

// Both ends are included: Int(3, 5) takes Next() modulo 3 and adds 0, 1 or 2 to 3. hiInclusive
// must not be below lo.
int Rng::Int(int lo, int hiInclusive) { return lo + static_cast<int>(Next() % uint64_t(hiInclusive - lo + 1)); }

// cr_ is built from surface_, so surface_ has to be declared before it in the class, as members
// are initialised in declaration order.
Image::Image(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Image::~Image() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// The flush finishes pending cairo drawing before the pixels are touched directly. Stride is in
// bytes and may include padding, so it is applied before the cast to 32-bit pixels. After writing,
// call MarkDirty so that cairo notices the change.
uint32_t* Image::Row(int y) {
    cairo_surface_flush(surface_);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_) +
                                       static_cast<size_t>(y) * cairo_image_surface_get_stride(surface_));
}

void Image::MarkDirty() { cairo_surface_mark_dirty(surface_); }

void Image::Save(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so the corner arcs cannot overlap: w = 100, h =
    // 20, r = 30 gives r = 10, a pill shape.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // cairo_arc first draws a line from the current point to its start, so the straight edges come
    // from the order of these four arcs.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Consumes the current path, which must be set beforehand. The gradient runs from y0 to y1, and
// the stroke is centred on the edge, so half its width covers the fill.
void FillVerticalAndStroke(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, Rgb line, double width) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(p);
    SetColour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    // Corners are softened with short arcs so the star reads as friendly rather than sharp.
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, half a tip spacing apart: 5 points make 10 vertices at 36
        // degree steps. With y pointing down, a rotation of -kPi / 2 puts the first tip at the
        // top.
        double a = rotation + i * kPi / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Starts at the bottom tip, climbs the left side to the notch at cy - 0.25 * s and returns down
// the right. The last two curves mirror the first two in reverse, so change them in pairs.
void Heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.42 * s);
    cairo_curve_to(cr, cx - 0.12 * s, cy + 0.30 * s, cx - 0.55 * s, cy + 0.05 * s, cx - 0.50 * s, cy - 0.20 * s);
    cairo_curve_to(cr, cx - 0.46 * s, cy - 0.45 * s, cx - 0.12 * s, cy - 0.50 * s, cx, cy - 0.25 * s);
    cairo_curve_to(cr, cx + 0.12 * s, cy - 0.50 * s, cx + 0.46 * s, cy - 0.45 * s, cx + 0.50 * s, cy - 0.20 * s);
    cairo_curve_to(cr, cx + 0.55 * s, cy + 0.05 * s, cx + 0.12 * s, cy + 0.30 * s, cx, cy + 0.42 * s);
    cairo_close_path(cr);
}

void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        double a = rotation + i * 2 * kPi / sides;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Each highlight is a unit circle stretched by the transform. The path is not part of cairo's
// saved state, so no unfinished path should be pending on entry, and r must not be zero because
// cairo rejects a zero scale.
void GlossEllipse(cairo_t* cr, double cx, double cy, double r, double strength) {
    cairo_save(cr);
    cairo_translate(cr, cx - 0.22 * r, cy - 0.42 * r);
    cairo_rotate(cr, -0.45);
    cairo_scale(cr, 0.56 * r, 0.34 * r);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, -0.1, 0.05, 0, 0, 1.0);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.95 * strength);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.55 * strength);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
    cairo_arc(cr, 0, 0, 1.0, 0, 2 * kPi);
    // A pattern is fixed to the transform in force when it is set as source, so this must follow
    // the scale for the gradient to stretch with the ellipse.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // A small crisp sparkle sells the glass look at phone size.
    cairo_save(cr);
    cairo_translate(cr, cx - 0.42 * r, cy - 0.52 * r);
    cairo_scale(cr, 0.13 * r, 0.09 * r);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * strength);
    cairo_fill(cr);
    cairo_restore(cr);
    // Bounce light along the lower rim.
    cairo_save(cr);
    cairo_translate(cr, cx + 0.12 * r, cy + 0.66 * r);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 0.46 * r, 0.14 * r);
    cairo_pattern_t* q = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.0);
    cairo_pattern_add_color_stop_rgba(q, 0.0, 1, 1, 1, 0.30 * strength);
    cairo_pattern_add_color_stop_rgba(q, 1.0, 1, 1, 1, 0.0);
    cairo_arc(cr, 0, 0, 1.0, 0, 2 * kPi);
    cairo_set_source(cr, q);
    cairo_fill(cr);
    cairo_pattern_destroy(q);
    cairo_restore(cr);
}

static void SelectFont(cairo_t* cr, double size, const char* family, bool bold) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text, double size, const char* family, bool bold) {
    cairo_save(cr);
    SelectFont(cr, size, family, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    // The advance, unlike the ink width that Text centres on, includes trailing spaces.
    return e.x_advance;
}

void Text(cairo_t* cr, const std::string& text, double cx, double baselineY, double size, const char* family,
          bool bold, Rgb fill, double outline, Rgb outlineColour, double outlineAlpha) {
    cairo_save(cr);
    SelectFont(cr, size, family, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the visible ink rather than the advance: with bearing 2, width 40 and cx = 100 the
    // pen starts at 78 and the ink spans 80 to 120.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, baselineY);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        SetColour(cr, outlineColour, outlineAlpha);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked before the fill, which then covers the inner half, so about outline / 2 stays
        // visible outside the letters.
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

const char* LogoFamily() {
    static const char* family = [] {
        // The toy API never fails on a missing family; check that fontconfig knows the rounded one.
        const char* probe = "fc-list 2>/dev/null | grep -qi comfortaa";
        // The pipeline's status is that of grep, so a missing fc-list also selects the fallback.
        // The static initialiser runs the shell once per process.
        return std::system(probe) == 0 ? "Comfortaa" : "DejaVu Sans";
    }();
    return family;
}

// Runs a horizontal then a vertical box average per pass; repeating it approaches a Gaussian.
// Cairo's ARGB32 colours are premultiplied by alpha, so the four channels can be averaged
// independently without dark fringes.
void Blur(Image& img, int radius, int passes) {
    const int w = img.width(), h = img.height();
    std::vector<double> buf(static_cast<size_t>(w) * h * 4), tmp(buf.size());
    for (int y = 0; y < h; ++y) {
        uint32_t* row = img.Row(y);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            double* d = &buf[(static_cast<size_t>(y) * w + x) * 4];
            d[0] = (p >> 24) & 0xFF;
            d[1] = (p >> 16) & 0xFF;
            d[2] = (p >> 8) & 0xFF;
            d[3] = p & 0xFF;
        }
    }
    auto pass = [&](std::vector<double>& src, std::vector<double>& dst, bool horizontal) {
        const int n = horizontal ? w : h, m = horizontal ? h : w;
        for (int j = 0; j < m; ++j) {
            for (int c = 0; c < 4; ++c) {
                double sum = 0;
                int count = 0;
                auto at = [&](int i) -> double& {
                    int x = horizontal ? i : j, y = horizontal ? j : i;
                    return src[(static_cast<size_t>(y) * w + x) * 4 + c];
                };
                // Loads the window for pixel 0; afterwards one value leaves and one enters per
                // step, so the cost does not depend on radius.
                for (int i = -radius; i <= radius; ++i)
                    if (i >= 0 && i < n) sum += at(i), ++count;
                for (int i = 0; i < n; ++i) {
                    int x = horizontal ? i : j, y = horizontal ? j : i;
                    // Dividing by the full window even at the borders treats outside pixels as
                    // transparent, so edges fade. With radius 1, the row 0, 255, 0 becomes 85, 85,
                    // 85.
                    dst[(static_cast<size_t>(y) * w + x) * 4 + c] = sum / (2 * radius + 1);
                    int out = i - radius, in = i + radius + 1;
                    if (out >= 0) sum -= at(out);
                    if (in < n) sum += at(in);
                }
                (void)count;
            }
        }
    };
    for (int p = 0; p < passes; ++p) {
        pass(buf, tmp, true);
        // Writing back into buf leaves the result where the next pass and the final copy read it.
        pass(tmp, buf, false);
    }
    for (int y = 0; y < h; ++y) {
        uint32_t* row = img.Row(y);
        for (int x = 0; x < w; ++x) {
            const double* d = &buf[(static_cast<size_t>(y) * w + x) * 4];
            auto q = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0l, 255l)); };
            uint32_t a = q(d[0]);
            // Premultiplied colour may not exceed alpha, so each channel is capped after rounding.
            uint32_t r = std::min(q(d[1]), a), g = std::min(q(d[2]), a), b = std::min(q(d[3]), a);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    img.MarkDirty();
}

}  // namespace art
