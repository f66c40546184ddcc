#pragma once
// What a level needs of the cookbook: the ingredient kinds and the choice of a level's ingredient. The
// cookbook's controller registers itself here when it starts; until then no level gets an ingredient.

#include <cstdint>

#include "chain/WBallType.h"
#include "foundation/records/CookbookTypes.h"

class WLevel;

namespace Tansy::Cookbook {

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
    static void Unset(ICookbookLevelService* service) {
        if (service_ == service) service_ = nullptr;
    }

private:
    static inline ICookbookLevelService* service_ = nullptr;
};

}  // namespace Tansy::Cookbook
