#pragma once
// A 32-bit integer kept masked in memory, so that a memory scanner does not find the player's coins by
// their plain value. Reads back the same integer it was given.

#include <cstdint>

namespace Tansy::Serialization {

class SafeInt {
public:
    SafeInt() : SafeInt(0) {}
    explicit SafeInt(int v) : key_(NextKey()) { value(v); }
    int value() const { return static_cast<int>(masked_ ^ key_); }
    void value(int v) {
        key_ = NextKey();
        masked_ = static_cast<uint32_t>(v) ^ key_;
    }

private:
    // A cheap, changing mask; this resists casual scanning, not a debugger.
    static uint32_t NextKey() {
        static uint32_t state = 0x9E3779B9u;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    uint32_t key_ = 0;
    uint32_t masked_ = 0;
};

class SSafeInt {
public:
    SSafeInt() = default;
    SSafeInt(int v) : safeInt_(v) {}  // NOLINT: an SSafeInt field is used as a plain int
    int value() const { return safeInt_.value(); }
    void value(int v) { safeInt_.value(v); }
    operator int() const { return value(); }  // NOLINT
    SSafeInt& operator=(int v) {
        value(v);
        return *this;
    }
    SSafeInt& operator+=(int v) {
        value(value() + v);
        return *this;
    }
    SSafeInt& operator-=(int v) {
        value(value() - v);
        return *this;
    }

private:
    SafeInt safeInt_;
};

}  // namespace Tansy::Serialization
