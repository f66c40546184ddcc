#pragma once
// The shop's catalogue: twelve products (six bundles of coins and boosters, six coin packs) in tile
// order, their names, price texts and contents, and the six segments that choose the five products a
// player sees first. Product templates of the content catalogue refresh names and contents for the rest
// of the run; the store sells the products, and a bought one is granted here exactly once, also when the
// game stopped half-way through its grant.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "foundation/scenes/ServiceLinks.h"
#include "services/shop/ShopConsts.h"

namespace engine {
struct StoreTransaction;
}

namespace Tansy {

class ShopController : public Services::IShopInitializer {
public:
    using StoreInitializedHandler = engine::Event<>;
    // Raised when the catalogue is ready.
    static inline StoreInitializedHandler OnStoreInitialized;
    static constexpr const char* kProductLabel = "shop";
    static constexpr const char* kGrantPlace = "ProcessPurchasedBundle";

    static ShopController& Instance();

    std::vector<std::string> shopProducts = {"mbundle_6", "mbundle_5", "mbundle_4", "mbundle_3",
                                             "mbundle_2", "mbundle_1", "mcoins_1",  "mcoins_2",
                                             "mcoins_3",  "mcoins_4",  "mcoins_5",  "mcoins_6"};

    // The built-in catalogue; remote templates change names and contents for the rest of the run.
    static std::map<std::string, std::string> BuiltInNames();
    static std::map<std::string, ProductContents> BuiltInContents();
    static std::map<std::string, std::string> BuiltInPrices();
    static std::vector<std::set<std::string>> BuiltInSegments();

    static inline std::map<std::string, std::string> productNames = BuiltInNames();
    static inline std::map<std::string, ProductContents> productContents = BuiltInContents();
    static inline std::map<std::string, std::string> productPricesStrings = BuiltInPrices();
    static inline std::vector<std::set<std::string>> shopProductsSegmented = BuiltInSegments();

    // Look-ups for catalogue ids; an id outside the catalogue gives "" or no contents (logged).
    static std::string GetProductName(const std::string& productId);
    static std::string GetProductPriceString(const std::string& productId);
    static const ProductContents& GetProductContents(const std::string& productId);
    // The coin packs (their ids contain "coin") get the small tile.
    static bool IsSmallProduct(const std::string& productId);
    // A segment outside 0 to 5 shows segment 0.
    static bool ExistsInSegment(const std::string& productId, int segmentation);

    // Ready: raises OnStoreInitialized at once. Not ready: starts the refresh unless one is running, so
    // however often the shop opens while it loads there is one refresh and one ready event.
    void InitializeShop() override;
    static void LoadAddressableProducts();
    static void HandleAddressablesDownload();
    static void EventAddressableProductsLoaded(bool succeeded, const std::vector<engine::Json>& assets);
    static void OnItemLoaded(const engine::Json&) {}

    // Buys through the platform's store; the grant follows the store's report of the purchase.
    void PurchaseProduct(const std::string& productId);
    // Grants a product's current contents and closes the shop popup.
    void ProcessPurchasedBundle(const std::string& id);
    // Grants a store transaction once: its contents are noted in the player record when the grant
    // begins, each paid line counts up in the same save that pays it, and the store forgets the
    // transaction only after the whole grant is saved. A transaction handed over again (after a crash)
    // pays only the lines still owed.
    void GrantTransaction(const engine::StoreTransaction& transaction);

    static bool IsReady() { return ready_; }
    static bool IsRefreshing() { return refreshing_; }
    // The built-in catalogue again, not ready and no refresh (the game's start, tests).
    static void Reset();

private:
    ShopController() = default;
    static void PayLine(ShopConsts::ProductContentItem item, int amount);
    static void CloseShopPopup();

    static inline bool ready_ = false;
    static inline bool refreshing_ = false;
    static inline bool storeStarted_ = false;
    static inline int generation_ = 0;  // refresh replies of an earlier Reset are ignored
};

}  // namespace Tansy
