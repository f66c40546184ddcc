/*
 * Pairs a kind with an amount as plain saved data; granting it is left to RewardManager.
 */
#pragma once
// A reward: a consumable kind and an amount.

#include "engine/core/Enum.h"

namespace Tansy {

enum class ConsumableType {
    gold = 0,
    star = 1,
    life = 2,
    unlimitedLives = 3,
    Bomb = 4,
    ColorMist = 5,
    ColorBomb = 6,
    Smasher = 7,
    Thunderbolt = 8,
    Superstorm = 9,
};
ENGINE_ENUM_NAMES(ConsumableType, gold, star, life, unlimitedLives, Bomb, ColorMist, ColorBomb, Smasher, Thunderbolt,
                  Superstorm)

class Reward {
public:
    static constexpr const char* kSaveTypeName = "Tansy.Reward";

    ConsumableType type = ConsumableType::gold;
    int amount = 0;

    // Has to be spelled out, because the constructor below suppresses the implicit one; it yields
    // gold with amount 0.
    Reward() = default;
    Reward(ConsumableType t, int a) : type(t), amount(a) {}

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("amount", amount);
    }
};

}  // namespace Tansy
