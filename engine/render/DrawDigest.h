#pragma once
// Digests of what decides how a drawable draws, so the render system can tell a picture that stayed the
// same from one that changed without keeping a copy of the state (FNV-1a over the values' bytes).

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class DrawDigest {
public:
    void AddBytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h_ = (h_ ^ p[i]) * 0x100000001B3ull;
    }
    template <class T>
    DrawDigest& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof value);
        return *this;
    }
    DrawDigest& Add(const std::string& text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
        return *this;
    }
    template <class T>
    DrawDigest& Add(const std::vector<T>& values) {
        Add(values.size());
        if (!values.empty()) AddBytes(values.data(), values.size() * sizeof(T));
        return *this;
    }
    // Never 0: 0 means "no signature" to the render system.
    uint64_t value() const { return h_ ? h_ : 1; }

private:
    uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace engine
