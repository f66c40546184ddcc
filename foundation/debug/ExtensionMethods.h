#pragma once
// Random picks from lists and arrays with the engine's shared generator, and shuffles and floats from a
// caller-owned seeded generator.

#include <array>
#include <cassert>
#include <optional>
#include <random>
#include <ranges>
#include <vector>

#include "engine/core/Random.h"

namespace Tansy {

class ExtensionMethods {
public:
    // The type's empty value for an empty list; the only item for one item; otherwise a random item.
    template <class T>
    static T GetRandomValue(const std::vector<T>& list) {
        if (list.empty()) return T{};
        if (list.size() == 1) return list.front();
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static T GetAndRemoveRandomValue(std::vector<T>& list) {
        if (list.empty()) return T{};
        size_t i = list.size() == 1 ? 0 : static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        T v = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return v;
    }
    template <class T>
    static int GetRandomIndex(const std::vector<T>& array) {
        return engine::Random::Range(0, static_cast<int>(array.size()));
    }

    // A random item of an array; with returnNullOnEmpty an empty array gives the type's empty value.
    // An empty array without the flag is a caller's mistake.
    template <class T>
    static T GetRandomValue(const std::vector<T>& array, [[maybe_unused]] bool returnNullOnEmpty) {
        if (array.empty()) {
            assert(returnNullOnEmpty && "GetRandomValue of an empty array");
            return T{};
        }
        return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
    }
    template <class T, size_t N>
    static T GetRandomValue(const std::array<T, N>& array, bool returnNullOnEmpty) {
        return GetRandomValue(std::vector<T>(array.begin(), array.end()), returnNullOnEmpty);
    }
    // The same on any sequence (a set, a map's values, a view), copied to an array first.
    template <std::ranges::input_range Sequence>
    static std::ranges::range_value_t<Sequence> GetRandomValue(const Sequence& sequence, bool returnNullOnEmpty) {
        using T = std::ranges::range_value_t<Sequence>;
        return GetRandomValue(std::vector<T>(std::ranges::begin(sequence), std::ranges::end(sequence)), returnNullOnEmpty);
    }
};

// A generator the caller owns and seeds, with the draw the game's special pieces rely on. Made without a
// seed it takes one from the engine's seeded generator, so a seeded run repeats its draws too.
class WRandom {
public:
    WRandom() : rng_(engine::Random::NextSeed()) {}
    explicit WRandom(uint32_t seed) : rng_(seed) {}
    // 0 <= k < n.
    int Next(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

private:
    std::mt19937 rng_;
};

class WRandomExtensions {
public:
    // In place: for n from the length down to 2, k = rng.Next(n), swap items n - 1 and k.
    template <class T>
    static void Shuffle(WRandom& rng, std::vector<T>& array) {
        for (size_t n = array.size(); n > 1; --n) {
            size_t k = static_cast<size_t>(rng.Next(static_cast<int>(n)));
            std::swap(array[n - 1], array[k]);
        }
    }
    static float GetRandomNumber(WRandom& rng, float minimum, float maximum) {
        return static_cast<float>(minimum + (maximum - minimum) * rng.NextDouble());
    }
};

}  // namespace Tansy
