// The tutorial overlays' art: the guide's speech box and portrait, the pointing arrow and the soft ring
// that marks the spotlight's hole.
#include "Kit.h"

namespace art {
namespace {

// Paints a rim and, 8 px inside it on every side, a face. The face's corner radius is 30 - 8 = 22,
// which keeps both corners around the same centre and the rim equally thick along the curve.
void SpeechBox(cairo_t* cr, double w, double h) {
    // Width and height grow by twice sp while the origin moves back by sp, so the shape widens
    // evenly around its centre.
    SoftShadow(cr, [&](double sp) { RoundedRect(cr, 8 - sp, 10 - sp, w - 16 + 2 * sp, h - 18 + 2 * sp, 30 + sp); }, 0,
               4, 6, 0.3);
    RoundedRect(cr, 8, 6, w - 16, h - 16, 30);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 6, 0, h - 10);
    AddStop(rim, 0, Hex(0xFFCF8A));
    AddStop(rim, 1, Hex(0xF29A4A));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    // The context holds its own reference to the source, so dropping this one frees nothing still
    // in use.
    cairo_pattern_destroy(rim);
    RoundedRect(cr, 16, 14, w - 32, h - 32, 22);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 14, 0, h - 18);
    AddStop(face, 0, Hex(0xFFFEF8));
    AddStop(face, 1, Hex(0xFFF1DC));
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    SetColour(cr, Hex(0xE0894A), 0.45);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The guide: a round, rosy baker in a tall white hat, smiling at the player.
void Guide(cairo_t* cr, double s) {
    // Everything is measured from the face's centre and radius. The centre lies below the middle
    // to leave room for the hat: at 224 px, cy is about 130 and r about 67, so the top puff
    // reaches up to y 7.6, or about 4 with its outline.
    const double cx = s / 2, cy = s * 0.58, r = s * 0.3;
    SoftShadow(cr, [&](double sp) { cairo_new_path(cr); cairo_arc(cr, cx, cy, r + sp, 0, 2 * kPi); }, 0, 4, 6, 0.3);
    // Hat: three puffs over a band.
    auto hat = [&] {
        cairo_new_path(cr);
        cairo_arc(cr, cx - r * 0.55, cy - r * 1.05, r * 0.42, 0, 2 * kPi);
        // Without a new sub-path, cairo would join each arc to the end of the previous one with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.55, cy - r * 1.05, r * 0.42, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - r * 1.32, r * 0.5, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        RoundedRect(cr, cx - r * 0.78, cy - r * 1.05, r * 1.56, r * 0.5, r * 0.12);
    };
    // Outline under the fill, so the puffs read as one soft cloud.
    hat();
    SetColour(cr, Hex(0xB9A48E));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Stroking used up the path, so it is built again. The fill then hides the lines where the
    // puffs overlap and the inner half of the 7 px outline, leaving about 3.5 px around the whole
    // shape.
    hat();
    cairo_pattern_t* cloth = cairo_pattern_create_linear(0, cy - r * 1.85, 0, cy - r * 0.55);
    AddStop(cloth, 0, Hex(0xFFFFFF));
    AddStop(cloth, 1, Hex(0xEDE4DA));
    cairo_set_source(cr, cloth);
    cairo_fill(cr);
    cairo_pattern_destroy(cloth);
    // Face.
    cairo_new_path(cr);
    // The face comes after the hat and covers its lower edge, and the band drawn next covers the
    // top of the face.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* skin = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
    AddStop(skin, 0, Hex(0xFFE6CF));
    AddStop(skin, 1, Hex(0xF5B98E));
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    SetColour(cr, Hex(0xB9714A));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // Hat band in front of the forehead.
    RoundedRect(cr, cx - r * 0.82, cy - r * 0.98, r * 1.64, r * 0.34, r * 0.14);
    SetColour(cr, Hex(0xFF8A3D));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xC8601F));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Cheeks.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * r * 0.52, cy + r * 0.22, r * 0.17, 0, 2 * kPi);
        SetColour(cr, Hex(0xFF7F8A), 0.45);
        cairo_fill(cr);
    }
    // Eyes with a spark each.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_save(cr);
        // The scale makes the eye a quarter taller than wide. It is undone before the fill, but
        // the path keeps its stretched shape because cairo_restore does not touch it.
        cairo_translate(cr, cx + side * r * 0.33, cy - r * 0.1);
        cairo_scale(cr, 1, 1.25);
        cairo_arc(cr, 0, 0, r * 0.12, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, Hex(0x4A2A18));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The shift of 0.04 r is not multiplied by side, so both sparks sit to the left and the
        // light seems to come from one direction.
        cairo_arc(cr, cx + side * r * 0.33 - r * 0.04, cy - r * 0.16, r * 0.045, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    }
    // Smile.
    cairo_new_path(cr);
    // The angles from 0.2 to 0.8 pi go through the lowest point of the circle, as y points down,
    // so the mouth curves upwards at its ends.
    cairo_arc(cr, cx, cy + r * 0.12, r * 0.36, 0.2 * kPi, 0.8 * kPi);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Hex(0x8A3A1E));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// A chunky arrow pointing to +x, its tip at the right edge.
void Arrow(cairo_t* cr, double w, double h) {
    // Builds the arrow with its outer edges pushed out by grow: the shadow asks for wider shapes,
    // the arrow itself for 0. At 144 x 96 the shaft runs from y 31.7 to 64.3 and the tip stops at
    // x 136, leaving 8 px for outline and shadow.
    auto path = [&](double grow) {
        const double m = h / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, 10 - grow, m - h * 0.17 - grow);
        cairo_line_to(cr, w * 0.56, m - h * 0.17 - grow);
        cairo_line_to(cr, w * 0.56, 8 - grow);
        cairo_line_to(cr, w - 8 + grow, m);
        cairo_line_to(cr, w * 0.56, h - 8 + grow);
        cairo_line_to(cr, w * 0.56, m + h * 0.17 + grow);
        cairo_line_to(cr, 10 - grow, m + h * 0.17 + grow);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SoftShadow(cr, [&](double sp) { path(sp); }, 0, 4, 4, 0.35);
    path(0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, h - 8);
    AddStop(p, 0, Hex(0xFFE36A));
    AddStop(p, 0.55, Hex(0xFFAE2A));
    AddStop(p, 1, Hex(0xF07A14));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xB4500C));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The shine lies in the shaft's upper half, at y 39.4 for a height of 96, and ends slightly
    // inside the head.
    cairo_move_to(cr, 18, h / 2 - h * 0.09);
    cairo_line_to(cr, w * 0.6, h / 2 - h * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// A soft golden ring that glows around the spotlight's hole.
void Ring(Image& img) {
    // Uses half the width for both centre coordinates, so the image must be square.
    cairo_t* cr = img.cr();
    const double c = img.width() / 2.0;
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c * 0.82, 0, 2 * kPi);
    SetColour(cr, Hex(0xFFD36A), 0.9);
    cairo_set_line_width(cr, c * 0.1);
    cairo_stroke(cr);
    // Blur works on the whole image, so the wide ring is softened before the thin one is drawn,
    // which stays sharp on top. At 192 px the glow starts from a 9.6 px line and the bright core
    // is 3.4 px.
    Blur(img, 4, 2);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c * 0.82, 0, 2 * kPi);
    SetColour(cr, Hex(0xFFF3C4), 0.95);
    cairo_set_line_width(cr, c * 0.035);
    cairo_stroke(cr);
}

}  // namespace

// Each picture has its own block, so its image is released before the next is made. The size given
// to a drawing function must match its image, because the shapes are placed from that size.
void MakeTutorialUi(const Output&, const SaveSlicedFn& saveSliced, const SaveSimpleFn& saveSimple) {
    const std::string dir = "Sprites/UI/";
    {
        Image img(128, 112);
        SpeechBox(img.cr(), 128, 112);
        // The rounded corners reach 38 px in from the sides (8 + 30), 36 from the top and 40 from
        // the bottom. Slice borders have to contain them, or stretching the box would distort the
        // curves.
        saveSliced(img, dir + "tutorial_box", 42, 38, 42, 46);
    }
    {
        Image img(224, 224);
        Guide(img.cr(), 224);
        saveSimple(img, dir + "tutorial_guide");
    }
    {
        Image img(144, 96);
        Arrow(img.cr(), 144, 96);
        saveSimple(img, dir + "tutorial_pointer");
    }
    {
        Image img(192, 192);
        Ring(img);
        saveSimple(img, dir + "tutorial_ring");
    }
}

}  // namespace art
