/*
 * Holds the window and drawable sizes in one shared state and derives the viewport, the safe area
 * and the window-to-screen mapping from them on each call. The state starts at the design size, so
 * the queries give usable values before SetWindowSize is first called.
 */
#include "engine/render/Screen.h"

#include <cmath>

namespace engine {
namespace {
struct ScreenState {
    int windowWidth = Screen::kDesignWidth;
    int windowHeight = Screen::kDesignHeight;
    int pixelWidth = Screen::kDesignWidth;
    int pixelHeight = Screen::kDesignHeight;
    float dpi = 96.f;
    void (*onResize)(int, int) = nullptr;
};
ScreenState& St() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() { return St().pixelWidth; }
int Screen::height() { return St().pixelHeight; }
float Screen::dpi() { return St().dpi; }
Rect Screen::designViewport() { return FitDesignFrame(width(), height()); }
Rect Screen::safeArea() { return {0, 0, static_cast<float>(width()), static_cast<float>(height())}; }

void Screen::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    ScreenState& s = St();
    // Sizes are kept at 1 or more, as windowScale() divides by the window size.
    s.windowWidth = std::max(1, windowWidth);
    s.windowHeight = std::max(1, windowHeight);
    pixelWidth = std::max(1, pixelWidth);
    pixelHeight = std::max(1, pixelHeight);
    bool changed = pixelWidth != s.pixelWidth || pixelHeight != s.pixelHeight;
    s.pixelWidth = pixelWidth;
    s.pixelHeight = pixelHeight;
    // Called after the new size is stored, so a handler that asks for width() or height() gets the
    // new values. A change in points alone doesn't call it.
    if (changed && s.onResize) s.onResize(pixelWidth, pixelHeight);
}

void Screen::SetDpi(float dpi) { St().dpi = dpi > 0 ? dpi : 96.f; }

Vector2 Screen::windowScale() {
    const ScreenState& s = St();
    return {static_cast<float>(s.pixelWidth) / s.windowWidth, static_cast<float>(s.pixelHeight) / s.windowHeight};
}

// Scales first, then flips y within the pixel height: with 768 points shown as 1536 pixels, y = 50
// becomes 1536 - 100 = 1436.
Vector2 Screen::WindowToScreen(Vector2 p) {
    Vector2 k = windowScale();
    return {p.x * k.x, static_cast<float>(St().pixelHeight) - p.y * k.y};
}

Rect Screen::FitDesignFrame(int w, int h) {
    if (w <= 0 || h <= 0) return {};
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    // The tighter axis decides: 2000 x 768 gives a scale of 1 and a frame at x = (2000 - 1366) / 2
    // = 317.
    const float scale = std::min(W / kDesignWidth, H / kDesignHeight);
    // Whole pixels, so that the frame's edges don't blur and bars are even.
    const float fw = std::round(kDesignWidth * scale), fh = std::round(kDesignHeight * scale);
    return {std::floor((W - fw) / 2), std::floor((H - fh) / 2), fw, fh};
}

void Screen::SetResizeHandler(void (*handler)(int, int)) { St().onResize = handler; }

}  // namespace engine
