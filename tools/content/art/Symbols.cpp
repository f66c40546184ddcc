/*
 * Turns a symbol's name into a cairo path scaled by one size, and leaves colour, fill and stroke
 * to the caller. The ring, drop, leaf and diamond add to the path the context already holds
 * instead of clearing it, so a caller who wants the symbol alone starts with an empty path.
 */
#include "Symbols.h"

#include "Draw.h"

namespace art {

void SymbolPath(cairo_t* cr, const std::string& name, double cx, double cy, double s) {
    if (name == "ring") {
        // A ring reads as a different shape from every filled symbol, even when blurred.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 0.46 * s, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        // Runs against the outer circle's direction, so the default winding rule leaves a hole; in
        // the same direction the ring would fill to a disc.
        cairo_arc_negative(cr, cx, cy, 0.24 * s, 2 * kPi, 0);
    } else if (name == "star") {
        Star(cr, cx, cy, 0.52 * s, 0.24 * s, 5);
    } else if (name == "drop") {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy - 0.52 * s);
        cairo_curve_to(cr, cx + 0.18 * s, cy - 0.22 * s, cx + 0.40 * s, cy - 0.02 * s, cx + 0.40 * s, cy + 0.16 * s);
        // With y pointing down, 0 to pi passes through the bottom. The arc starts where the right
        // curve ended and stops where the left one begins, so no joining line appears.
        cairo_arc(cr, cx, cy + 0.16 * s, 0.40 * s, 0, kPi);
        cairo_curve_to(cr, cx - 0.40 * s, cy - 0.02 * s, cx - 0.18 * s, cy - 0.22 * s, cx, cy - 0.52 * s);
        cairo_close_path(cr);
    } else if (name == "leaf") {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - 0.46 * s, cy + 0.40 * s);
        cairo_curve_to(cr, cx - 0.50 * s, cy - 0.20 * s, cx - 0.05 * s, cy - 0.50 * s, cx + 0.48 * s, cy - 0.46 * s);
        cairo_curve_to(cr, cx + 0.50 * s, cy + 0.05 * s, cx + 0.15 * s, cy + 0.50 * s, cx - 0.46 * s, cy + 0.40 * s);
        cairo_close_path(cr);
    } else if (name == "heart") {
        Heart(cr, cx, cy + 0.04 * s, 1.05 * s);
    } else if (name == "diamond") {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy - 0.52 * s);
        cairo_line_to(cr, cx + 0.38 * s, cy);
        cairo_line_to(cr, cx, cy + 0.52 * s);
        cairo_line_to(cr, cx - 0.38 * s, cy);
        cairo_close_path(cr);
    }
}

}  // namespace art
