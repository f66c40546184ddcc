// The paper-doll rig: body parts placed in the character's own 3D space (x right, y forward, z up), turned
// to the facing direction, projected onto the map's view and drawn far to near.
#include "Characters.h"

#include <algorithm>

namespace art::chars {

namespace {

using home::Ink;
using home::InkOf;
using home::Stroke;

constexpr double kDepthScale = 0.5;  // how much of a body's depth shows on the picture
// Ink width in picture units. It is not multiplied by the figure's height, so a short figure gets
// the same outline as a tall one.
constexpr double kLine = 0.016;

// Flat fills keep the sheets small; a lighter cap over the upper part gives the shape its roundness.
void FlatShape(cairo_t* cr, Rgb c, double y0, double y1) {
    // Expects a finished path in cr. The path is copied because cairo_clip consumes it and
    // cairo_restore does not bring it back; without the copy there would be nothing left to
    // outline after the cap is filled.
    cairo_path_t* path = cairo_copy_path(cr);
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The cap starts 64% of the way from y0 to y1, so with y0 = 0 and y1 = 1 it covers everything
    // above 0.64. The rectangle is far wider than a figure and runs past y1, as the clip trims it
    // to the shape.
    cairo_rectangle(cr, -10, y0 + (y1 - y0) * 0.64, 20, y1 - y0);
    SetColour(cr, Lighter(c, 0.13));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    // The outline comes last, so neither fill can cover its inner half.
    Stroke(cr, InkOf(c), kLine);
}

// A point or direction in the character's own space, in units where the figure's height has not
// been applied yet; Project and Extent multiply it in.
struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator*(V3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}

// A point on the picture with y up. The depth is the ground distance from the camera, used for
// sorting and not for placing.
struct P2 {
    double x, y, depth;
};

// One queued piece of the figure. The number records the order of adding and settles ties between
// pieces at the same depth.
struct Part {
    double depth;
    int seq;
    std::function<void()> draw;
};

// Collects drawing steps while the figure is described, then runs them in depth order. It keeps
// references to the look and the pose, so both must outlive it, and queued steps hold its address,
// so it must stay in place until Draw has run.
class Rig {
public:
    Rig(cairo_t* cr, const Look& look, const Pose& pose, double degrees)
        : cr_(cr), L(look), P(pose), phi_(degrees * kPi / 180) {
        // The facing on the ground: at 0 degrees it is (0, -1), straight at the camera, and at 90
        // degrees (1, 0), towards the picture's right. The right-hand vector is derived from it,
        // so it must be set second. At 0 degrees the character's right is the picture's left.
        f_ = {std::sin(phi_), -std::cos(phi_)};
        r_ = {f_.y, -f_.x};
    }

    // A local point on the picture; depth grows away from the camera.
    P2 Project(V3 p) const {
        // Depth ignores z, so height alone does not decide what covers what; callers add a bias
        // where that matters. At 0 degrees with height 1, the point (0, 0.2, 0.5) lands at x 0, y
        // 0.5 - 0.1 = 0.4, with depth -0.2, nearer than the body's axis. A jump lifts the picture
        // position and leaves the depth alone.
        p = p * L.height;
        const double wx = p.x * r_.x + p.y * f_.x, wy = p.x * r_.y + p.y * f_.y;
        return {wx, wy * kDepthScale + p.z + P.jump * L.height, wy};
    }
    // A local direction's facing towards the camera (1 straight at it, below 0 turned away).
    double Facing(V3 d) const {
        // Expects a unit vector, as the thresholds of the callers assume. The z term lets surfaces
        // that look upwards count as partly facing a camera that looks down. The level forward
        // direction at 0 degrees gives 0.85.
        const double wy = d.x * r_.y + d.y * f_.y;
        return -wy * 0.85 + d.z * 0.5;
    }
    // The picture's half extents of a local ellipsoid with radii a (right), b (forward), c (up).
    std::pair<double, double> Extent(double a, double b, double c) const {
        a *= L.height, b *= L.height, c *= L.height;
        // Each ground axis adds its share to the width and the depth, combined as a root of
        // squares, which is the true half extent of a turned ellipse. Half sizes 0.15, 0.22, 0.14
        // at height 1 give 0.15 by 0.178 from the front and 0.22 by 0.159 from the side.
        const double ex = std::hypot(a * r_.x, b * f_.x), ed = kDepthScale * std::hypot(a * r_.y, b * f_.y);
        return {ex, std::hypot(c, ed)};
    }

    // Nothing is painted here. The step runs later from Draw, after the caller's locals are gone,
    // so it must capture what it needs by value.
    void Add(double depth, std::function<void()> draw) {
        parts_.push_back({depth, int(parts_.size()), std::move(draw)});
    }

    // A negative bias brings the shape nearer and so draws it later; a positive one pushes it
    // behind its neighbours. The same meaning holds for Limb.
    void Ellipsoid(V3 c, double a, double b, double h, Rgb colour, double bias = 0) {
        const P2 p = Project(c);
        const auto [ex, ey] = Extent(a, b, h);
        Add(p.depth + bias, [=, this] {
            cairo_save(cr_);
            cairo_translate(cr_, p.x, p.y);
            cairo_scale(cr_, ex, ey);
            cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
            // The scale is undone before inking, so the path keeps its oval form while the pen
            // keeps an even width.
            cairo_restore(cr_);
            InkGradientShape(colour, p.y - ey, p.y + ey);
        });
    }

    // A limb is sorted as one piece at the mean depth of its ends, so it lies wholly in front of
    // or behind another part. The wider ink stroke goes first and the colour over it, leaving
    // kLine of ink on either side.
    void Limb(V3 a, V3 b, double width, Rgb colour, double bias = 0) {
        const P2 p = Project(a), q = Project(b);
        const double w = width * L.height;
        Add((p.depth + q.depth) / 2 + bias, [=, this] {
            cairo_move_to(cr_, p.x, p.y);
            cairo_line_to(cr_, q.x, q.y);
            Stroke(cr_, InkOf(colour), w + 2 * kLine);
            cairo_move_to(cr_, p.x, p.y);
            cairo_line_to(cr_, q.x, q.y);
            Stroke(cr_, colour, w);
        });
    }

    void Draw() {
        // Larger depth is drawn first, so nearer parts paint over farther ones. Depths that agree
        // to within rounding fall back to the order of adding, which keeps mirrored parts from
        // swapping between frames.
        std::stable_sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) {
            if (std::abs(a.depth - b.depth) > 1e-9) return a.depth > b.depth;
            return a.seq < b.seq;
        });
        for (auto& p : parts_) p.draw();
    }

    // Flat fills keep the sheets small; a lighter cap on the upper part gives the shape its roundness.
    void InkGradientShape(Rgb c, double y0, double y1) { FlatShape(cr_, c, y0, y1); }

    cairo_t* cr_;
    const Look& L;
    const Pose& P;
    double phi_;
    home::Vec f_, r_;
    std::vector<Part> parts_;
};

// A point on a sphere at `centre` of radius r: azimuth from the face (radians, + to the right), elevation.
V3 OnSphere(V3 centre, double r, double azimuth, double elevation, double turn) {
    // Azimuth 0 is straight ahead, half a pi is the character's right and pi the back of the head.
    // The head's turn is simply added, so things placed this way follow the head and not the body.
    const double a = azimuth + turn;
    return centre +
           V3{std::sin(a) * std::cos(elevation), std::cos(a) * std::cos(elevation), std::sin(elevation)} * r;
}
// The same direction as OnSphere without centre and radius, in the unit length that Facing needs.
V3 SphereNormal(double azimuth, double elevation, double turn) {
    const double a = azimuth + turn;
    return {std::sin(a) * std::cos(elevation), std::cos(a) * std::cos(elevation), std::sin(elevation)};
}

void HeadMarks(Rig& g, double hx, double hy, double pr);

// ---- The head ---------------------------------------------------------------------------------------

void Head(Rig& g, V3 c) {
    // A by-value capture of these references copies the whole Look or Pose into the closure, so
    // the queued steps below do not depend on this function's locals.
    const Look& L = g.L;
    const Pose& P = g.P;
    // Tilting is not a rotation here: it is added to the elevation of things on the head, and a
    // positive headTilt lowers them.
    const double R = L.headR, turn = P.headTurn, tilt = -P.headTilt;
    const P2 hc = g.Project(c);
    const double pr = R * L.height;
    cairo_t* cr = g.cr_;

    // Hair volume behind the head (in front of it when seen from behind).
    auto hairBall = [&](V3 local, double r, double bias = 0) {
        // Takes an offset from the head's centre, which is why the calls below build their points
        // around the origin.
        g.Ellipsoid(c + local, r, r, r, L.hair, bias);
    };
    // The main hair ball sits a little behind the centre and is slightly larger than the head in
    // most styles. From the front it is farther away and shows as a rim; from behind its depth
    // falls below the head's and it covers the face disc. No separate back view is needed.
    switch (L.hairStyle) {
        case Hair::Bun:
            hairBall(V3{0, -0.18 * R, 0.1 * R}, 1.06 * R);
            hairBall(OnSphere({0, 0, 0}, R * 0.95, kPi, 0.75, turn), 0.5 * R);
            break;
        case Hair::Quiff:
            hairBall(V3{0, -0.14 * R, 0.08 * R}, 1.03 * R);
            break;
        case Hair::Ponytail: {
            hairBall(V3{0, -0.16 * R, 0.08 * R}, 1.05 * R);
            const V3 root = OnSphere({0, 0, 0}, R * 0.95, kPi, 0.35, turn);
            const V3 tip =
                root + V3{0, -0.25 * R * std::cos(turn), -1.1 * R} + V3{-0.25 * R * std::sin(turn), 0, 0};
            // The tip hangs 1.1 R below the root and 0.25 R backwards along the turned head, so
            // the tail swings round with the face while its drop stays the same.
            g.Limb(c + root, c + tip, 0.55 * R, L.hair);
            g.Ellipsoid(c + tip, 0.3 * R, 0.3 * R, 0.34 * R, L.hair);
            g.Ellipsoid(c + root, 0.18 * R, 0.18 * R, 0.14 * R, L.accent, -0.001);
            break;
        }
        case Hair::Curls:
            hairBall(V3{0, -0.25 * R, -0.1 * R}, 1.28 * R);
            // The azimuths leave the range between -1.4 and 1.4 empty, which keeps the curls off
            // the face. These curls also take the place of the ears, which are skipped for this
            // style.
            for (double az : {-1.9, -1.4, 1.4, 1.9, 2.6, -2.6, kPi})
                hairBall(OnSphere({0, 0, 0}, R * 1.15, az, -0.55, turn), 0.42 * R);
            break;
        case Hair::Side:
            hairBall(V3{0, -0.1 * R, -0.02 * R}, 1.02 * R);
            break;
    }

    // The face and head.
    g.Add(hc.depth, [=] {
        // The head is a plain circle from every side; only the things placed on it show where it
        // is turned. The highlight stays at the picture's upper left.
        cairo_arc(cr, hc.x, hc.y, pr, 0, 2 * kPi);
        SetColour(cr, L.skin);
        cairo_fill(cr);
        cairo_arc(cr, hc.x - pr * 0.35, hc.y + pr * 0.4, pr * 0.22, 0, 2 * kPi);
        SetColour(cr, Lighter(L.skin, 0.3), 0.6);
        cairo_fill(cr);
        cairo_arc(cr, hc.x, hc.y, pr, 0, 2 * kPi);
        Stroke(cr, InkOf(L.skin), kLine);
    });
    // Ears.
    for (int s = -1; s <= 1; s += 2) {
        if (L.hairStyle == Hair::Curls) break;
        const V3 e = OnSphere(c, R * 0.98, s * kPi / 2, 0.0 + tilt, turn);
        // Seen straight on, the ears have the same depth as the head's centre. The small positive
        // bias puts them behind the disc, so only their outer part shows.
        g.Ellipsoid(e, 0.16 * R, 0.12 * R, 0.2 * R, L.skin, 0.0005);
    }
    // Face features, each placed on the head's surface and foreshortened by how much it faces us.
    // The face reads best seen straight on: a surface point keeps its sideways place but its height on the
    // picture is its height on the head, without the view's depth shift.
    auto faceAt = [&](double az, double el) {
        // The real depth is kept for sorting even though the picture position is altered. An eye
        // at azimuth 0.36 would lie 0.35 radii to the side and is drawn at 0.29.
        const V3 off = OnSphere({0, 0, 0}, R, az, el, turn);
        const P2 full = g.Project(c + off);
        // Pulled in a little from the rim, as a cartoon face is drawn, so turned faces stay readable.
        return P2{hc.x + (full.x - hc.x) * 0.82, hc.y + off.z * L.height, full.depth};
    };
    auto feature = [&](double az, double el, std::function<void(double x, double y, double sx)> draw) {
        // The tilt is added here, so callers give elevations for a level head. A feature turned
        // past the cut-off is never queued, which saves it from showing through the head as a thin
        // sliver.
        const double facing = g.Facing(SphereNormal(az, el + tilt, turn));
        if (facing < 0.08) return;
        const P2 q = faceAt(az, el + tilt);
        // Full width holds down to a facing of about 0.67; 0.5 gives 0.75, and from 0.4 down the
        // width stays at 0.6 so a turned face remains readable.
        const double sx = std::clamp(facing * 1.5, 0.6, 1.0);
        g.Add(q.depth - 0.02 * R, [=] { draw(q.x, q.y, sx); });
    };
    const double u = R * L.height;  // face units
    // Eyes (and brows above them).
    for (int s = -1; s <= 1; s += 2) {
        if (L.dog) break;
        // Sides are the character's own: wink 1 closes the left eye, 2 the right. Facing the
        // camera, the left eye is on the picture's right.
        const bool winked = (P.wink == 1 && s < 0) || (P.wink == 2 && s > 0);
        feature(s * 0.36, -0.06, [=](double x, double y, double sx) {
            const Rgb lash = Hex(0x3A2418);
            // The states are tried in order: happy arcs win over closed or winking eyes, and those
            // win over open ones. Wide eyes, rolling, heavy lids and lashes therefore have no
            // effect unless the eye is open, but the brows are drawn in every case.
            if (P.happyEyes) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_scale(cr, sx, 1);
                cairo_arc(cr, 0, -0.04 * u, 0.11 * u, 0.35, kPi - 0.35);
                cairo_restore(cr);
                Stroke(cr, lash, 0.04 * u);
            } else if (P.eyes < 0.35 || winked) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_scale(cr, sx, 1);
                // Runs through the lower half of the circle, so a closed eye sags, while the happy
                // eye above arches upwards.
                cairo_arc_negative(cr, 0, 0.06 * u, 0.11 * u, -0.35, -kPi + 0.35);
                cairo_restore(cr);
                Stroke(cr, lash, 0.04 * u);
            } else {
                // The openness scales the height only, and it is at least 0.35 here unless the eye
                // was meant to be shut, so the oval does not collapse to nothing.
                const double w = (P.wideEyes ? 0.16 : 0.125) * u * sx,
                             h = (P.wideEyes ? 0.2 : 0.165) * u * P.eyes;
                auto oval = [&] {
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_scale(cr, w, h);
                    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                    cairo_restore(cr);
                };
                // Rolling or wide eyes get a white with a small iris that can move inside it.
                // Otherwise the whole oval has the eye's colour and the gaze is shown by shifting
                // the white glint. Rolling ignores lookY and fixes the iris 0.55 of the half
                // height up.
                if (P.rollEyes || P.wideEyes) {
                    oval();
                    SetColour(cr, {1, 1, 1});
                    cairo_fill_preserve(cr);
                    Stroke(cr, lash, 0.02 * u);
                    const double px = x + P.lookX * w * 0.45,
                                 py = y + (P.rollEyes ? 0.55 * h : P.lookY * h * 0.4);
                    cairo_arc(cr, px, py, w * (P.rollEyes ? 0.45 : 0.55), 0, 2 * kPi);
                    SetColour(cr, L.eye);
                    cairo_fill(cr);
                } else {
                    oval();
                    SetColour(cr, L.eye);
                    cairo_fill(cr);
                    cairo_arc(cr, x - 0.03 * u * sx + P.lookX * 0.04 * u, y + 0.05 * u + P.lookY * 0.04 * u,
                              0.04 * u, 0, 2 * kPi);
                    SetColour(cr, {1, 1, 1});
                    cairo_fill(cr);
                }
                if (P.halfLid) {  // a heavy lid over the top half
                    // The fill used up the oval, so it is built again as a clip; the lid then
                    // cannot spill onto the cheek. The restore lifts the clip before the lid's
                    // edge is stroked a little wider than the eye.
                    cairo_save(cr);
                    oval();
                    cairo_clip(cr);
                    cairo_rectangle(cr, x - w * 1.2, y + h * 0.05, w * 2.4, h * 1.2);
                    SetColour(cr, Darker(L.skin, 0.06));
                    cairo_fill(cr);
                    cairo_restore(cr);
                    cairo_move_to(cr, x - w * 1.1, y + h * 0.05);
                    cairo_line_to(cr, x + w * 1.1, y + h * 0.05);
                    Stroke(cr, lash, 0.035 * u);
                }
                if (L.lashes) {
                    cairo_move_to(cr, x + s * w * 0.8, y + h * 0.55);
                    cairo_line_to(cr, x + s * w * 1.5, y + h * 0.95);
                    Stroke(cr, lash, 0.03 * u);
                }
            }
            // Brows: raised when worried, knitted when angry.
            const double by = y + (0.27 + (P.brows < 0 ? -P.brows * 0.05 : 0)) * u,
                         tiltB = -P.brows * 0.08 * u * s;
            // The side's sign mirrors the slope. With brows at -1 the inner ends rise by 0.08 u
            // and the pair moves up by 0.05 u; with +1 the inner ends drop by the same slope and
            // the height stays.
            cairo_move_to(cr, x - 0.1 * u * sx, by - tiltB);
            cairo_line_to(cr, x + 0.1 * u * sx, by + tiltB);
            Stroke(cr, Darker(L.hair, 0.2), 0.045 * u);
        });
    }
    // Blush and freckles.
    for (int s = -1; s <= 1; s += 2) {
        if (L.dog) break;
        feature(s * 0.62, -0.28, [=](double x, double y, double sx) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 0.1 * u * sx, 0.06 * u);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            // The blush value is the opacity, so 0 leaves the cheek bare while freckles are still
            // drawn.
            SetColour(cr, Hex(0xFF8A8A), P.blush);
            cairo_fill(cr);
            if (L.freckles)
                for (int k = 0; k < 3; ++k) {
                    cairo_arc(cr, x + (k - 1) * 0.05 * u * sx, y + 0.04 * u + (k % 2) * 0.03 * u, 0.012 * u,
                              0, 2 * kPi);
                    SetColour(cr, Hex(0xB87A50));
                    cairo_fill(cr);
                }
        });
    }
    if (!L.dog) {
        // Nose.
        feature(0, -0.2, [=](double x, double y, double sx) {
            cairo_arc(cr, x, y, 0.035 * u, kPi * 0.1, kPi * 0.9);
            Stroke(cr, Darker(L.skin, 0.3), 0.025 * u * sx);
        });
        // Mouth.
        feature(0, -0.42, [=](double x, double y, double sx) {
            const Rgb line = Hex(0x6A2A22);
            // One mouth is chosen, in this order: teeth, wavy line, open mouth, plain line. A pose
            // that sets several shows the first of them.
            if (P.teeth) {  // a toothy grin (or a grimace when not smiling)
                const double w = 0.17 * u * sx, h = (P.smile > 0 ? 0.13 : 0.08) * u;
                cairo_new_path(cr);
                if (P.smile > 0) {
                    cairo_move_to(cr, x - w, y + 0.02 * u);
                    cairo_curve_to(cr, x - w * 0.8, y - h * 1.4, x + w * 0.8, y - h * 1.4, x + w,
                                   y + 0.02 * u);
                    cairo_close_path(cr);
                } else {
                    RoundedRect(cr, x - w, y - h / 2, 2 * w, h, h * 0.4);
                }
                SetColour(cr, {1, 1, 1});
                cairo_fill_preserve(cr);
                Stroke(cr, line, 0.03 * u);
                cairo_move_to(cr, x - w * 0.9, y - 0.01 * u - (P.smile > 0 ? h * 0.25 : 0));
                cairo_line_to(cr, x + w * 0.9, y - 0.01 * u - (P.smile > 0 ? h * 0.25 : 0));
                for (int k = -1; k <= 1; ++k) {
                    cairo_move_to(cr, x + k * w * 0.4, y - h * 0.6);
                    cairo_line_to(cr, x + k * w * 0.4, y + h * 0.3);
                }
                Stroke(cr, Hex(0xC8B8B0), 0.012 * u);
            } else if (P.wavy) {
                cairo_move_to(cr, x - 0.12 * u * sx, y);
                // Six steps of 0.04 lead from -0.12 to 0.12, so the wave ends as far right as it
                // began left.
                for (int k = 1; k <= 6; ++k)
                    cairo_line_to(cr, x + (-0.12 + k * 0.04) * u * sx, y + ((k % 2) ? 0.025 : -0.02) * u);
                Stroke(cr, line, 0.03 * u);
            } else if (P.mouth > 0.1) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                // The width shrinks more slowly than the height: half open gives 0.11 u by 0.06 u
                // against 0.13 u by 0.12 u when fully open, so the mouth closes into a flat oval.
                cairo_scale(cr, 0.13 * u * sx * (0.7 + 0.3 * P.mouth), 0.12 * u * P.mouth);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                SetColour(cr, Hex(0x8E2A2A));
                cairo_fill_preserve(cr);
                Stroke(cr, Hex(0x5A1818), 0.02 * u);
                cairo_save(cr);
                cairo_translate(cr, x, y - 0.05 * u * P.mouth);
                cairo_scale(cr, 0.07 * u * sx, 0.04 * u * P.mouth);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                SetColour(cr, Hex(0xF07A80));
                cairo_fill(cr);
            } else {
                // A positive smile lifts the ends and pulls the middle down; a negative one turns
                // the same curve into a frown. With smile 1 the ends rise 0.035 u and the control
                // points sink 0.07 u. The smirk raises the picture's right end and lowers the left
                // slightly.
                const double bend = P.smile * 0.07 * u, lift = P.smirk * 0.06 * u;
                cairo_move_to(cr, x - 0.1 * u * sx, y + bend * 0.5 - lift * 0.3);
                cairo_curve_to(cr, x - 0.04 * u * sx, y - bend, x + 0.04 * u * sx, y - bend + lift * 0.3,
                               x + 0.1 * u * sx, y + bend * 0.5 + lift);
                Stroke(cr, line, 0.035 * u);
            }
        });
        if (L.moustache)
            feature(0, -0.3, [=](double x, double y, double sx) {
                for (int s = -1; s <= 1; s += 2) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, x, y);
                    cairo_curve_to(cr, x + s * 0.1 * u * sx, y + 0.06 * u, x + s * 0.22 * u * sx,
                                   y - 0.02 * u, x + s * 0.26 * u * sx, y + 0.06 * u);
                    cairo_curve_to(cr, x + s * 0.2 * u * sx, y - 0.1 * u, x + s * 0.08 * u * sx, y - 0.06 * u,
                                   x, y - 0.03 * u);
                    cairo_close_path(cr);
                    Ink(cr, Hex(0xA8A4A0), 0.02 * u);
                }
            });
    }

    // Hair over the forehead: the head's circle above the hairline, clipped to the head.
    {
        // Elevations in radians. With no wave or tilt, 0.55 puts the hairline 0.52 radii above the
        // centre, and the larger values leave more forehead bare.
        const double hairline = L.hairStyle == Hair::Quiff ? 0.62 : L.hairStyle == Hair::Side ? 0.66 : 0.55;
        std::vector<P2> line;
        for (int i = -10; i <= 10; ++i) {
            // Goes from -171 to 171 degrees, almost right round the head, so the hairline is there
            // at any turn. The back points are wanted too, so this uses faceAt and not feature,
            // which would drop them.
            const double az = i * kPi * 0.95 / 10;
            const double wave =
                (L.hairStyle == Hair::Bun || L.hairStyle == Hair::Ponytail) ? 0.08 * std::cos(i * 1.7) : 0.0;
            P2 q = faceAt(az, hairline + wave + tilt);
            q.x = hc.x + (q.x - hc.x) * 1.01;
            line.push_back(q);
        }
        // Just nearer than the head's disc, so the hair covers the forehead, while the features of
        // a face turned to us are nearer still and stay on top. The points are copied into the
        // step.
        g.Add(hc.depth - 0.01 * R, [=] {
            cairo_save(cr);
            cairo_arc(cr, hc.x, hc.y, pr * 1.02, 0, 2 * kPi);
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, line.front().x, line.front().y);
            for (const P2& q : line) cairo_line_to(cr, q.x, q.y);
            // The outline runs on far outside the head on purpose: two radii to the sides and
            // three up. The clip cuts it to the head's circle, so no exact meeting point has to be
            // worked out.
            cairo_line_to(cr, hc.x + pr * 2, hc.y + pr * 0.3);
            cairo_line_to(cr, hc.x + pr * 2, hc.y + pr * 3);
            cairo_line_to(cr, hc.x - pr * 2, hc.y + pr * 3);
            cairo_line_to(cr, hc.x - pr * 2, hc.y + pr * 0.3);
            cairo_close_path(cr);
            SetColour(cr, L.hair);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, line.front().x, line.front().y);
            for (const P2& q : line) cairo_line_to(cr, q.x, q.y);
            Stroke(cr, InkOf(L.hair), kLine * 0.8);
            // The hair fill has painted over the upper part of the head's outline, so the circle
            // is inked once more.
            cairo_arc(cr, hc.x, hc.y, pr, 0, 2 * kPi);
            Stroke(cr, InkOf(L.skin), kLine);
        });
    }
    if (L.hairStyle == Hair::Quiff) {
        const V3 q = OnSphere(c, R * 0.92, 0.2, 0.85 + tilt, turn);
        g.Ellipsoid(q, 0.55 * R, 0.42 * R, 0.32 * R, L.hair, -0.05 * R);
    }
    if (L.flower) {
        const V3 q = OnSphere(c, R * 1.05, 1.2, 0.8 + tilt, turn);
        const P2 p = g.Project(q);
        g.Add(p.depth - 0.06 * R, [=] {
            home::Flower(cr, p.x, p.y, 0.09 * u, Hex(0xFFD84A), Hex(0xF2A03A));
            home::Flower(cr, p.x + 0.12 * u, p.y - 0.05 * u, 0.07 * u, Hex(0xFFE27A), Hex(0xF2A03A));
        });
    }
    if (L.bowler) {
        const V3 brim = c + V3{0, 0, R * 0.62};
        const P2 b = g.Project(brim);
        const auto [bw, bh] = g.Extent(1.3 * R, 1.3 * R, 0.04 * R);
        const double dome = 0.78 * u;
        // Brim, dome and band are one step, so hair or ears cannot be sorted between them. The
        // large pull forward sets the hat over the head's disc and the hair on the forehead.
        g.Add(hc.depth - 0.3 * R, [=] {
            cairo_save(cr);
            cairo_translate(cr, b.x, b.y);
            cairo_scale(cr, bw, bh);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            Ink(cr, Hex(0x3A2E40), kLine);
            cairo_new_path(cr);
            cairo_arc(cr, b.x, b.y + 0.05 * u, dome, 0, kPi);
            cairo_close_path(cr);
            Ink(cr, Hex(0x4A3C52), kLine);
            cairo_rectangle(cr, b.x - dome, b.y + 0.02 * u, 2 * dome, 0.14 * u);
            SetColour(cr, Hex(0x9A4ACF));
            cairo_fill(cr);
        });
    }
    HeadMarks(g, hc.x, hc.y, pr);
}

// Marks around a head for the portraits and some clips: anger, an idea, song, a tear, a drop of sweat.
void HeadMarks(Rig& g, double hx, double hy, double pr) {
    const Pose& P = g.P;
    cairo_t* cr = g.cr_;
    // This depth is nearer than any body part, so the marks end up on top whatever the order of
    // adding. They are offset on the picture and not on the head's surface, so they keep their
    // side when the figure turns.
    g.Add(-1e9, [=] {
        if (P.anger) {
            for (int k = 0; k < 4; ++k) {
                cairo_save(cr);
                cairo_translate(cr, hx + pr * 0.75, hy + pr * 0.85);
                cairo_rotate(cr, k * kPi / 2);
                cairo_move_to(cr, pr * 0.06, pr * 0.06);
                cairo_curve_to(cr, pr * 0.2, pr * 0.08, pr * 0.12, pr * 0.2, pr * 0.22, pr * 0.24);
                cairo_restore(cr);
                Stroke(cr, Hex(0xE8434C), pr * 0.07);
            }
        }
        if (P.idea) {
            const double x = hx + pr * 0.95, y = hy + pr * 1.25, r = pr * 0.32;
            for (int k = 0; k < 5; ++k) {
                const double a = kPi * (0.1 + 0.2 * k);
                cairo_move_to(cr, x + std::cos(a) * r * 1.4, y + std::sin(a) * r * 1.4);
                cairo_line_to(cr, x + std::cos(a) * r * 1.9, y + std::sin(a) * r * 1.9);
            }
            Stroke(cr, Hex(0xF2B84A), pr * 0.06);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            Ink(cr, Hex(0xFFE66A), pr * 0.05);
            RoundedRect(cr, x - r * 0.45, y - r * 1.5, r * 0.9, r * 0.55, r * 0.15);
            Ink(cr, Hex(0xB8B4B0), pr * 0.04);
        }
        if (P.notes)
            for (int k = 0; k < 2; ++k) {
                const double x = hx + pr * (0.95 + 0.45 * k), y = hy + pr * (0.9 + 0.45 * k);
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_scale(cr, 1.3, 1.0);
                cairo_arc(cr, 0, 0, pr * 0.1, 0, 2 * kPi);
                cairo_restore(cr);
                SetColour(cr, Hex(0x7A4AA8));
                cairo_fill(cr);
                cairo_move_to(cr, x + pr * 0.12, y);
                cairo_line_to(cr, x + pr * 0.12, y + pr * 0.4);
                cairo_line_to(cr, x + pr * 0.26, y + pr * 0.3);
                Stroke(cr, Hex(0x7A4AA8), pr * 0.05);
            }
        if (P.tear || P.sweat) {
            // There is one drop: if both are set, sweat wins and the tear is not drawn.
            const double x = P.sweat ? hx + pr * 0.85 : hx - pr * 0.45,
                         y = P.sweat ? hy + pr * 0.55 : hy - pr * 0.35;
            const double r = pr * 0.16;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y + r * 1.6);
            cairo_curve_to(cr, x - r, y, x - r * 0.8, y - r, x, y - r);
            cairo_curve_to(cr, x + r * 0.8, y - r, x + r, y, x, y + r * 1.6);
            cairo_close_path(cr);
            Ink(cr, Hex(0x9EDCF2), pr * 0.04);
        }
    });
}

// ---- Humans -----------------------------------------------------------------------------------------

void Human(Rig& g) {
    const Look& L = g.L;
    const Pose& P = g.P;
    cairo_t* cr = g.cr_;
    // The whole upper body is built up from this height. A full crouch leaves 65% of the leg
    // length, and the bob moves the hips without moving the ground.
    const double hipZ = L.legLen * (1 - 0.35 * P.crouch) + P.bob;
    const double tw = L.torsoW + L.belly, td = L.torsoD + L.belly * 0.8, th = L.torsoH * P.squash;
    const double lean = std::sin(P.lean);
    // The lean is a shear and not a rotation: a point moves forward by its height above the hips
    // times the sine, and keeps its own height. At a lean of 0.3, a point 0.4 above the hips moves
    // 0.118 forward and the hips stay over the legs.
    auto upper = [&](V3 p) { return V3{p.x, p.y + (p.z - hipZ) * lean, p.z}; };
    const bool gown = L.outfit == Outfit::Gown;

    // Legs and shoes.
    for (int s = -1; s <= 1; s += 2) {
        // The legs are half a cycle apart. At phase 0.25 with a stride of 0.5, the right leg is at
        // +0.5 radians and the left at -0.5.
        const double a = P.stride * std::sin(2 * kPi * P.phase + (s > 0 ? 0 : kPi));
        const V3 hip{s * 0.055, 0, hipZ};
        const double lift = std::max(0.0, std::sin(2 * kPi * P.phase + (s > 0 ? -kPi / 2 : kPi / 2))) *
                            0.035 * (P.stride > 0);
        // Before the lift, a straight leg under the hips puts the foot at 0 when there is no bob,
        // and a swing of 0.5 raises it by 12% of the leg length. The lower bound keeps the foot
        // out of the ground when the bob is negative.
        const V3 foot{s * 0.06, std::sin(a) * L.legLen + P.crouch * 0.05,
                      std::max(0.0, hipZ - std::cos(a) * L.legLen * (1 - 0.35 * P.crouch)) + lift};
        // A gown reaches almost to the ground, so the legs are left out and just the shoes are
        // added. Under the shorter skirt the legs are bare and take the skin colour.
        if (!gown) {
            const bool skirt = L.outfit == Outfit::ApronDress;
            g.Limb(hip, foot + V3{0, 0, 0.03}, L.legW, skirt ? L.skin : L.bottom);
            if (L.outfit == Outfit::Hoodie)
                g.Limb(foot + V3{0, 0, 0.07}, foot + V3{0, 0, 0.03}, L.legW * 1.15, Hex(0xFFFFFF), -0.001);
        }
        g.Ellipsoid(foot + V3{0, 0.025, 0.02}, 0.05, 0.075, 0.032, L.shoes, -0.002);
    }
    // Skirt or gown (a frustum from the waist).
    if (L.outfit == Outfit::ApronDress || gown) {
        const double top = hipZ + 0.03, bottom = gown ? 0.02 : hipZ - L.legLen * 0.55;
        const double rTop = tw * 0.95, rBottom = tw * (gown ? 1.75 : 1.55);
        // The waist follows the lean but the hem does not, so a leaning figure bends the skirt
        // while its hem stays centred over the feet.
        const P2 a = g.Project(upper({0, 0, top})), b = g.Project({0, 0, bottom});
        const auto [e1, d1] = g.Extent(rTop, rTop * 0.8, 0.0);
        const auto [e2, d2] = g.Extent(rBottom, rBottom * 0.8, 0.0);
        const Rgb c = L.bottom;
        // The small positive bias draws the skirt before the torso when the body is upright, so
        // the torso overlaps the waistline.
        g.Add(b.depth + 0.0005, [=] {
            cairo_new_path(cr);
            cairo_move_to(cr, a.x - e1, a.y);
            cairo_line_to(cr, b.x - e2, b.y);
            // With both control points 1.4 half depths down, the curve's lowest point is 0.75 of
            // that, or 1.05 half depths, which gives the hem the round front of the ellipse.
            cairo_curve_to(cr, b.x - e2, b.y - d2 * 1.4, b.x + e2, b.y - d2 * 1.4, b.x + e2, b.y);
            cairo_line_to(cr, a.x + e1, a.y);
            cairo_close_path(cr);
            FlatShape(cr, c, b.y, a.y);
            (void)d1;
        });
    }
    // Torso.
    const V3 chest = upper({0, 0, hipZ + th / 2 + 0.01});
    g.Ellipsoid(chest, tw, td, th / 2 + 0.025, L.top);
    // Outfit details on the front of the torso.
    auto front = [&](double el, double depthBias,
                     std::function<void(double x, double y, double sx, double u)> draw) {
        // Straight on this is 0.85, so details vanish at roughly 83 degrees of turn. Between, they
        // narrow with it: at 60 degrees the width factor is 0.49. The torso's half width on the
        // picture is handed on as the last argument.
        const double facing = g.Facing({0, 1, 0});
        if (facing < 0.1) return;
        const P2 q = g.Project(chest + V3{0, td * 0.9, el * th});
        const double sx = std::clamp(facing * 1.15, 0.3, 1.0);
        const auto [ex, ey] = g.Extent(tw, td, th / 2);
        (void)ey;
        g.Add(q.depth - depthBias, [=] { draw(q.x, q.y, sx, ex); });
    };
    switch (L.outfit) {
        case Outfit::ApronDress:
            front(0.0, 0.03, [=](double x, double y, double sx, double ex) {
                // A bib over the chest and a wide apron over the skirt, tied at the waist.
                const double waist = y - th * 0.45;
                // Bib and apron form one closed outline, narrow at the top, pinched at the waist
                // and flared below, so no ink line separates them. The tie is stroked last, across
                // the pinch.
                cairo_new_path(cr);
                cairo_move_to(cr, x - ex * 0.55 * sx, y + th * 0.35);
                cairo_line_to(cr, x + ex * 0.55 * sx, y + th * 0.35);
                cairo_line_to(cr, x + ex * 0.75 * sx, waist);
                cairo_line_to(cr, x + ex * 1.15 * sx, waist - 0.02);
                cairo_curve_to(cr, x + ex * 1.2 * sx, waist - 0.12, x + ex * 0.9 * sx, waist - 0.17, x,
                               waist - 0.17);
                cairo_curve_to(cr, x - ex * 0.9 * sx, waist - 0.17, x - ex * 1.2 * sx, waist - 0.12,
                               x - ex * 1.15 * sx, waist - 0.02);
                cairo_line_to(cr, x - ex * 0.75 * sx, waist);
                cairo_close_path(cr);
                Ink(cr, Hex(0xFFFBF2), kLine * 0.8);
                RoundedRect(cr, x - ex * 0.35 * sx, waist - 0.1, ex * 0.7 * sx, 0.05, 0.015);
                Ink(cr, L.accent, kLine * 0.5);
                cairo_move_to(cr, x - ex * 1.0 * sx, waist + 0.005);
                cairo_line_to(cr, x + ex * 1.0 * sx, waist + 0.005);
                Stroke(cr, L.accent, 0.022);
            });
            break;
        case Outfit::ShirtTrousers:
            front(0.05, 0.03, [=](double x, double y, double sx, double ex) {
                for (int k = -2; k <= 2; ++k) {
                    cairo_move_to(cr, x + k * 0.045 * sx, y - 0.12);
                    cairo_line_to(cr, x + k * 0.045 * sx, y + 0.1);
                }
                Stroke(cr, L.top2, 0.012, 0.8);
                cairo_new_path(cr);
                cairo_move_to(cr, x - 0.05 * sx, y + 0.12);
                cairo_line_to(cr, x, y + 0.06);
                cairo_line_to(cr, x + 0.05 * sx, y + 0.12);
                Stroke(cr, Hex(0xFFFFFF), 0.02);
                (void)ex;
            });
            break;
        case Outfit::Suit:
            front(0.1, 0.03, [=](double x, double y, double sx, double ex) {
                cairo_new_path(cr);
                cairo_move_to(cr, x - 0.06 * sx, y + 0.1);
                cairo_line_to(cr, x, y - 0.06);
                cairo_line_to(cr, x + 0.06 * sx, y + 0.1);
                cairo_close_path(cr);
                Ink(cr, Hex(0xFFFFFF), kLine * 0.6);
                cairo_new_path(cr);
                cairo_move_to(cr, x - 0.015 * sx, y + 0.08);
                cairo_line_to(cr, x + 0.015 * sx, y + 0.08);
                cairo_line_to(cr, x + 0.02 * sx, y - 0.04);
                cairo_line_to(cr, x, y - 0.07);
                cairo_line_to(cr, x - 0.02 * sx, y - 0.04);
                cairo_close_path(cr);
                Ink(cr, L.accent, kLine * 0.5);
                for (int k = 0; k < 2; ++k) {
                    cairo_arc(cr, x + 0.05 * sx, y - 0.1 - k * 0.05, 0.012, 0, 2 * kPi);
                    SetColour(cr, Hex(0xE8C87A));
                    cairo_fill(cr);
                }
                (void)ex;
            });
            break;
        case Outfit::Hoodie:
            front(-0.25, 0.03, [=](double x, double y, double sx, double ex) {
                RoundedRect(cr, x - ex * 0.55 * sx, y - 0.03, ex * 1.1 * sx, 0.08, 0.03);
                Ink(cr, Darker(L.top, 0.08), kLine * 0.6);
                for (int k = -1; k <= 1; k += 2) {
                    cairo_move_to(cr, x + k * 0.025 * sx, y + 0.2);
                    cairo_line_to(cr, x + k * 0.03 * sx, y + 0.1);
                }
                Stroke(cr, Hex(0xFFFFFF), 0.012);
            });
            break;
        case Outfit::Gown:
            front(0.2, 0.03, [=](double x, double y, double sx, double ex) {
                for (int k = -3; k <= 3; ++k) {
                    cairo_arc(cr, x + k * 0.03 * sx, y + 0.09 - std::abs(k) * 0.012, 0.014, 0, 2 * kPi);
                    SetColour(cr, Hex(0xFFF8F0));
                    cairo_fill_preserve(cr);
                    Stroke(cr, Hex(0xC8B8B0), 0.005);
                }
                (void)ex;
            });
            break;
    }
    if (L.outfit == Outfit::Hoodie) {  // the hood behind the neck
        // Lies behind the body's axis, so depth sorting hides it behind the torso from the front
        // and shows it from the back with no facing test.
        g.Ellipsoid(upper({0, -td * 0.8, hipZ + th + 0.01}), tw * 0.8, td * 0.6, 0.06, Darker(L.top, 0.06),
                    0);
    }
    if (L.scarf) {
        g.Ellipsoid(upper({0, 0, hipZ + th + 0.015}), tw * 0.72, td * 0.85, 0.035, L.accent, -0.003);
        // The hanging end is fixed to the front right of the neck, so from behind it is farther
        // than the torso and gets covered.
        const P2 t = g.Project(upper({tw * 0.35, td * 0.9, hipZ + th - 0.05}));
        g.Add(t.depth - 0.004, [=] {
            RoundedRect(cr, t.x - 0.025, t.y - 0.1, 0.05, 0.12, 0.02);
            Ink(cr, L.accent, kLine * 0.7);
        });
    }

    // Arms and hands.
    const double armLen = th * 0.55 + 0.02, lowerLen = th * 0.5;
    for (int s = -1; s <= 1; s += 2) {
        const V3 shoulder = upper({s * (tw + 0.012), 0, hipZ + th - 0.025});
        V3 elbow, hand;
        const bool left = s < 0;
        // Crossed arms win over hands on hips, and both ignore swing, raise and bend. A crossed
        // hand goes to the opposite side of the chest, in front of the torso. In these two poses
        // the hand's place is given directly, so the forearm's length follows from it.
        if (P.armsCrossed) {
            elbow = shoulder + V3{s * 0.035, td * 0.6, -armLen * 0.9};
            hand = upper({-s * tw * 0.5, td + 0.05, hipZ + th * 0.55});
        } else if (P.handsOnHips) {
            elbow = shoulder + V3{s * 0.11, -0.02, -armLen * 0.6};
            hand = upper({s * (tw + 0.02), 0.02, hipZ + 0.03});
        } else {
            const double sw = left ? P.swingL : P.swingR, raise = left ? P.raiseL : P.raiseR;
            const double bend = left ? P.bendL : P.bendR;
            auto dir = [&](double swing) {
                // A unit direction, so the arm keeps its length at any angle. With both angles 0
                // it points straight down; a swing of 0.5 gives 0.48 forward and 0.88 down; a
                // raise of half a pi points sideways, where the swing has no effect.
                const double dx = s * std::sin(raise), dz = -std::cos(raise);
                return V3{dx, -dz * std::sin(swing), dz * std::cos(swing)};
            };
            elbow = shoulder + dir(sw) * armLen;
            // The bend is added to the swing, so a positive one carries the forearm further
            // forward than the upper arm.
            hand = elbow + dir(sw + bend) * lowerLen;
        }
        const Rgb sleeve = L.outfit == Outfit::Gown ? L.skin : L.top;
        g.Limb(shoulder, elbow, L.armW, sleeve, 0.0);
        g.Limb(elbow, hand, L.armW * 0.9,
               L.outfit == Outfit::ApronDress || L.outfit == Outfit::Gown ? L.skin : sleeve, 0.0);
        g.Ellipsoid(hand, 0.034, 0.034, 0.034, L.skin, -0.001);
        if (P.brush && !left) {
            const P2 h = g.Project(hand);
            // The brush is offset on the picture, up and to the right of the hand, and does not
            // turn with the figure.
            g.Add(h.depth - 0.01, [=] {
                cairo_move_to(cr, h.x, h.y);
                cairo_line_to(cr, h.x + 0.08, h.y + 0.12);
                Stroke(cr, Hex(0xB07A4A), 0.025);
                RoundedRect(cr, h.x + 0.06, h.y + 0.11, 0.06, 0.07, 0.015);
                Ink(cr, Hex(0xFFFFFF), kLine * 0.6);
                cairo_arc(cr, h.x + 0.09, h.y + 0.19, 0.025, 0, 2 * kPi);
                SetColour(cr, Hex(0xE85A6A));
                cairo_fill(cr);
            });
        }
    }
    // The head sits on the shoulders, nodding with the lean.
    const V3 headC =
        upper({0, 0, hipZ + th + 0.03 + L.headR * 0.88}) + V3{0, std::sin(P.headTilt) * L.headR * 0.3, 0};
    // There is no neck. The torso's top is at hipZ + th + 0.035 and the head's centre 0.88 radii
    // above hipZ + th + 0.03, so the two overlap. A change to this position must also be made in
    // HeadOnPicture.
    Head(g, headC);
}

// ---- The dog ----------------------------------------------------------------------------------------

void Fluff(cairo_t* cr, double x, double y, double ex, double ey, Rgb c, int puffs) {
    cairo_new_path(cr);
    for (int i = 0; i < puffs; ++i) {
        const double a = 2 * kPi * i / puffs;
        // Starts each circle as a separate subpath; otherwise cairo would join them with straight
        // lines, which the outline stroke would show.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + ex * 0.86 * std::cos(a), y + ey * 0.86 * std::sin(a), std::min(ex, ey) * 0.32, 0,
                  2 * kPi);
    }
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, ex * 0.9, ey * 0.9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The outline is stroked first at double width and the fill then covers its inner half along
    // with the lines where puffs overlap. What remains is a single scalloped contour, kLine wide.
    SetColour(cr, InkOf(c));
    cairo_set_line_width(cr, kLine * 2);
    cairo_stroke_preserve(cr);
    SetColour(cr, c);
    cairo_fill(cr);
    cairo_arc(cr, x - ex * 0.25, y + ey * 0.3, std::min(ex, ey) * 0.3, 0, 2 * kPi);
    SetColour(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
}

void Dog(Rig& g) {
    const Look& L = g.L;
    const Pose& P = g.P;
    cairo_t* cr = g.cr_;
    const double bodyZ = 0.2 + P.bob - 0.05 * P.crouch;
    // Legs: diagonal pairs swing together.
    for (int fb = -1; fb <= 1; fb += 2)
        for (int s = -1; s <= 1; s += 2) {
            // Front right and back left share one phase, and the other two legs run half a cycle
            // later.
            const double phase = 2 * kPi * P.phase + ((fb * s) > 0 ? 0 : kPi);
            const double a = P.stride * std::sin(phase);
            const V3 top{s * 0.075, fb * 0.12, bodyZ - 0.05};
            // The lift is greatest while the paw passes under its hip on the way forward and zero
            // on the way back. The last factor keeps all paws down when there is no stride,
            // whatever the phase.
            const V3 foot{s * 0.075, fb * 0.12 + std::sin(a) * 0.14,
                          std::max(0.0, std::sin(phase + kPi / 2)) * 0.03 * (P.stride > 0)};
            g.Limb(top, foot + V3{0, 0, 0.02}, 0.065, Hex(0xEDE6DA));
            g.Ellipsoid(foot + V3{0, 0.015, 0.018}, 0.04, 0.05, 0.025, Hex(0xD8CFC2), -0.001);
        }
    // Body.
    {
        const V3 c{0, 0, bodyZ + 0.04};
        const P2 p = g.Project(c);
        const auto [ex, ey] = g.Extent(0.15, 0.22, 0.14 * P.squash);
        g.Add(p.depth, [=] { Fluff(cr, p.x, p.y, ex, ey, L.top, 14); });
    }
    // Tail.
    {
        // The wag moves the tail sideways by at most 0.06; nothing is rotated.
        const V3 t{std::sin(P.tail) * 0.06, -0.23, bodyZ + 0.12};
        const P2 p = g.Project(t);
        const auto [ex, ey] = g.Extent(0.06, 0.06, 0.06);
        g.Add(p.depth, [=] { Fluff(cr, p.x, p.y, ex, ey, L.top, 7); });
    }
    // Head.
    const double lift = -P.headTilt;  // positive raises the muzzle (howling)
    // The lift raises the head a little, while muzzle, nose and forelock below add it to their
    // elevation with factors 0.6, 0.7 and 0.4. The nose therefore travels furthest when the dog
    // looks up.
    const V3 hc{0, 0.2, bodyZ + 0.14 + 0.05 * lift};
    const double R = L.headR;
    {
        const P2 p = g.Project(hc);
        const auto [ex, ey] = g.Extent(R, R, R);
        g.Add(p.depth, [=] { Fluff(cr, p.x, p.y, ex, ey, L.top, 11); });
    }
    // Ears.
    for (int s = -1; s <= 1; s += 2) {
        const V3 e = OnSphere(hc, R * 0.95, s * 1.45, 0.25, P.headTurn);
        const P2 p = g.Project(e);
        g.Add(p.depth - 0.002, [=] {
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y - 0.03);
            cairo_rotate(cr, s * 0.25);
            cairo_scale(cr, 0.04, 0.075);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            Ink(cr, L.hair, kLine);
        });
    }
    // Muzzle, nose, mouth and the forelock over the eyes.
    const V3 muzzle = OnSphere(hc, R * 0.85, 0, -0.25 + 0.6 * lift, P.headTurn);
    // Measured once at the muzzle and shared by the tests below. Level and straight on it is about
    // 0.70; in exact profile it is about -0.12.
    const double facing = g.Facing(SphereNormal(0, -0.25 + 0.6 * lift, P.headTurn));
    g.Ellipsoid(muzzle, 0.065, 0.06, 0.05, Hex(0xFFFBF4), -0.004);
    const V3 nose = OnSphere(hc, R * 1.22, 0, -0.12 + 0.7 * lift, P.headTurn);
    const P2 np = g.Project(nose);
    // The nose stands out from the head, so it is kept in profile, where the value is -0.12. The
    // mouth needs a value above 0 and the eyes above 0.1, so both are gone by then.
    if (facing > -0.3)
        g.Add(np.depth - 0.006, [=] {
            cairo_save(cr);
            cairo_translate(cr, np.x, np.y);
            cairo_scale(cr, 0.028, 0.022);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColour(cr, Hex(0x2A2222));
            cairo_fill(cr);
            if (P.mouth > 0.1 && facing > 0) {
                cairo_save(cr);
                cairo_translate(cr, np.x, np.y - 0.045);
                cairo_scale(cr, 0.03, 0.028 * P.mouth);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                SetColour(cr, Hex(0x8E2A2A));
                cairo_fill(cr);
                cairo_arc(cr, np.x, np.y - 0.055 - 0.01 * P.mouth, 0.014, 0, 2 * kPi);
                SetColour(cr, Hex(0xF07A80));
                cairo_fill(cr);
            }
        });
    const V3 forelock = OnSphere(hc, R * 0.9, 0, 0.35 + 0.4 * lift, P.headTurn);
    const P2 fp = g.Project(forelock);
    g.Add(fp.depth - 0.005, [=] {
        for (int k = -2; k <= 2; ++k) {
            cairo_arc(cr, fp.x + k * 0.028, fp.y - std::abs(k) * 0.008, 0.035, 0, 2 * kPi);
            cairo_close_path(cr);
        }
        SetColour(cr, Lighter(L.top, 0.3));
        cairo_fill(cr);
        // The eyes belong to the same step as the forelock and come after it, so they lie on top
        // of the fringe. They move closer together as the head turns away.
        if (facing > 0.1)
            for (int s = -1; s <= 1; s += 2) {
                const double ex = fp.x + s * 0.035 * std::clamp(facing, 0.3, 1.0), ey = fp.y - 0.028;
                if (P.happyEyes) {
                    cairo_arc(cr, ex, ey - 0.008, 0.014, 0.3, kPi - 0.3);
                    Stroke(cr, Hex(0x2A2222), 0.008);
                } else if (P.eyes > 0.5) {
                    cairo_arc(cr, ex, ey, P.wideEyes ? 0.016 : 0.012, 0, 2 * kPi);
                    SetColour(cr, Hex(0x2A2222));
                    cairo_fill(cr);
                } else {
                    cairo_move_to(cr, ex - 0.012, ey);
                    cairo_line_to(cr, ex + 0.012, ey);
                    Stroke(cr, Hex(0x2A2222), 0.007);
                }
                if (std::abs(P.brows) > 0.4) {  // brows show through the fringe when it matters
                    // Here s is a side of the picture, while in Head it is the character's own
                    // side. That is why the slope has the opposite sign although the brows mean
                    // the same.
                    cairo_move_to(cr, ex - 0.018, ey + 0.02 - s * P.brows * 0.008);
                    cairo_line_to(cr, ex + 0.018, ey + 0.02 + s * P.brows * 0.008);
                    Stroke(cr, Hex(0x6A645E), 0.008);
                }
            }
    });
    if (P.teeth && facing > 0) {  // a growl: bared teeth under the nose
        const P2 m = g.Project(OnSphere(hc, R * 1.15, 0, -0.45 + 0.6 * lift, P.headTurn));
        g.Add(m.depth - 0.01, [=] {
            RoundedRect(cr, m.x - 0.04, m.y - 0.012, 0.08, 0.024, 0.008);
            SetColour(cr, {1, 1, 1});
            cairo_fill_preserve(cr);
            Stroke(cr, Hex(0x5A1818), 0.006);
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, m.x + k * 0.02, m.y - 0.012);
                cairo_line_to(cr, m.x + k * 0.02, m.y + 0.012);
            }
            Stroke(cr, Hex(0xC8B8B0), 0.004);
        });
    }
    const P2 hp = g.Project(hc);
    // The marks are sized from the head's radius on the picture, just as for a human head.
    HeadMarks(g, hp.x, hp.y, R * L.height);
    // A collar.
    g.Ellipsoid(hc + V3{0, -0.06, -0.1}, 0.085, 0.07, 0.02, L.accent, -0.003);
}

}  // namespace

std::pair<double, double> HeadOnPicture(const Look& look, const Pose& pose, double degrees) {
    // No drawing context is needed, as Project uses just the look, the pose and the angle. Nothing
    // is queued or drawn on this rig.
    Rig g(nullptr, look, pose, degrees);
    if (look.dog) {
        // Repeats the head's centre from Dog with its numbers filled in, so the two must be
        // changed together.
        const P2 p = g.Project({0, 0.2, 0.2 + pose.bob - 0.05 * pose.crouch + 0.14 - 0.05 * pose.headTilt});
        return {p.x, p.y};
    }
    // The same sums as in Human: the lean shifts the head by its height above the hips, and the
    // tilt moves it forward by up to 0.3 radii.
    const double hipZ = look.legLen * (1 - 0.35 * pose.crouch) + pose.bob, th = look.torsoH * pose.squash;
    const double z = hipZ + th + 0.03 + look.headR * 0.88;
    const P2 p =
        g.Project({0, (z - hipZ) * std::sin(pose.lean) + std::sin(pose.headTilt) * look.headR * 0.3, z});
    return {p.x, p.y};
}

// The context must have y pointing up and its origin on the ground under the figure, since all
// positions are worked out from there.
void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose, double degrees) {
    Rig g(cr, look, pose, degrees);
    if (look.dog)
        Dog(g);
    else
        Human(g);
    // The calls above have just filled the queue; the figure appears here. The stars that follow
    // are painted directly, so they lie over it.
    g.Draw();
    const double top = (look.dog ? 0.45 : 0.95) * look.height + pose.jump;
    if (pose.sparkle)
        for (int i = 0; i < 5; ++i) {
            // Five angles from 27 to 153 degrees in steps of 31.5, so the stars form an even arch
            // with the middle one above the figure's axis.
            const double a = kPi * (0.15 + 0.7 * i / 4);
            Star(cr, std::cos(a) * 0.32, top * 0.7 + std::sin(a) * 0.28, 0.045, 0.018, 4, 0);
            SetColour(cr, Hex(0xFFD84A));
            cairo_fill_preserve(cr);
            Stroke(cr, Hex(0xE8A030), 0.008);
        }
}

}  // namespace art::chars
