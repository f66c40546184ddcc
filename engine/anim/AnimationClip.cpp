/*
 * Reads clips from JSON, checks them, and turns a play time into curve values, sprite keys and
 * crossed events. Load goes through the shared cache to FromJson, which fills the clip through its
 * Fields and then runs Prepare. Prepare's sorting comes before any sampling: Evaluate, KeyAt and
 * the event walk search or stop early on the assumption that times ascend. Play time is unwrapped
 * seconds in double and may span many cycles, while clip time is a float from 0 to length;
 * LocalTime converts one to the other, and ForEachEventCrossed makes the same mapping cycle by
 * cycle.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/anim/AnimationBinding.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

// ---- keys --------------------------------------------------------------------------------------------

void JsonCodec<Keyframe>::Write(Json& out, const Keyframe& k) {
    out = Json::object();
    JsonWriter w(out);
    // Fields is one non-const template shared by reading and writing, hence the cast.
    const_cast<Keyframe&>(k).Fields(w);
}

bool JsonCodec<Keyframe>::Read(const Json& in, Keyframe& k, ReadContext& ctx) {
    if (in.is_array()) {
        if (in.size() != 2 && in.size() != 4) {
            ctx.Error("a key is [time, value] or [time, value, inTangent, outTangent]");
            return false;
        }
        for (auto& e : in)
            if (!e.is_number()) {
                ctx.Error("a key's members must be numbers");
                return false;
            }
        // Read as floats through the reader, so a number beyond float's range is an error.
        bool ok = ReadJson(in[0], k.time, ctx) && ReadJson(in[1], k.value, ctx);
        if (ok && in.size() == 4) ok = ReadJson(in[2], k.inTangent, ctx) && ReadJson(in[3], k.outTangent, ctx);
        return ok;
    }
    if (!in.is_object()) {
        ctx.Error(std::string("expected a key, found ") + detail::JsonTypeName(in));
        return false;
    }
    // The context gathers errors for the whole document, so success here means that this key added
    // none, whatever failed earlier.
    size_t before = ctx.errors.size();
    JsonReader r(in, ctx);
    k.Fields(r);
    return ctx.errors.size() == before;
}

// Sprite keys are written in the short array form, which Read accepts alongside the object form.
void JsonCodec<SpriteKey>::Write(Json& out, const SpriteKey& k) { out = Json::array({k.time, k.value}); }

bool JsonCodec<SpriteKey>::Read(const Json& in, SpriteKey& k, ReadContext& ctx) {
    if (in.is_array()) {
        if (in.size() != 2 || !in[0].is_number() || !in[1].is_string()) {
            ctx.Error("a sprite key is [time, \"value\"]");
            return false;
        }
        k.value = in[1].get<std::string>();
        return ReadJson(in[0], k.time, ctx);
    }
    if (!in.is_object()) {
        ctx.Error(std::string("expected a sprite key, found ") + detail::JsonTypeName(in));
        return false;
    }
    size_t before = ctx.errors.size();
    JsonReader r(in, ctx);
    k.Fields(r);
    return ctx.errors.size() == before;
}

// ---- curves ------------------------------------------------------------------------------------------

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    // The negated test sends NaN here too. Past this line time is greater than the first key's
    // time, so the search below can't return begin() and it - 1 is valid.
    if (!(time > keys.front().time)) return keys.front().value;  // also NaN
    // Returning at or after the last key keeps the search below from yielding end().
    if (time >= keys.back().time) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    // With sorted keys k0.time <= time < k1.time, so dt is positive; the test keeps the division
    // from running on keys that were not sorted.
    if (dt <= 0.f) return k1.value;
    float s = (time - k0.time) / dt;
    switch (interpolation) {
        case Interpolation::Constant: return k0.value;
        case Interpolation::Linear: return k0.value + (k1.value - k0.value) * s;
        case Interpolation::Smooth:
        case Interpolation::Tangents: {
            // Tangents are slopes per second, but the cubic runs over s from 0 to 1, so they are
            // scaled by the segment's duration. Smooth uses zero slopes at both ends.
            float m0 = interpolation == Interpolation::Tangents ? k0.outTangent * dt : 0.f;
            float m1 = interpolation == Interpolation::Tangents ? k1.inTangent * dt : 0.f;
            float s2 = s * s, s3 = s2 * s;
            // Cubic Hermite blend of the two values and two slopes. From value 0 to 1, Smooth at s
            // = 0.25 gives 0.15625 where Linear gives 0.25. With Tangents the curve can leave the
            // range of its keys: 0.8 to 1 over 0.5 s with outTangent 2 has m0 = 1, and at s = 0.5
            // gives 0.4 + 0.125 + 0.5 = 1.025.
            return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value +
                   (s3 - s2) * m1;
        }
    }
    return k0.value;
}

void AnimationCurve::SortKeys() {
    // Stability matters for keys sharing a time: they keep their listed order and make a jump.
    // With [0,0], [1,0], [1,5], [2,5] the curve stays at 0 until time 1 and is 5 from there on.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int SpriteTrack::KeyAt(float time) const {
    // Finds the first key later than time and steps back one. With keys at 0 and 0.1, time 0.05
    // gives 0, time 0.1 gives 1 and a negative time gives -1.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const SpriteKey& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// ---- clips -------------------------------------------------------------------------------------------

std::vector<std::string> AnimationClip::Prepare() {
    std::vector<std::string> problems;
    // Latest valid time among float keys, sprite keys and events; it becomes the length when the
    // clip has none.
    float last = 0;
    auto checkTime = [&](float t, const std::string& what) {
        if (!std::isfinite(t) || t < 0) problems.push_back(what + " has a bad time " + std::to_string(t));
        else last = std::max(last, t);
    };
    for (auto& track : tracks) {
        track.curve.SortKeys();
        if (track.curve.keys.empty()) problems.push_back("track \"" + track.target.field + "\" has no keys");
        for (auto& k : track.curve.keys) {
            checkTime(k.time, "a key of \"" + track.target.field + "\"");
            if (!std::isfinite(k.value) || !std::isfinite(k.inTangent) || !std::isfinite(k.outTangent))
                problems.push_back("a key of \"" + track.target.field + "\" has a value that is not a number");
        }
    }
    for (auto& track : spriteTracks) {
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
        if (track.keys.empty()) problems.push_back("sprite track \"" + track.target.field + "\" has no keys");
        for (auto& k : track.keys) checkTime(k.time, "a key of \"" + track.target.field + "\"");
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (auto& e : events) {
        checkTime(e.time, "event \"" + e.functionName + "\"");
        if (e.functionName.empty()) problems.push_back("an event has no functionName");
    }
    if (!std::isfinite(length) || length < 0) {
        // A zero length counts as not given. Keys up to 0.5 and an event at 0.8 yield a length of
        // 0.8; if every time is 0 the length stays 0, and such a clip doesn't loop whatever its
        // wrapMode.
        problems.push_back("bad length " + std::to_string(length));
    } else if (length == 0) {
        length = last;
    } else {
        // Play is wrapped or clamped to the length, so an event beyond an explicit length could
        // not be reached. Keys beyond it are accepted and still shape the curve before it.
        for (auto& e : events)
            if (e.time > length)
                problems.push_back("event \"" + e.functionName + "\" at " + std::to_string(e.time) +
                                   " s lies beyond the clip's length");
    }
    return problems;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, const std::string& source,
                                                       std::string* error) {
    auto clip = std::make_shared<AnimationClip>();
    ReadContext ctx;
    ctx.source = source;
    // Qualified because the member FromJson hides the free function of that name.
    engine::FromJson(json, *clip, ctx);
    // Prepare runs even after read errors, so the caller gets both kinds of problem in one
    // message.
    for (auto& p : clip->Prepare()) ctx.Error(p);
    if (!ctx.Ok()) {
        if (error) *error = ctx.AllErrors();
        return nullptr;
    }
    // The last part of the source path serves as the name: "Animations/PopupShow" gives
    // "PopupShow".
    if (clip->name.empty()) clip->name = std::filesystem::path(source).filename().string();
    clip->path = source;
    return clip;
}

namespace {
std::map<std::string, std::shared_ptr<const AnimationClip>>& ClipCache() {
    // Allocated once and not freed, so the cache stays usable while other static objects are being
    // destroyed at exit.
    static auto* cache = new std::map<std::string, std::shared_ptr<const AnimationClip>>;
    return *cache;
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    auto& cache = ClipCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    if (auto json = Resources::LoadJson(path)) {
        std::string error;
        clip = FromJson(*json, path, &error);
        // Reached when the JSON could be loaded but doesn't make a valid clip; error then holds
        // all the reasons.
        if (!clip) Log::ErrorOnce("clip:" + path, "animation clip \"" + path + "\" is broken: " + error);
    }
    cache[path] = clip;  // failures too, so a broken clip is read and reported once
    return clip;
}

// Clips still held elsewhere live on through their shared pointers. The next Load of a path reads
// it again, including one whose failure was cached, and returns a different object.
void AnimationClip::ClearCache() { ClipCache().clear(); }

void JsonCodec<std::shared_ptr<const AnimationClip>>::Write(Json& out, const std::shared_ptr<const AnimationClip>& clip) {
    out = clip ? Json(clip->path) : Json(nullptr);
}

bool JsonCodec<std::shared_ptr<const AnimationClip>>::Read(const Json& in, std::shared_ptr<const AnimationClip>& clip,
                                                           ReadContext& ctx) {
    if (in.is_null() || (in.is_string() && in.get<std::string>().empty())) {
        clip = nullptr;
        return true;
    }
    if (!in.is_string()) {
        ctx.Error("expected an animation clip path");
        return false;
    }
    // On failure the field is left null, not at its previous value.
    clip = AnimationClip::Load(in.get<std::string>());
    if (!clip) {
        ctx.Error("animation clip \"" + in.get<std::string>() + "\" is missing or broken");
        return false;
    }
    return true;
}

float AnimationClip::LocalTime(double playTime) const {
    const double len = length;
    if (len <= 0) return 0.f;
    switch (wrapMode) {
        // floor, unlike truncation, also wraps negative times, as in reverse play: with length 2,
        // play time 5 gives 1 and -0.5 gives 1.5. Exactly 2 gives 0, the start of the next cycle.
        case WrapMode::Loop: return static_cast<float>(playTime - std::floor(playTime / len) * len);
        case WrapMode::PingPong: {
            // t runs over a there-and-back period of twice the length, and its second half is
            // folded back. With length 2, play time 3 gives t = 3 and shows 4 - 3 = 1.
            double t = playTime - std::floor(playTime / (2 * len)) * 2 * len;
            return static_cast<float>(t <= len ? t : 2 * len - t);
        }
        case WrapMode::Once:
        case WrapMode::Clamp: break;
    }
    return static_cast<float>(std::clamp(playTime, 0.0, len));
}

namespace {
// Events between clip times a and b in play order; a is counted only when inclusiveA.
void EmitRange(const std::vector<AnimationEvent>& events, double a, double b, bool inclusiveA,
               const std::function<void(const AnimationEvent&)>& fn) {
    // The end b is included and the start a normally isn't, so an event on the border of two
    // successive steps fires once. Both loops stop at the first event past b, which needs the
    // events sorted.
    if (a <= b) {
        for (auto& e : events) {
            if (e.time > b) break;
            if (e.time > a || (inclusiveA && e.time == a)) fn(e);
        }
    } else {
        // Moving backwards, events come latest first: from 0.6 to 0.2 an event at 0.5 precedes one
        // at 0.2.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->time < b) break;
            if (it->time < a || (inclusiveA && it->time == a)) fn(*it);
        }
    }
}
// More cycles than this in one step (a huge frame on a short loop) would only repeat the same events.
constexpr long long kMaxCyclesPerStep = 64;
}  // namespace

void AnimationClip::ForEachEventCrossed(double from, double to, bool includeFrom,
                                        const std::function<void(const AnimationEvent&)>& fn) const {
    if (events.empty() || (from == to && !includeFrom)) return;
    const double len = length;
    if (!isLooping()) {
        double a = std::clamp(from, 0.0, static_cast<double>(len)), b = std::clamp(to, 0.0, static_cast<double>(len));
        // Both ends clamp to the same point once play rests at an end. With length 1, a step from
        // 1 to 1.2 becomes 1 to 1 and doesn't fire the event at 1 again.
        if (a == b && !includeFrom) return;
        EmitRange(events, a, b, includeFrom, fn);
        return;
    }
    const bool forward = to >= from;
    const bool pingPong = wrapMode == WrapMode::PingPong;
    // Cycle k covers play times from k * len to (k + 1) * len. isLooping has already ensured that
    // len is above 0.
    long long first = static_cast<long long>(std::floor(from / len));
    const long long last = static_cast<long long>(std::floor(to / len));
    const long long step = forward ? 1 : -1;
    if ((last - first) * step > kMaxCyclesPerStep) {
        // Skips ahead to the last cycles of the step. With length 0.5, going from 0 to 100 has
        // last = 200, so first becomes 136 and from becomes 68; in reverse, from is the far end of
        // that cycle. includeFrom is set because the walk now begins on a cycle border.
        first = last - step * kMaxCyclesPerStep;
        from = forward ? static_cast<double>(first) * len : static_cast<double>(first + 1) * len;
        includeFrom = true;
    }
    for (long long k = first;; k += step) {
        const double start = static_cast<double>(k) * len, end = start + len;
        const double a = forward ? std::max(from, start) : std::min(from, end);
        const double b = forward ? std::min(to, end) : std::max(to, start);
        // Odd cycles of a ping-pong run backwards. For negative k the remainder is -1, so the test
        // is against 0 and not 1.
        const bool mirrored = pingPong && (k % 2 != 0);
        auto local = [&](double t) { return mirrored ? end - t : t - start; };
        // A loop jumps from its end back to its start, so an event at 0 is a new crossing; a ping-pong
        // turns round continuously, so the turning point was already counted.
        const bool inclusiveA = k == first ? includeFrom : !pingPong;
        // With length 2, a step from 1.5 to 2.5 is cut into two ranges. Loop emits 1.5 to 2, then
        // 0 to 0.5 with 0 included; PingPong emits 1.5 to 2, then 2 down to 1.5 without the 2 it
        // has already counted.
        EmitRange(events, local(a), local(b), inclusiveA, fn);
        if (k == last) break;
    }
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    for (auto& track : tracks) {
        // Looks up the target on every call, unlike BoundClip, which resolves once. A track whose
        // target can't be resolved is skipped.
        auto b = FieldBinding::Resolve(root, track.target);
        if (b.IsValid()) b.SetFloat(track.curve.Evaluate(time));
    }
    for (auto& track : spriteTracks) {
        int k = track.KeyAt(time);
        // Before the first key the field keeps whatever value it has.
        if (k < 0) continue;
        auto b = FieldBinding::Resolve(root, track.target);
        if (b.IsValid()) b.SetString(track.keys[static_cast<size_t>(k)].value);
    }
}

}  // namespace engine
