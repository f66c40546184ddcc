/*
 * Measures a quadratic curve and places points on it at equal distances along its length, and
 * answers a few questions about angles and segments. GetSteps must come first: it stores the
 * control points, derives the speed polynomial A, B, C, picks the length formula and fixes the
 * step count. getAnchorPoint and AppendSamples then turn a distance into a curve parameter through
 * InvertLength and into a point through PointAt. The next GetSteps call overwrites all of that
 * state, so a curve's samples must be taken before another is prepared. The angle, segment and
 * Bezier helpers don't touch it.
 */
#include "chain/WMaths.h"

#include <cmath>

namespace {
constexpr double kPi = 3.1415927;
constexpr double kStraightRatio = 1e-10;
constexpr double kMaxCurveSteps = 1e8;
}  // namespace

// Length of the curve's derivative at t, whose square is A*t*t + B*t + C. Rounding can push that
// slightly below zero near a stop, where the root would give NaN, so it is held at 0.
double WMaths::speed(double t) {
    double q = A * t * t + B * t + C;
    return q > 0 ? std::sqrt(q) : 0.0;
}

// The exact integral of speed from 0 to t, with sc being the speed at 0. It divides by A, and the
// logarithm's terms can reach zero, so the result may be infinite or NaN; GetSteps probes for that
// before choosing this form.
double WMaths::ClosedLength(double t) {
    double s = speed(t);
    double sa = std::sqrt(A);
    double sc = std::sqrt(C);
    double log = std::log((B + 2 * sa * sc) / (2 * A * t + B + 2 * sa * s));
    return (2 * sa * (2 * A * t * s + B * (s - sc)) + (B * B - 4 * A * C) * log) / (8 * A * sa);
}

double WMaths::NumericLength(double t) {
    // Composite 5-point Gauss-Legendre over 32 pieces: exact enough for a smooth speed, and kinks (a
    // curve that turns back) only cost a few millionths.
    static constexpr double x[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                    0.9061798459386640};
    static constexpr double w[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                    0.4786286704993665, 0.2369268850561891};
    constexpr int pieces = 32;
    double h = t / pieces;
    double sum = 0;
    for (int i = 0; i < pieces; ++i) {
        double mid = (i + 0.5) * h;
        for (int k = 0; k < 5; ++k) sum += w[k] * speed(mid + 0.5 * h * x[k]);
    }
    // The weights add up to 2 because the nodes span -1 to 1, hence the half width. A constant
    // speed of 3 up to t = 1 sums to 32 * 2 * 3 = 192, and 192 * 0.5 / 32 gives 3 again.
    return sum * 0.5 * h;
}

double WMaths::Length(double t) {
    switch (form_) {
        case Form::Straight: return std::sqrt(C) * t;
        case Form::Numeric: return NumericLength(t);
        case Form::Closed: break;
    }
    return ClosedLength(t);
}

float WMaths::GetSteps(engine::Vector2 p0_, engine::Vector2 p1_, engine::Vector2 p2_, float speed_) {
    p0 = p0_;
    p1 = p1_;
    p2 = p2_;
    ax = double(p0.x) - 2.0 * p1.x + p2.x;
    ay = double(p0.y) - 2.0 * p1.y + p2.y;
    bx = 2.0 * p1.x - 2.0 * p0.x;
    by = 2.0 * p1.y - 2.0 * p0.y;
    A = 4 * (ax * ax + ay * ay);
    B = 4 * (ax * bx + ay * by);
    C = bx * bx + by * by;

    // A is compared with C rather than with a fixed limit, so the choice doesn't depend on the
    // curve's size. Points (0,0), (1,0), (2,0) give A = 0 and C = 4, so the length is simply 2 *
    // t.
    if (A <= kStraightRatio * C || A == 0) {
        form_ = Form::Straight;
    } else {
        form_ = Form::Closed;
        for (double t : {0.25, 0.5, 1.0})
            if (!std::isfinite(ClosedLength(t))) form_ = Form::Numeric;
    }
    // Length switches on form_, so the form must be settled before this call.
    total_length = Length(1.0);

    // Rounds to the nearest whole count, with an exact half going down. Length 2 at speed 0.75
    // gives q = 2 and a remainder of 0.5, above 0.375, so 3 steps of about 0.667. A zero speed
    // gives no finite count and ends as 0 steps.
    double q = std::floor(total_length / speed_);
    double remainder = total_length - q * speed_;
    double steps = q + (remainder > speed_ / 2.0 ? 1 : 0);
    // A curve too long to count in whole steps (or of no finite length) gets none rather than a count
    // that overflows the sampler's integers; the level loader refuses such paths before they get here.
    step = std::isfinite(steps) && steps <= kMaxCurveSteps ? static_cast<float>(steps) : 0.f;
    return step;
}

// Stops when t moves by less than a millionth, or after 22 updates. The result isn't clamped and
// may lie a hair outside 0 to 1.
double WMaths::InvertLength(double t, double l) {
    for (int update = 1; update <= 22; ++update) {
        double s = speed(t);
        // A curve that stops for an instant (it turns back) has no slope there: step past the stop.
        double next = s > 1e-12 ? t - (Length(t) - l) / s : t + 1e-6;
        if (update == 22) return next;
        if (std::fabs(t - next) < 0.000001) return next;
        t = next;
    }
    return t;
}

// Blends the control points twice; the line between the two inner points is the tangent, which
// supplies the heading.
WMaths::Sample WMaths::PointAt(double t) {
    double q0x = (1 - t) * p0.x + t * p1.x;
    double q0y = (1 - t) * p0.y + t * p1.y;
    double q1x = (1 - t) * p1.x + t * p2.x;
    double q1y = (1 - t) * p1.y + t * p2.y;
    double x = (1 - t) * q0x + t * q1x;
    double y = (1 - t) * q0y + t * q1y;
    double heading = std::atan2(q1y - q0y, q1x - q0x) * 180.0 / kPi;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(heading)};
}

std::vector<float> WMaths::getAnchorPoint(float nIndex) {
    if (nIndex < 0 || nIndex > step || step <= 0) return {};
    // With step = 4, index 1 asks for the point a quarter of the way along the length. On a
    // straight form distance and parameter agree, so no search is needed.
    double u = nIndex / double(step);
    double t = form_ == Form::Straight ? u : InvertLength(u, u * total_length);
    auto s = PointAt(t);
    return {s[0], s[1], s[2]};
}

void WMaths::AppendSamples(std::vector<Sample>& out) {
    // Written as a negated test so that a NaN step is refused too.
    if (!(step > 0 && step <= kMaxCurveSteps)) return;
    int n = static_cast<int>(step);
    out.reserve(out.size() + n);
    double t = 0;
    // Starts at 1, so curves sampled end to end don't repeat the point they share.
    for (int i = 1; i <= n; ++i) {
        double u = double(i) / n;
        if (form_ == Form::Straight) {
            t = u;
        } else {
            // Start Newton from the previous sample moved on by one step: the same root as starting from
            // u, reached in one or two updates instead of several.
            double s = speed(t);
            double start = s > 1e-12 ? t + total_length / n / s : u;
            // Near a stop the small speed can throw the guess far off the curve; u is then the
            // better start.
            if (!(start > 0 && start < 1.5)) start = u;
            t = InvertLength(start, u * total_length);
        }
        out.push_back(PointAt(t));
    }
}

// Signed turn at sourceStart from sourceEnd to targetDot, positive clockwise. Start (0,0), end
// (1,0), target (0,1): from is 180, to is -90, the difference -270 wraps to 90 and the result is
// -90.
float WMaths::GetAngleBetweenThreeDots(engine::Vector2 sourceStart, engine::Vector2 sourceEnd,
                                       engine::Vector2 targetDot) {
    float from = std::atan2(sourceStart.y - sourceEnd.y, sourceStart.x - sourceEnd.x) * engine::Mathf::Rad2Deg;
    float to = std::atan2(sourceStart.y - targetDot.y, sourceStart.x - targetDot.x) * engine::Mathf::Rad2Deg;
    float d = to - from;
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return -d;
}

engine::Vector2 WMaths::get_line_intersection(engine::Vector2 a0, engine::Vector2 a1, engine::Vector2 b0,
                                              engine::Vector2 b1) {
    engine::Vector2 r = a1 - a0, q = b1 - b0;
    float denom = r.x * q.y - r.y * q.x;
    // Parallel segments end here even when they overlap. A real crossing at the origin looks the
    // same as no crossing; LineSegmentIntersection tells them apart.
    if (denom == 0) return {};
    engine::Vector2 d = b0 - a0;
    float s = (d.x * q.y - d.y * q.x) / denom;
    float u = (d.x * r.y - d.y * r.x) / denom;
    if (s < 0 || s > 1 || u < 0 || u > 1) return {};
    return a0 + r * s;
}

bool WMaths::LineSegmentIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                     engine::Vector2 p4) {
    engine::Vector2 r = p2 - p1, q = p4 - p3;
    float denom = r.x * q.y - r.y * q.x;
    if (denom == 0) return false;
    engine::Vector2 d = p3 - p1;
    float s = (d.x * q.y - d.y * q.x) / denom;
    float u = (d.x * r.y - d.y * r.x) / denom;
    // Touching at an end point counts as crossing.
    return s >= 0 && s <= 1 && u >= 0 && u <= 1;
}

// t is held to 0 to 1 and is the raw curve parameter, so equal steps of t are not equal distances.
engine::Vector2 WMaths::Bezier(float t, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    t = engine::Mathf::Clamp01(t);
    return engine::Vector2::Lerp(engine::Vector2::Lerp(a, b, t), engine::Vector2::Lerp(b, c, t), t);
}
