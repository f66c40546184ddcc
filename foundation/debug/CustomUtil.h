#pragma once
// Small helpers every subsystem uses: value re-mapping, random picks and shuffles, e-mail validation and
// platform questions.

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
class Animator;
}

namespace Tansy {

class CustomUtil {
public:
    // oMin + (v - iMin) / (iMax - iMin) * (oMax - oMin), not clamped.
    static float ReMapValue(float v, float iMin, float iMax, float oMin, float oMax) {
        return oMin + (v - iMin) / (iMax - iMin) * (oMax - oMin);
    }

    // In place, with the engine's shared generator; returns the same array.
    template <class T>
    static std::vector<T>& ShuffleArray(std::vector<T>& array) {
        for (size_t i = 0; i + 1 < array.size(); ++i) {
            size_t j = static_cast<size_t>(engine::Random::Range(static_cast<int>(i), static_cast<int>(array.size())));
            std::swap(array[i], array[j]);
        }
        return array;
    }

    // A uniformly chosen value, drawn from the engine's seeded generator so a seeded run repeats it; the
    // dictionary must not be empty.
    template <class K, class V>
    static const V& RandomDictValue(const std::map<K, V>& dictionary) {
        auto it = dictionary.begin();
        std::advance(it, engine::Random::Range(0, static_cast<int>(dictionary.size())));
        return it->second;
    }

    template <class T>
    static std::string GetPrettyPrint(const std::set<T>& set) {
        std::string out;
        for (auto& item : set) out += "(" + ToText(item) + ")\n";
        return out;
    }

    static bool IsValidEmailAddress(const std::string& email);

    static bool IsIOS() { return false; }
    static bool IsAndroid() { return true; }
    static bool IsWebGLPlatform() { return false; }
    static bool IsEditor();

    // The length in seconds of the first clip of the animator's controller named clipName; 0 without one.
    static float AnimationClipLength(const engine::Animator* animator, const std::string& clipName);

private:
    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<long long>(v));
        else return std::to_string(v);
    }
};

}  // namespace Tansy
