#pragma once
// Animation clips: float tracks on component fields and transforms, sprite-frame tracks on string fields,
// and timed events, read from JSON files under resources/ ("Animations/PopupShow").
//
//   {"length": 0.5, "wrapMode": "Once",
//    "tracks": [{"path": "Root", "type": "CanvasGroup", "field": "alpha", "interpolation": "Linear",
//                "keys": [[0, 0], [0.5, 1]]},
//               {"path": "", "type": "Transform", "field": "localScale.x", "interpolation": "Tangents",
//                "keys": [{"time": 0, "value": 0.8, "outTangent": 2}, {"time": 0.5, "value": 1}]}],
//    "spriteTracks": [{"path": "Icon", "type": "SpriteRenderer", "field": "sprite",
//                      "keys": [[0, "Sprites/Coin/0"], [0.1, "Sprites/Coin/1"]]}],
//    "events": [{"time": 0.5, "functionName": "OnShowEnd", "intParameter": 0}]}
//
// A track's path names a child of the animated object ("" for the object itself); its type is a
// component type name as registered for templates ("Transform" and "GameObject" are built in), and its
// field is a serialised field, with a channel for vectors and colours ("color.a", "localPosition.x").

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class GameObject;

enum class WrapMode { Once, Loop, PingPong, Clamp };
ENGINE_ENUM_NAMES(WrapMode, Once, Loop, PingPong, Clamp)

// How a curve moves between two keys: hold the left value, a straight line, an ease in and out with
// flat tangents, or a cubic through the keys' own tangents.
enum class Interpolation { Constant, Linear, Smooth, Tangents };
ENGINE_ENUM_NAMES(Interpolation, Constant, Linear, Smooth, Tangents)

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slope arriving at the key, value per second
    float outTangent = 0;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// Keys may also be written [time, value] or [time, value, inTangent, outTangent].
template <>
struct JsonCodec<Keyframe> {
    static void Write(Json& out, const Keyframe& k);
    static bool Read(const Json& in, Keyframe& k, ReadContext& ctx);
};

// A float over time; before the first key and after the last the end values hold.
struct AnimationCurve {
    std::vector<Keyframe> keys;
    Interpolation interpolation = Interpolation::Linear;

    float Evaluate(float time) const;
    // Sorts the keys by time (a curve edited by hand may list them in any order).
    void SortKeys();
    template <class V>
    void Fields(V& v) {
        v("interpolation", interpolation);
        v("keys", keys);
    }
};

// Which object, component and field a track writes.
struct TrackTarget {
    std::string path;   // child path from the animated object, "" for itself
    std::string type;   // registered component type name, "Transform" or "GameObject"
    std::string field;  // field name with an optional channel: "alpha", "color.a", "localPosition.x"
    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("type", type);
        v("field", field);
    }
};

struct FloatTrack {
    TrackTarget target;
    AnimationCurve curve;
    template <class V>
    void Fields(V& v) {
        target.Fields(v);
        curve.Fields(v);
    }
};

struct SpriteKey {
    float time = 0;
    std::string value;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
    }
};

// Keys may also be written [time, "value"].
template <>
struct JsonCodec<SpriteKey> {
    static void Write(Json& out, const SpriteKey& k);
    static bool Read(const Json& in, SpriteKey& k, ReadContext& ctx);
};

// A string-valued field (usually a sprite path) that switches at the key times.
struct SpriteTrack {
    TrackTarget target;
    std::vector<SpriteKey> keys;
    // Index of the key in force at time, or -1 before the first key.
    int KeyAt(float time) const;
    template <class V>
    void Fields(V& v) {
        target.Fields(v);
        v("keys", keys);
    }
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("functionName", functionName);
        v("intParameter", intParameter);
        v("floatParameter", floatParameter);
        v("stringParameter", stringParameter);
    }
};

class AnimationClip {
public:
    std::string name;  // the file's name unless the file gives one
    std::string path;  // game path it was loaded from (not part of the file)
    float length = 0;  // seconds; the last key or event time when the file gives none
    WrapMode wrapMode = WrapMode::Once;
    std::vector<FloatTrack> tracks;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<AnimationEvent> events;  // sorted by time

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("wrapMode", wrapMode);
        v("tracks", tracks);
        v("spriteTracks", spriteTracks);
        v("events", events);
    }

    // The clip at a game path, cached; nullptr (logged once) when it is missing or broken.
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);
    // Builds a clip from JSON; nullptr and the reasons in error when it is broken.
    static std::shared_ptr<AnimationClip> FromJson(const Json& json, const std::string& source,
                                                   std::string* error = nullptr);
    static void ClearCache();

    bool isLooping() const { return (wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong) && length > 0; }
    // The time inside the clip that play time (seconds since the clip started, unwrapped) shows.
    float LocalTime(double playTime) const;

    // Calls fn for every event that play passes moving from play time `from` to `to` (either direction),
    // in the order play meets them, across loop wraps and ping-pong turns. `includeFrom` counts an event
    // lying exactly at `from` (the first step after play starts).
    void ForEachEventCrossed(double from, double to, bool includeFrom,
                             const std::function<void(const AnimationEvent&)>& fn) const;

    // Writes the clip's pose at clip time `time` onto root's tree (one-off; players keep their bindings).
    void SampleAnimation(GameObject* root, float time) const;

    // Sorts keys and events and checks times; fills a missing length. Returns the problems found.
    std::vector<std::string> Prepare();
};

// A clip field is written as the clip's game path: {"clip": "Animations/PopupShow"}; null or "" for none.
// A path that names no readable clip is an error, so template checks catch it.
template <>
struct JsonCodec<std::shared_ptr<const AnimationClip>> {
    static void Write(Json& out, const std::shared_ptr<const AnimationClip>& clip);
    static bool Read(const Json& in, std::shared_ptr<const AnimationClip>& clip, ReadContext& ctx);
};

}  // namespace engine
