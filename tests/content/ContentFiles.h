// Readers shared by the content checks: JSON tables, PNG headers and sprite paths under resources/.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace content {

inline const std::filesystem::path kResources = TANSY_SOURCE_RESOURCES;

inline nlohmann::ordered_json ReadJson(const std::string& gamePath) {
    std::ifstream f(kResources / gamePath);
    EXPECT_TRUE(f.good()) << gamePath;
    return nlohmann::ordered_json::parse(f, nullptr, /*allow_exceptions=*/false);
}

struct PngSize {
    bool ok = false;
    uint32_t width = 0, height = 0;
};

// Reads the signature and the IHDR chunk, which every valid PNG starts with.
inline PngSize ReadPngSize(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!f.read(reinterpret_cast<char*>(h.data()), h.size())) return {};
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(sig, sig + 8, h.begin()) || std::string(h.begin() + 12, h.begin() + 16) != "IHDR") return {};
    auto be = [&](int at) { return uint32_t(h[at]) << 24 | uint32_t(h[at + 1]) << 16 | uint32_t(h[at + 2]) << 8 | h[at + 3]; };
    return {true, be(16), be(20)};
}

inline PngSize Sprite(const std::string& gamePath) {
    PngSize s = ReadPngSize(kResources / (gamePath + ".png"));
    EXPECT_TRUE(s.ok) << gamePath << ".png is missing or not a PNG";
    EXPECT_GT(s.width, 0u) << gamePath;
    EXPECT_GT(s.height, 0u) << gamePath;
    return s;
}

// Every string in a table that names a sprite.
inline void ForEachSpritePath(const nlohmann::ordered_json& j, const std::function<void(const std::string&)>& f) {
    if (j.is_string()) {
        const std::string s = j;
        if (s.rfind("Sprites/", 0) == 0) f(s);
    } else if (j.is_structured()) {
        for (const auto& v : j) ForEachSpritePath(v, f);
    }
}

}  // namespace content
