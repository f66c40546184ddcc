#pragma once
// The characters' art table ("Sprites/Characters/Characters"): per character its colour, name tag,
// bubble point, agent settings, shadow size and clips (a sheet per clip, a row per facing direction).

#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/MathJson.h"

namespace Tansy {

struct CharacterClipArt {
    std::string sheet;
    int frames = 1;
    float fps = 10;
    bool loop = true;
    float length = 0;

    template <class V>
    void Fields(V& v) {
        v("sheet", sheet);
        v("frames", frames);
        v("fps", fps);
        v("loop", loop);
        v("length", length);
    }
};

struct CharacterAgentArt {
    float radius = 0.2f;
    float speed = 1.f;
    float acceleration = 8.f;

    template <class V>
    void Fields(V& v) {
        v("radius", radius);
        v("speed", speed);
        v("acceleration", acceleration);
    }
};

struct CharacterArtEntry {
    int type = 0;
    engine::Color color = engine::Color::white();
    std::string nameTag;
    float shadowScale = 1;
    engine::Vector2 bubblePoint;
    CharacterAgentArt agent;
    std::map<std::string, CharacterClipArt> clips;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("color", color);
        v("nameTag", nameTag);
        v("shadowScale", shadowScale);
        v("bubblePoint", bubblePoint);
        v("agent", agent);
        v("clips", clips);
    }
};

struct CharacterArt {
    std::string shadow;
    std::string darkCloud;
    std::vector<std::string> directions;
    std::map<std::string, CharacterArtEntry> characters;

    template <class V>
    void Fields(V& v) {
        v("shadow", shadow);
        v("darkCloud", darkCloud);
        v("directions", directions);
        v("characters", characters);
    }

    static constexpr const char* kPath = "Sprites/Characters/Characters";
    // The shipped table, read once per run; empty (and logged) when missing or broken.
    static const CharacterArt& Shipped();
    // The entry of the character with that scene-object name, or null.
    const CharacterArtEntry* Find(const std::string& character) const;
};

}  // namespace Tansy
