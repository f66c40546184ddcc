#include "foundation/scenes/LevelRandom.h"

#include <map>

#include "engine/core/Random.h"

namespace Tansy {
namespace {
struct State {
    uint64_t levelSeed = 0;
    std::mt19937_64 chains{0};
    // The run's seeding the attempts count from, and the attempts per level.
    uint64_t seeding = ~0ull;
    std::map<int, int> attempts;
};
State& S() {
    static State s;
    return s;
}

// splitmix64's finaliser: every bit of the input reaches every bit of the output.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// FNV-1a: a generator's name as a number, the same on every platform.
uint64_t NameHash(std::string_view name) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : name) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

void SyncRun() {
    if (S().seeding != engine::Random::SeedCount()) {
        S().seeding = engine::Random::SeedCount();
        S().attempts.clear();
    }
}
}  // namespace

uint64_t LevelRandom::RoundSeed(uint64_t runSeed, int level, int attempt) {
    return Mix(Mix(Mix(runSeed) ^ static_cast<uint64_t>(level)) ^ static_cast<uint64_t>(attempt));
}

void LevelRandom::BeginLevel(int level) {
    SyncRun();
    const int attempt = ++S().attempts[level];
    Begin(RoundSeed(engine::Random::CurrentSeed(), level, attempt));
}

void LevelRandom::Begin(uint64_t levelSeed) {
    S().levelSeed = levelSeed;
    S().chains.seed(SeedFor("chains"));
}

uint64_t LevelRandom::LevelSeed() { return S().levelSeed; }

int LevelRandom::Attempts(int level) {
    SyncRun();
    auto it = S().attempts.find(level);
    return it == S().attempts.end() ? 0 : it->second;
}

uint32_t LevelRandom::SeedFor(std::string_view generator, int index) {
    return static_cast<uint32_t>(Mix(Mix(S().levelSeed ^ NameHash(generator)) + static_cast<uint64_t>(index)) >> 32);
}

std::mt19937_64& LevelRandom::Chains() { return S().chains; }

}  // namespace Tansy
