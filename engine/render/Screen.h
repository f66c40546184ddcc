#pragma once
// The screen in pixels. Screen space is the one the game's cameras and pointer positions use: pixels of
// the drawable area, origin at the bottom-left corner, y up. The 1366 x 768 design frame is fitted into
// the window with letterbox bars; cameras draw inside that viewport.

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static constexpr int kDesignWidth = 1366;
    static constexpr int kDesignHeight = 768;

    // Drawable size in pixels (on high-DPI displays larger than the window size in points).
    static int width();
    static int height();
    // Dots per inch of the display (96 when the platform can't tell).
    static float dpi();
    // The design frame fitted into the drawable area, in screen space.
    static Rect designViewport();
    // The part of the screen that no notch or rounded corner covers, in screen space (the whole screen
    // on desktops).
    static Rect safeArea();

    // Called by the platform layer when the window changes size: the window's size in points and its
    // drawable size in pixels (the same on displays without scaling). The headless frame is resized too.
    static void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    static void SetWindowSize(int width, int height) { SetWindowSize(width, height, width, height); }
    static void SetDpi(float dpi);
    // Converts a point in window coordinates (points, origin top-left, y down: what SDL's mouse and
    // touch events give; touch events give 0..1 and are scaled by the caller) to screen space.
    static Vector2 WindowToScreen(Vector2 windowPoint);
    static Vector2 windowScale();  // pixels per point

    // Seconds without input before a phone's screen dims (-1 never, -2 the system's own setting). A
    // desktop window follows the system's screen saver whatever it holds.
    static inline int sleepTimeout = -2;

    // The largest rectangle of the design frame's aspect that fits width x height, centred.
    static Rect FitDesignFrame(int width, int height);

    // Raised inside SetWindowSize when the pixel size changes (the renderer resizes its frame).
    static void SetResizeHandler(void (*handler)(int pixelWidth, int pixelHeight));
};

}  // namespace engine
