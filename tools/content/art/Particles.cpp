// Particle sprites. They are white (or near white) so that emitters tint them with the start colour.
#include "Kit.h"

#include <functional>

namespace art {

namespace {

// The alpha runs from 1 at the centre through 0.75 at the fraction core of the radius to 0 at the
// rim, so the circle has no hard edge. With r 31 and core 0.2 the 0.75 stop lies 6.2 px out. core
// has to stay between 0 and 1, as it is a gradient offset.
void SoftDot(cairo_t* cr, double c, double r, double core) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, core, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to a source pattern, so this gives up only the one from
    // the create call. Without it every dot would leak a pattern.
    cairo_pattern_destroy(p);
}

}  // namespace

void MakeParticles(const Output& out, nlohmann::ordered_json& table) {
    const std::string dir = "Sprites/Particles/";
    nlohmann::ordered_json parts = nlohmann::ordered_json::object();
    // Draws on a fresh image, saves it and files the result of Save under the bare name; only the
    // file name carries the particle_ prefix.
    auto make = [&](const std::string& name, int w, int h, const std::function<void(Image&)>& draw) {
        Image img(w, h);
        draw(img);
        parts[name] = out.Save(img, dir + "particle_" + name);
    };
    make("glow", 64, 64, [](Image& img) { SoftDot(img.cr(), 32, 31, 0.2); });
    make("pop", 128, 128, [](Image& img) {
        // The burst ring of a popped marble.
        cairo_t* cr = img.cr();
        // Offsets count from the inner circle: 0.55 is radius 30 + 0.55 * 32 = 47.6 and 0.75 is
        // radius 54. Inside radius 30 the first stop's zero alpha carries on, which keeps the
        // middle hollow.
        cairo_pattern_t* p = cairo_pattern_create_radial(64, 64, 30, 64, 64, 62);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_arc(cr, 64, 64, 62, 0, 2 * kPi);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    make("spark", 64, 64, [](Image& img) {
        cairo_t* cr = img.cr();
        SoftDot(cr, 32, 18, 0.1);
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 32, 32);
            cairo_rotate(cr, i * kPi / 2);
            // Squashes the circle of radius 31 to a streak 3.72 px to each side. The source is set
            // while this scale is active, so the gradient is squashed with the shape; the second
            // pass, turned by 90 degrees, completes the cross.
            cairo_scale(cr, 1.0, 0.12);
            cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 31);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
            cairo_arc(cr, 0, 0, 31, 0, 2 * kPi);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_restore(cr);
        }
    });
    make("star", 64, 64, [](Image& img) {
        cairo_t* cr = img.cr();
        Star(cr, 32, 33, 28, 12, 5);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    make("shard", 48, 48, [](Image& img) {
        cairo_t* cr = img.cr();
        cairo_move_to(cr, 24, 3);
        cairo_line_to(cr, 40, 22);
        cairo_line_to(cr, 26, 45);
        cairo_line_to(cr, 9, 26);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.92, 0.98, 1, 0.9);
        // Keeps the path, because the white outline below strokes the same four corners.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    make("confetti", 32, 20, [](Image& img) {
        RoundedRect(img.cr(), 2, 2, 28, 16, 5);
        cairo_set_source_rgb(img.cr(), 1, 1, 1);
        cairo_fill(img.cr());
    });
    make("smoke", 96, 96, [](Image& img) {
        cairo_t* cr = img.cr();
        Rng rng(5);
        for (int i = 0; i < 6; ++i) {
            // The ranges keep each puff on the 96 px picture: x is at most 64 and r at most 30, so
            // the right edge is at most 94. The seed is fixed and the draws come in the order x,
            // y, r; changing either changes the picture.
            double x = 48 + rng.Uniform(-16, 16), y = 48 + rng.Uniform(-14, 14), r = rng.Uniform(20, 30);
            cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.45);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    });
    make("drop", 32, 48, [](Image& img) {
        cairo_t* cr = img.cr();
        cairo_move_to(cr, 16, 2);
        cairo_curve_to(cr, 22, 14, 29, 22, 29, 31);
        // With y pointing down, the arc from 0 to pi passes through the bottom. Cairo joins the
        // curve's end at (29, 31) to the arc's start at (29, 32) with a short line.
        cairo_arc(cr, 16, 32, 13, 0, kPi);
        cairo_curve_to(cr, 3, 22, 10, 14, 16, 2);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill(cr);
    });
    table["particles"] = parts;
}

}  // namespace art
