// Small drawing kit over cairo shared by every part of the art generator.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// 0xRRGGBB to a colour.
Rgb Hex(uint32_t hex);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // towards white
Rgb Darker(Rgb c, double t);   // towards black

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// Deterministic generator so that every run of the tool writes the same files.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {}
    uint64_t Next();
    double Uniform(double lo = 0.0, double hi = 1.0);
    int Int(int lo, int hiInclusive);

private:
    uint64_t state_;
};

// An ARGB32 image with its cairo context, written as PNG on Save.
class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Premultiplied pixel access (ARGB32, native endian).
    uint32_t* Row(int y);
    void MarkDirty();

    void Save(const std::filesystem::path& file);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Shapes.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = -kPi / 2);
void Heart(cairo_t* cr, double cx, double cy, double size);
void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation);
// Fills the current path with a vertical gradient from `top` at y0 to `bottom` at y1, then strokes it
// with `line` at `width` (the path is used up).
void FillVerticalAndStroke(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, Rgb line, double width);

// A soft drop shadow under whatever path is built by `shape` (drawn blurred by stacking).
template <class Shape>
void SoftShadow(cairo_t* cr, Shape shape, double dx, double dy, double spread, double alpha) {
    const int layers = 8;
    for (int i = layers; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        shape(spread * i / layers);
        cairo_set_source_rgba(cr, 0.18, 0.10, 0.05, alpha / layers);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Glossy highlight: a soft white ellipse in the upper part of a circle of radius r.
void GlossEllipse(cairo_t* cr, double cx, double cy, double r, double strength = 1.0);

// Text with the toy API; the family falls back by fontconfig.
void Text(cairo_t* cr, const std::string& text, double cx, double baselineY, double size, const char* family,
          bool bold, Rgb fill, double outline = 0.0, Rgb outlineColour = {}, double outlineAlpha = 1.0);
// Width of a text as it would be drawn by Text.
double TextWidth(cairo_t* cr, const std::string& text, double size, const char* family, bool bold);

// Preferred rounded family for lettering.
const char* LogoFamily();

// Blurs the alpha and colour of an image in place (box blur, a few passes) for glows and soft shapes.
void Blur(Image& img, int radius, int passes = 3);

}  // namespace art
