#pragma once
// Small helpers every subsystem uses: value re-mapping, random picks and shuffles, e-mail validation and
// platform questions.

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"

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

    // A uniformly chosen value, from a generator seeded by the clock; the dictionary must not be empty.
    template <class K, class V>
    static const V& RandomDictValue(const std::map<K, V>& dictionary) {
        std::mt19937 rng(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::uniform_int_distribution<size_t> pick(0, dictionary.size() - 1);
        auto it = dictionary.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(pick(rng)));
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
    static bool IsEditor() { return false; }

private:
    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<long long>(v));
        else return std::to_string(v);
    }
};

}  // namespace Tansy
