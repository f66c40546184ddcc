#pragma once
// The cookbook's entry for code below it (the story's recipe unlock, the letter popup's badge): the
// cookbook's controller registers itself here when it wakes. While none is registered nothing unlocks.

#include "foundation/records/CookbookTypes.h"

namespace Tansy {

class ICookbookLink {
public:
    virtual ~ICookbookLink() = default;
    // Makes the recipe active (unlocking its collection first when told). True when it became active;
    // false when its collection is not active (or already completed) or holds no such recipe.
    virtual bool UnlockRecipe(Cookbook::CollectionType collection, Cookbook::RecipeType recipe,
                              bool unlockCollection) = 0;
    // Shows or hides the map's cookbook badge, in the map scene only.
    virtual void UpdateHUDNotif(bool forcedState) = 0;
};

class CookbookLink {
public:
    static ICookbookLink* Get() { return cookbook_; }
    static void Set(ICookbookLink* cookbook) { cookbook_ = cookbook; }
    static void Unset(ICookbookLink* cookbook) {
        if (cookbook_ == cookbook) cookbook_ = nullptr;
    }

private:
    static inline ICookbookLink* cookbook_ = nullptr;
};

}  // namespace Tansy
