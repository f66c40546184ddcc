/*
 * Loads the sprites of the special pieces from two JSON tables and builds pictures and particle
 * bursts from them. The first lookup makes Art read both files, and later ones search the same
 * table in memory. Anything missing comes back as an empty sprite or list, so callers need no
 * error path. AddPicture and Burst create the scene objects, and Burst also schedules the removal
 * of its own.
 */
#include "shooter/PieceArt.h"

#include <algorithm>
#include <map>

#include "engine/core/JsonMember.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace PieceArt {

namespace {

constexpr float kPixelsPerUnit = 200;  // a 128 px marble is 0.64 world units

// Centres the pivot, so a picture placed at a ball's origin covers it evenly. A texture that fails
// to load gives an empty sprite.
engine::Sprite FromPath(const std::string& path) {
    if (path.empty()) return {};
    engine::Texture t = engine::Texture::Load(path);
    return t ? engine::Sprite::Create(t, {}, {0.5f, 0.5f}, kPixelsPerUnit) : engine::Sprite();
}

struct Table {
    std::map<std::string, engine::Sprite> single;
    std::map<std::string, std::vector<engine::Sprite>> lists;
    std::vector<engine::Sprite> frozen;
    engine::Sprite honey;
    std::map<std::string, engine::Sprite> particles;
};

// Strings become single pictures and arrays become lists; other values are skipped. A list entry
// whose texture fails still takes its place as an empty sprite, so later frames keep their index,
// whereas an entry that is not a string takes no place.
void ReadEntries(const engine::Json& json, Table& t) {
    for (auto& [key, value] : json.items()) {
        if (value.is_string()) {
            t.single[key] = FromPath(value.get<std::string>());
        } else if (value.is_array()) {
            auto& list = t.lists[key];
            for (auto& e : value)
                if (e.is_string()) list.push_back(FromPath(e.get<std::string>()));
        }
    }
}

const Table& Art() {
    // A function static, so the files are read on first use and only once; changes to them show
    // after a restart. The two files are independent, and a failure in one leaves the other's
    // pictures usable.
    static Table table = [] {
        Table t;
        if (auto json = engine::Resources::LoadJson("Sprites/Pieces/Pieces"); json && json->is_object()) {
            if (auto it = json->find("sprites"); it != json->end() && it->is_object()) ReadEntries(*it, t);
        } else {
            engine::Log::ErrorOnce("PieceArt", "PieceArt: Sprites/Pieces/Pieces missing or broken; pieces have no pictures");
        }
        if (auto json = engine::Resources::LoadJson("Sprites/Balls/BallLooks"); json && json->is_object()) {
            if (auto layers = json->find("layers"); layers != json->end() && layers->is_object()) {
                if (auto f = layers->find("frozen"); f != layers->end() && f->is_array())
                    for (auto& e : *f)
                        if (e.is_string()) t.frozen.push_back(FromPath(e.get<std::string>()));
                t.honey = FromPath(engine::JsonMember<std::string>(*layers, "honey", "", "BallLooks.layers"));
            }
            if (auto ps = json->find("particles"); ps != json->end() && ps->is_object())
                for (auto& [key, value] : ps->items())
                    if (value.is_string()) {
                        engine::Texture tex = engine::Texture::Load(value.get<std::string>());
                        // Particles use 100 pixels per unit rather than kPixelsPerUnit, so the
                        // same texture comes out twice as large as a piece picture. Textures that
                        // fail are left out of the map.
                        if (tex) t.particles[key] = engine::Sprite::Create(tex, {}, {0.5f, 0.5f}, 100);
                    }
        }
        return t;
    }();
    return table;
}

}  // namespace

engine::Sprite Get(const std::string& name) {
    const auto& t = Art();
    auto it = t.single.find(name);
    return it != t.single.end() ? it->second : engine::Sprite();
}

std::vector<engine::Sprite> List(const std::string& name) {
    const auto& t = Art();
    auto it = t.lists.find(name);
    return it != t.lists.end() ? it->second : std::vector<engine::Sprite>{};
}

// Layers count from 1 and the list from 0. Counts past the end use the last look: with 4 looks, 6
// layers give index 3. Zero layers give an empty sprite.
engine::Sprite Frozen(int layers) {
    const auto& f = Art().frozen;
    if (layers < 1 || f.empty()) return {};
    return f[static_cast<size_t>(std::min<int>(layers, static_cast<int>(f.size())) - 1)];
}

engine::Sprite Honey() { return Art().honey; }

engine::Sprite Particle(const std::string& name) {
    const auto& p = Art().particles;
    auto it = p.find(name);
    return it != p.end() ? it->second : engine::Sprite();
}

engine::SpriteRenderer* AddPicture(engine::Transform* parent, const std::string& name, const engine::Sprite& sprite,
                                   int order, engine::Vector3 localPosition) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->localPosition = localPosition;
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
}

// Emits all particles at once: the rate is 0 and looping is off, so only the Emit call makes any.
// Lifetime, speed and size vary below the given values, which are the upper limits.
void Burst(engine::Vector3 position, const std::string& particle, engine::Color colour, int count, float speed,
           float size, float lifetime) {
    auto* go = engine::GameObject::Create("PieceBurst");
    go->transform()->SetPosition({position.x, position.y, -1});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = 0.1f;
    ps->rateOverTime = 0;
    ps->startLifetime = engine::MinMax(lifetime * 0.6f, lifetime);
    ps->startSpeed = engine::MinMax(speed * 0.4f, speed);
    ps->startSize = engine::MinMax(size * 0.6f, size);
    ps->startColor = colour;
    ps->shapeAngle = 180;
    ps->gravityModifier = 0.05f;
    ps->sprite = Particle(particle);
    ps->sortingOrder = 30;
    ps->Play();
    ps->Emit(count);
    // The margin lets the longest-lived particles finish: with a lifetime of 0.5 they last 0.3 to
    // 0.5 s and the object goes after 0.7 s.
    engine::Destroy(go, lifetime + 0.2f);
}

}  // namespace PieceArt
