#pragma once
// What a level needs of the cookbook: the ingredient kinds and the choice of a level's ingredient. The
// cookbook's controller registers itself here when it starts; until then no level gets an ingredient.

#include <cstdint>

#include "chain/WBallType.h"
#include "engine/core/Enum.h"

class WLevel;

namespace Tansy::Cookbook {

enum class IngredientType : int32_t {
    None = 0,
    Strawberry = 1,
    Chocolate = 2,
    Blackberry = 3,
    Hazelnut = 200,
    Walnut = 201,
};
ENGINE_ENUM_NAMES(IngredientType, None, Strawberry, Chocolate, Blackberry, Hazelnut, Walnut)

// How a level's ingredient enters the level.
enum class IngredientBehavior : int32_t { None = 0, Detachable = 1, Crackable = 2 };
ENGINE_ENUM_NAMES(IngredientBehavior, None, Detachable, Crackable)

class ICookbookLevelService {
public:
    virtual ~ICookbookLevelService() = default;
    virtual IngredientType GetIngredientTypeForLevel(const WLevel& level) = 0;
    virtual WBallType GetBallTypeByIngredient(IngredientType ingredientType) = 0;
};

class CookbookLevelService {
public:
    // nullptr while no cookbook is running.
    static ICookbookLevelService* Get() { return service_; }
    static void Set(ICookbookLevelService* service) { service_ = service; }

private:
    static inline ICookbookLevelService* service_ = nullptr;
};

}  // namespace Tansy::Cookbook
