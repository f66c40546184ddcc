#pragma once
// Internal to engine/render: the SDL side of textures and the current renderer. Not a public header.

#include <SDL.h>

#include <string>

#include "engine/render/Graphics.h"

namespace engine {

struct Texture::Data {
    Data();
    SDL_Surface* surface = nullptr;  // RGBA32, owned
    SDL_Texture* gpu = nullptr;
    int gpuGeneration = -1;  // renderer generation the GPU copy belongs to
    std::string path;
    bool linear = true;
    bool dirty = false;  // pixels changed since the GPU copy was made
    // Every pixel fully opaque: drawn without blending, which gives the same picture for less work.
    bool opaque = false;
    // Never reused, so copies made from these pixels (prepared frames) can't be mistaken for another's.
    uint64_t uid = 0;
    // Counts pixel changes, so anything derived from the pixels knows when to remake itself.
    uint32_t version = 0;
    std::shared_ptr<Data> silhouette;
    // Pixels were written into the surface.
    void MarkChanged() {
        dirty = true;
        opaque = false;
        ++version;
    }
    ~Data();
};

namespace render_detail {

// The renderer frames are drawn with; null when none. The generation changes with every new renderer,
// so GPU copies made for an old one are never used (SDL destroyed them with it).
void SetRenderer(SDL_Renderer* renderer);
SDL_Renderer* CurrentRenderer();
int RendererGeneration();

SDL_Texture* GpuTexture(Texture::Data& data);
// Wraps a surface (taken over) as a texture.
Texture FromSurface(SDL_Surface* surface, const std::string& path);

// Starts a frame: resets the transform and clip stacks and the draw-call counter.
void BeginFrame(int pixelWidth, int pixelHeight);
// The frame read back before it was presented (window mode), so captures work after presenting.
void StoreLastFrame(PixelImage image);
void ClearLastFrame();
PixelImage ReadRendererPixels();

SDL_BlendMode ToSdl(BlendMode blend);
SDL_Color ToSdl(Color c);

// True when the current renderer is SDL's software renderer (headless, or a window without a GPU).
bool SoftwareRenderer();

// A picture kept between frames in a texture the size of the output, for drawing that does not change
// (a level's track and background). Layers are numbered by their owner; all go with the renderer.
// Begin makes the layer's texture the drawing target (false when the renderer can't draw into
// textures); End returns to the output; Draw copies the part of the layer inside the current clip onto
// the output without blending.
bool BeginCachedLayer(int layer);
void EndCachedLayer();
void DrawCachedLayer(int layer);
void ReleaseCachedLayer(int layer);

}  // namespace render_detail
}  // namespace engine
