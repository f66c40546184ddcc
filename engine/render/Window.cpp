/*
 * Owns the SDL window or offscreen surface together with the renderer that draws to it. The
 * constructor tries a real window unless the configuration is headless, and falls back to a
 * software renderer on a surface. The renderer in use is published through render_detail, and
 * SyncSize passes the resulting size to Screen. In headless mode, resizes requested through Screen
 * come back by way of a handler that rebuilds the surface.
 */
#include "engine/render/Window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRender.h"

namespace engine {

namespace {
void LogRenderer(SDL_Renderer* renderer, const char* where) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return;
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    Log::Info("renderer: {} ({}, {})", info.name ? info.name : "?", accelerated ? "accelerated" : "software", where);
}
}  // namespace

// Holds the raw SDL handles. A windowed instance has a window and no surface; a headless one has
// no window.
struct Window::Impl {
    bool headless = true;
    bool videoInitialised = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // the offscreen frame

    bool MakeOffscreen(int w, int h) {
        // The software renderer draws into the surface's pixels, so it must go before the surface
        // is freed.
        DestroyRenderer();
        if (surface) SDL_FreeSurface(surface);
        surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) {
            Log::Error("cannot make the offscreen frame: {}", SDL_GetError());
            return false;
        }
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            Log::Error("cannot make the software renderer: {}", SDL_GetError());
            return false;
        }
        render_detail::SetRenderer(renderer);
        LogRenderer(renderer, "offscreen");
        return true;
    }

    void DestroyRenderer() {
        if (renderer) {
            // The published pointer is cleared only if it is this renderer, so another window's
            // renderer stays current.
            if (render_detail::CurrentRenderer() == renderer) render_detail::SetRenderer(nullptr);
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }

    // Returns false when any step fails, with window and renderer null, so the caller can go
    // offscreen.
    bool MakeWindow(const RenderConfig& config) {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                Log::Warning("no display for a window ({}); drawing offscreen", SDL_GetError());
                return false;
            }
            // Remembers that this instance started the video subsystem, so the destructor doesn't
            // shut it down for someone else.
            videoInitialised = true;
        }
        // SDL reads this hint when a renderer is created, so it has to be set before that.
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                  config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Warning("cannot open a window ({}); drawing offscreen", SDL_GetError());
            return false;
        }
        // The machine's graphics hardware where it has some; SDL's software renderer otherwise.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) {
            Log::Info("no accelerated renderer ({}); using the software renderer", SDL_GetError());
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer) {
            Log::Warning("cannot make a renderer for the window ({}); drawing offscreen", SDL_GetError());
            SDL_DestroyWindow(window);
            window = nullptr;
            return false;
        }
        float ddpi = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            Screen::SetDpi(ddpi);
        render_detail::SetRenderer(renderer);
        LogRenderer(renderer, "window");
        return true;
    }
};

namespace {
// The headless window built last receives Screen's resizes. The handler is a plain function
// pointer and can't carry the instance itself.
Window* gOffscreenOwner = nullptr;
void OnScreenResize(int w, int h) {
    if (gOffscreenOwner) gOffscreenOwner->ResizeOffscreen(w, h);
}
}  // namespace

Window::Window(const RenderConfig& config) : impl_(std::make_unique<Impl>()) {
    // A static initialiser runs once per process, so further windows don't start the libraries
    // again.
    static bool libsReady = [] {
        IMG_Init(IMG_INIT_PNG);
        if (TTF_Init() != 0) Log::Error("cannot start the font library: {}", TTF_GetError());
        return true;
    }();
    (void)libsReady;
    // The short circuit means a headless configuration never touches the display.
    impl_->headless = config.headless || !impl_->MakeWindow(config);
    if (impl_->headless) {
        impl_->MakeOffscreen(config.width, config.height);
        Screen::SetDpi(96.f);
        gOffscreenOwner = this;
        Screen::SetResizeHandler(&OnScreenResize);
    }
    SyncSize();
}

// The handler is detached first so that no resize reaches a dying object. Then the renderer goes
// before the surface or window it draws to, and the video subsystem last.
Window::~Window() {
    if (gOffscreenOwner == this) {
        gOffscreenOwner = nullptr;
        Screen::SetResizeHandler(nullptr);
    }
    impl_->DestroyRenderer();
    if (impl_->surface) SDL_FreeSurface(impl_->surface);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// False when neither the window nor the offscreen path produced a renderer.
bool Window::ok() const { return impl_->renderer != nullptr; }
bool Window::headless() const { return impl_->headless; }
int Window::pixelWidth() const { return impl_->surface && impl_->headless ? impl_->surface->w : Screen::width(); }
int Window::pixelHeight() const { return impl_->surface && impl_->headless ? impl_->surface->h : Screen::height(); }
uint32_t Window::windowId() const { return impl_->window ? SDL_GetWindowID(impl_->window) : 0; }

void Window::SyncSize() {
    if (impl_->headless) {
        if (impl_->surface) {
            // Keeps Screen in step without calling back into the resize handler.
            auto handlerOwner = gOffscreenOwner;
            gOffscreenOwner = nullptr;
            Screen::SetWindowSize(impl_->surface->w, impl_->surface->h);
            gOffscreenOwner = handlerOwner;
        }
        return;
    }
    // On high-density displays the two sizes differ: an 800x600 window at double density has a
    // 1600x1200 output. Screen receives both.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    SDL_GetRendererOutputSize(impl_->renderer, &pw, &ph);
    Screen::SetWindowSize(ww, wh, pw, ph);
}

void Window::ResizeOffscreen(int width, int height) {
    if (!impl_->headless) return;
    // Rebuilding destroys the renderer, and SDL destroys its textures with it, so an unchanged
    // size returns early.
    if (impl_->surface && impl_->surface->w == width && impl_->surface->h == height) return;
    impl_->MakeOffscreen(width, height);
}

void Window::Present() {
    // An offscreen frame has no display to be shown on, so this does nothing in headless mode.
    if (!impl_->headless && impl_->renderer) SDL_RenderPresent(impl_->renderer);
}

}  // namespace engine
