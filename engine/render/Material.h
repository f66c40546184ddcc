#pragma once
// A material: a named built-in effect with float, int, colour and texture parameters, interpreted by our
// drawing code. Effects:
//   "Sprites/Default"  alpha blending; "_Color" tints; "_Add" 0..1 brightens it towards white.
//   "Additive"         additive blending (also "Particles/Additive").
//   "Multiply"         multiplies what is below.
//   "Bloom"            glow: drawn with additive blending, "_Intensity" (default 1) scales it; SDL2 has
//                      no blur pass, so there is no spread beyond the sprite's own pixels.
//   "Dissolve"         "_cutout" 0..1 fades the picture out with alpha instead of eating it away pixel by
//                      pixel (no per-pixel threshold test in SDL2's renderer); 1 hides it.
//   "Ball"             a rolling marble: the picture is "_MainTex" (else the look registered for
//                      "_BallID", else the sprite); with "_Frames" > 1 it is a strip of that many roll
//                      frames and the main texture offset's x (wrapping 0..1) picks the frame; "_Add"
//                      0..1 brightens it towards white (inside its own outline); "_Overlay" (shading and gloss) is drawn on top
//                      without the object's rotation.
// Unknown parameters are kept (the game sets some that only matter to effects we draw more simply,
// such as "_Symetrical").

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace engine {

class DrawDigest;

enum class MaterialEffect { Default, Additive, Multiply, Bloom, Dissolve, Ball };

class Material {
public:
    explicit Material(std::string shaderName = "Sprites/Default");
    static std::shared_ptr<Material> Create(const std::string& shaderName) {
        return std::make_shared<Material>(shaderName);
    }
    // The shared default sprite material (never modify it: renderers copy before writing).
    static const std::shared_ptr<Material>& Default();

    const std::string& shader() const { return shader_; }
    void SetShader(const std::string& shaderName);
    MaterialEffect effect() const { return effect_; }
    std::string name;

    void SetFloat(const std::string& key, float value) { floats_[key] = value; }
    float GetFloat(const std::string& key, float def = 0.f) const;
    void SetInt(const std::string& key, int value) { ints_[key] = value; }
    int GetInt(const std::string& key, int def = 0) const;
    void SetColor(const std::string& key, Color value) { colors_[key] = value; }
    Color GetColor(const std::string& key, Color def = Color::white()) const;
    void SetTexture(const std::string& key, Texture value) { textures_[key] = std::move(value); }
    Texture GetTexture(const std::string& key) const;
    bool HasProperty(const std::string& key) const;

    // Texture offset and scale by texture name ("_MainTex" is the main texture).
    void SetTextureOffset(const std::string& key, Vector2 offset) { offsets_[key] = offset; }
    Vector2 GetTextureOffset(const std::string& key = "_MainTex") const;
    void SetTextureScale(const std::string& key, Vector2 scale) { scales_[key] = scale; }
    Vector2 GetTextureScale(const std::string& key = "_MainTex") const;
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    // How the effect blends, and the colour it multiplies a renderer's own colour by.
    BlendMode blendMode() const;
    Color EffectColor(Color rendererColor) const;

    // Adds everything that decides how the material draws.
    void AddToSignature(DrawDigest& signature) const;

    // Textures for "Ball" by "_BallID": the game registers where its marble looks come from.
    static void SetBallLooks(std::function<Texture(int ballId)> lookup);
    static Texture BallLook(int ballId);

    // JSON: a shader name, or {"shader": .., "floats": {..}, "ints": {..}, "colors": {..},
    // "textures": {name: game path}, "offsets": {name: [x, y]}}.
    void WriteJson(Json& out) const;
    bool ReadJson(const Json& in, std::string& error);

private:
    std::string shader_;
    MaterialEffect effect_ = MaterialEffect::Default;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Texture> textures_;
    std::map<std::string, Vector2> offsets_;
    std::map<std::string, Vector2> scales_;
};

template <>
struct JsonCodec<std::shared_ptr<Material>> {
    static void Write(Json& out, const std::shared_ptr<Material>& m) {
        if (m)
            m->WriteJson(out);
        else
            out = nullptr;
    }
    static bool Read(const Json& in, std::shared_ptr<Material>& m, ReadContext& ctx) {
        if (in.is_null()) {
            m.reset();
            return true;
        }
        auto made = std::make_shared<Material>();
        std::string error;
        if (!made->ReadJson(in, error)) {
            ctx.Error(error);
            return false;
        }
        m = std::move(made);
        return true;
    }
};

}  // namespace engine
