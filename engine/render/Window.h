#pragma once
// The drawing surface: an SDL2 window with an accelerated renderer (resizable, high-DPI aware, no vsync:
// the engine loop caps the frame rate), or an offscreen frame drawn by SDL's software renderer when
// running headless.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct RenderConfig;

class Window {
public:
    // Falls back to the offscreen frame (logged) when no window can be opened.
    explicit Window(const RenderConfig& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const;
    bool headless() const;
    // The drawable size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // Follows the window's current size (window mode) or resizes the offscreen frame (headless).
    void SyncSize();
    void ResizeOffscreen(int width, int height);
    void Present();
    // SDL's id of the window, for matching window events; 0 when headless.
    uint32_t windowId() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
