#pragma once
// Internal to engine/render: the SDL side of textures and the current renderer. Not a public header.

#include <SDL.h>

#include <string>

#include "engine/render/Graphics.h"

namespace engine {

struct Texture::Data {
    SDL_Surface* surface = nullptr;  // RGBA32, owned
    SDL_Texture* gpu = nullptr;
    int gpuGeneration = -1;  // renderer generation the GPU copy belongs to
    std::string path;
    bool linear = true;
    bool dirty = false;  // pixels changed since the GPU copy was made
    std::shared_ptr<Data> silhouette;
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

}  // namespace render_detail
}  // namespace engine
