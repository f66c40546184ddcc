#pragma once
// Geometry of the marble engine: the arc-length sampler of one quadratic curve and a few line helpers.
// The sampler keeps the curve being sampled in static working state, so it prepares and samples one
// curve at a time, on the main thread.

#include <array>
#include <vector>

#include "engine/core/Math.h"

class WMaths {
public:
    // One path sample: world x, world y, heading in degrees (counter-clockwise from +x, -180 to 180).
    using Sample = std::array<float, 3>;

    // Prepares the curve P0, P1, P2 and returns how many steps of about `speed` fit it.
    static float GetSteps(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, float speed);
    // Sample nIndex of the prepared curve (x, y, heading), or empty when nIndex is outside 0 .. step.
    static std::vector<float> getAnchorPoint(float nIndex);
    // Samples 1 .. step of the prepared curve, appended to out; the same points as getAnchorPoint.
    static void AppendSamples(std::vector<Sample>& out);

    static double Length(double t);
    static double speed(double t);
    // Newton's method from t for the parameter where the arc length is l.
    static double InvertLength(double t, double l);

    static float GetRadiusOfBall() { return 0.32f; }
    static float GetDubleRadiusOfBall() { return 0.64f; }

    static float GetAngleBetweenThreeDots(engine::Vector2 sourceStart, engine::Vector2 sourceEnd,
                                          engine::Vector2 targetDot);
    // The meeting point of the two segments, or the zero point when they do not meet.
    static engine::Vector2 get_line_intersection(engine::Vector2 line1Start, engine::Vector2 line1End,
                                                 engine::Vector2 line2Start, engine::Vector2 line2End);
    static bool LineSegmentIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                        engine::Vector2 p4);
    static engine::Vector2 Bezier(float t, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);

    // Working state of the prepared curve.
    static inline engine::Vector2 p0, p1, p2;
    static inline double ax = 0, ay = 0, bx = 0, by = 0;
    static inline double A = 0, B = 0, C = 0;
    static inline double total_length = 0;
    static inline float step = 0;

private:
    // How the prepared curve's length is computed. The closed form divides by A and takes logarithms
    // that vanish on degenerate curves: a control point halfway between the ends (A = 0) is a straight
    // line sampled as one, and a curve whose closed form is not finite (a control point on an end, or
    // folding back on itself) is integrated numerically.
    enum class Form { Closed, Straight, Numeric };
    static inline Form form_ = Form::Closed;
    static double ClosedLength(double t);
    static double NumericLength(double t);
    static Sample PointAt(double t);
};
