#pragma once
// The shop's product ids and the kinds of a product's content lines.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"

namespace ShopConsts {

namespace ProductStoreIDs {
inline constexpr const char* bundle1 = "mbundle_1";
inline constexpr const char* bundle2 = "mbundle_2";
inline constexpr const char* bundle3 = "mbundle_3";
inline constexpr const char* bundle4 = "mbundle_4";
inline constexpr const char* bundle5 = "mbundle_5";
inline constexpr const char* bundle6 = "mbundle_6";
inline constexpr const char* coinBundle1 = "mcoins_1";
inline constexpr const char* coinBundle2 = "mcoins_2";
inline constexpr const char* coinBundle3 = "mcoins_3";
inline constexpr const char* coinBundle4 = "mcoins_4";
inline constexpr const char* coinBundle5 = "mcoins_5";
inline constexpr const char* coinBundle6 = "mcoins_6";
}  // namespace ProductStoreIDs

// Values below 100 are the boosters' own values (RainbowBomb is the booster ColorBomb).
enum class ProductContentItem : int32_t {
    Bomb = 0,
    ColorMist = 1,
    RainbowBomb = 2,
    Smasher = 50,
    Thunderbolt = 51,
    Superstorm = 52,
    Coin = 100,
    UnlimitedLives = 150,
};
ENGINE_ENUM_NAMES(ProductContentItem, Bomb, ColorMist, RainbowBomb, Smasher, Thunderbolt, Superstorm, Coin,
                  UnlimitedLives)

inline bool IsBooster(ProductContentItem item) { return static_cast<uint32_t>(item) < 100u; }

}  // namespace ShopConsts

// A product's content lines in the order its tile shows them and the grant pays them.
using ProductContents = std::vector<std::pair<ShopConsts::ProductContentItem, int>>;
