/*
 * Holds a shader name, the effect derived from it and typed parameters keyed by name. SetShader is
 * where name and effect change together, so they stay in step. Drawing code takes the blend mode,
 * the tint and the textures from here, and AddToSignature folds the same state into a digest.
 * WriteJson and ReadJson share two forms: a bare shader name, or an object with one group per
 * parameter type.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/core/MathJson.h"
#include "engine/render/DrawDigest.h"

namespace engine {

namespace {
// Names must match exactly, including case; anything else becomes Default.
MaterialEffect EffectOf(const std::string& shader) {
    if (shader == "Additive" || shader == "Particles/Additive" || shader == "Sprites/Additive")
        return MaterialEffect::Additive;
    if (shader == "Multiply" || shader == "Particles/Multiply") return MaterialEffect::Multiply;
    if (shader == "Bloom") return MaterialEffect::Bloom;
    if (shader == "Dissolve") return MaterialEffect::Dissolve;
    if (shader == "Ball") return MaterialEffect::Ball;
    return MaterialEffect::Default;
}
// A function-local static is built on first use, so the lookup can be set during another file's
// static initialisation.
std::function<Texture(int)>& BallLookup() {
    static std::function<Texture(int)> f;
    return f;
}
}  // namespace

Material::Material(std::string shaderName) { SetShader(std::move(shaderName)); }

// An unknown name is kept in shader_ and so written back by WriteJson, though it draws as Default.
// The log key contains the name, giving one message per unknown name. Parameters are left alone.
void Material::SetShader(const std::string& shaderName) {
    shader_ = shaderName.empty() ? "Sprites/Default" : shaderName;
    effect_ = EffectOf(shader_);
    if (effect_ == MaterialEffect::Default && shader_ != "Sprites/Default" && shader_ != "UI/Default")
        Log::ErrorOnce("material-shader:" + shader_, "unknown material effect \"" + shader_ + "\"; drawn as a plain sprite");
}

// One instance is shared by all callers, so a change made through this pointer shows wherever it
// is used.
const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> m = std::make_shared<Material>("Sprites/Default");
    return m;
}

// Each type has its own map: a value stored as an int isn't found here, and the default comes
// back.
float Material::GetFloat(const std::string& key, float def) const {
    auto it = floats_.find(key);
    return it != floats_.end() ? it->second : def;
}
int Material::GetInt(const std::string& key, int def) const {
    auto it = ints_.find(key);
    return it != ints_.end() ? it->second : def;
}
Color Material::GetColor(const std::string& key, Color def) const {
    auto it = colors_.find(key);
    return it != colors_.end() ? it->second : def;
}
Texture Material::GetTexture(const std::string& key) const {
    auto it = textures_.find(key);
    return it != textures_.end() ? it->second : Texture{};
}
// Offsets and scales don't count: a key with just a texture offset reports false.
bool Material::HasProperty(const std::string& key) const {
    return floats_.count(key) || ints_.count(key) || colors_.count(key) || textures_.count(key);
}
Vector2 Material::GetTextureOffset(const std::string& key) const {
    auto it = offsets_.find(key);
    return it != offsets_.end() ? it->second : Vector2{};
}
Vector2 Material::GetTextureScale(const std::string& key) const {
    auto it = scales_.find(key);
    return it != scales_.end() ? it->second : Vector2{1, 1};
}

// Adds the effect, not the shader name, so names with the same effect contribute equally. Textures
// go in by ContentKey, which changes when their pixels are replaced.
void Material::AddToSignature(DrawDigest& sig) const {
    sig.Add(static_cast<int>(effect_));
    for (auto& [k, v] : floats_) sig.Add(k).Add(v);
    for (auto& [k, v] : ints_) sig.Add(k).Add(v);
    for (auto& [k, v] : colors_) sig.Add(k).Add(v);
    for (auto& [k, v] : textures_) sig.Add(k).Add(v.ContentKey());
    for (auto& [k, v] : offsets_) sig.Add(k).Add(v);
    for (auto& [k, v] : scales_) sig.Add(k).Add(v);
}

// Dissolve and Ball blend as plain alpha; Dissolve acts through the alpha in EffectColor.
BlendMode Material::blendMode() const {
    switch (effect_) {
        case MaterialEffect::Additive:
        case MaterialEffect::Bloom: return BlendMode::Additive;
        case MaterialEffect::Multiply: return BlendMode::Multiply;
        default: return BlendMode::Alpha;
    }
}

// Bloom scales the colour but not alpha: an intensity of 2 turns (0.5, 0.25, 0, 1) into (1, 0.5,
// 0, 1), and results above 1 are not clamped here. Dissolve fades the whole picture evenly: a
// cutout of 0.25 leaves 75% of the alpha.
Color Material::EffectColor(Color c) const {
    c = c * GetColor("_Color", Color::white());
    if (effect_ == MaterialEffect::Bloom) {
        float k = GetFloat("_Intensity", 1.f);
        c = {c.r * k, c.g * k, c.b * k, c.a};
    } else if (effect_ == MaterialEffect::Dissolve) {
        c.a *= 1.f - Mathf::Clamp01(GetFloat("_cutout", 0.f));
    }
    return c;
}

// The lookup is shared by all materials, and a later call replaces it. With none set, BallLook
// returns an empty texture.
void Material::SetBallLooks(std::function<Texture(int)> lookup) { BallLookup() = std::move(lookup); }
Texture Material::BallLook(int ballId) { return BallLookup() ? BallLookup()(ballId) : Texture{}; }

// A material with no name or parameters is written as just its shader string, which ReadJson
// accepts too.
void Material::WriteJson(Json& out) const {
    if (floats_.empty() && ints_.empty() && colors_.empty() && textures_.empty() && offsets_.empty() &&
        scales_.empty() && name.empty()) {
        out = shader_;
        return;
    }
    out = Json::object();
    out["shader"] = shader_;
    if (!name.empty()) out["name"] = name;
    for (auto& [k, v] : floats_) out["floats"][k] = v;
    for (auto& [k, v] : ints_) out["ints"][k] = v;
    for (auto& [k, v] : colors_) engine::WriteJson(out["colors"][k], v);
    // Just the path is stored, not the pixels; ReadJson loads the image again from it.
    for (auto& [k, v] : textures_) out["textures"][k] = v.path();
    for (auto& [k, v] : offsets_) engine::WriteJson(out["offsets"][k], v);
    for (auto& [k, v] : scales_) engine::WriteJson(out["scales"][k], v);
}

// Values are merged into the material: parameters the JSON doesn't mention stay, and the string
// form changes the shader alone. A bad entry is skipped and reading goes on, so after a false
// return the good entries have been applied.
bool Material::ReadJson(const Json& in, std::string& error) {
    if (in.is_string()) {
        SetShader(in.get<std::string>());
        return true;
    }
    if (!in.is_object()) {
        error = "a material is a shader name or an object";
        return false;
    }
    ReadContext ctx;
    SetShader(JsonMember<std::string>(in, "shader", "Sprites/Default", ctx));
    name = JsonMember<std::string>(in, "name", "", ctx);
    // A group that is absent or not an object is passed over without an error.
    auto each = [&](const char* group, auto&& fn) {
        if (auto it = in.find(group); it != in.end() && it->is_object())
            for (auto& [k, v] : it->items()) fn(k, v);
    };
    bool ok = true;
    each("floats", [&](const std::string& k, const Json& v) {
        if (v.is_number()) floats_[k] = v.get<float>(); else ok = false;
    });
    each("ints", [&](const std::string& k, const Json& v) {
        // Stricter than floats: 2.0 is refused here, while a float parameter accepts a whole
        // number.
        if (v.is_number_integer()) ints_[k] = v.get<int>(); else ok = false;
    });
    each("colors", [&](const std::string& k, const Json& v) {
        Color c;
        if (engine::ReadJson(v, c, ctx)) colors_[k] = c; else ok = false;
    });
    each("textures", [&](const std::string& k, const Json& v) {
        // A path whose image can't be loaded gives an empty texture and doesn't make the read
        // fail.
        if (v.is_string()) textures_[k] = Texture::Load(v.get<std::string>()); else ok = false;
    });
    each("offsets", [&](const std::string& k, const Json& v) {
        Vector2 o;
        if (engine::ReadJson(v, o, ctx)) offsets_[k] = o; else ok = false;
    });
    each("scales", [&](const std::string& k, const Json& v) {
        Vector2 o;
        if (engine::ReadJson(v, o, ctx)) scales_[k] = o; else ok = false;
    });
    if (!ok) error = "material \"" + shader_ + "\" has a parameter of the wrong kind";
    // Details gathered in ctx follow the general message, separated by a semicolon, and also turn
    // the result false.
    if (!ctx.Ok()) {
        error += (error.empty() ? "" : "; ") + ctx.AllErrors();
        ok = false;
    }
    return ok;
}

}  // namespace engine
