/*
 * Keeps the built-in catalogue, refreshes it from the content catalogue and turns store purchases
 * into coins and boosters. InitializeShop starts the refresh, whose replies end in
 * EventAddressableProductsLoaded; that marks the shop ready, starts the store and raises
 * OnStoreInitialized. PurchaseProduct only asks the store to sell: the payment follows in
 * GrantTransaction, which notes what is owed in the player record and pays it line by line. The
 * catalogue maps and state flags are static, and generation_ tells replies of the current refresh
 * from those begun before a Reset.
 */
#include "services/shop/ShopController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ContentCatalog.h"
#include "engine/platform/InAppStore.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/MapHudLink.h"
#include "foundation/scenes/SceneController.h"
#include "services/shop/ProductTemplate.h"
#include "shooter/BoosterManager.h"

namespace Tansy {

namespace {
using Item = ShopConsts::ProductContentItem;

struct BuiltIn {
    const char* id;
    const char* name;
    const char* price;
    ProductContents contents;
};

// A function-local static, built on the first call: the header's static inline maps are filled
// from it during static initialisation, so it must be ready whichever source file asks first.
const std::vector<BuiltIn>& Catalogue() {
    static const std::vector<BuiltIn> table = {
        {"mbundle_1", "Bundle1", "1.99€", {{Item::Coin, 1600}, {Item::Bomb, 1}}},
        {"mbundle_2", "Bundle2", "2.99€", {{Item::Coin, 4500}, {Item::Bomb, 1}, {Item::Smasher, 1}}},
        {"mbundle_3", "Bundle3", "3.99€", {{Item::Coin, 10000}, {Item::ColorMist, 2}, {Item::Smasher, 2}}},
        {"mbundle_4",
         "Bundle4",
         "4.99€",
         {{Item::Coin, 20000}, {Item::ColorMist, 4}, {Item::Smasher, 4}, {Item::Thunderbolt, 4}}},
        {"mbundle_5",
         "Bundle5",
         "5.99€",
         {{Item::Coin, 40000}, {Item::Bomb, 4}, {Item::RainbowBomb, 2}, {Item::Smasher, 4}, {Item::Superstorm, 2}}},
        {"mbundle_6",
         "Bundle6",
         "6.99€",
         {{Item::Coin, 100000},
          {Item::RainbowBomb, 4},
          {Item::ColorMist, 8},
          {Item::Superstorm, 4},
          {Item::Thunderbolt, 8}}},
        {"mcoins_1", "CoinBundle1", "1.99€", {{Item::Coin, 1000}}},
        {"mcoins_2", "CoinBundle2", "2.99€", {{Item::Coin, 5500}}},
        {"mcoins_3", "CoinBundle3", "3.99€", {{Item::Coin, 12000}}},
        {"mcoins_4", "CoinBundle4", "4.99€", {{Item::Coin, 25000}}},
        {"mcoins_5", "CoinBundle5", "5.99€", {{Item::Coin, 53000}}},
        {"mcoins_6", "CoinBundle6", "6.99€", {{Item::Coin, 110000}}},
    };
    return table;
}

}  // namespace

// The index is the segment number. A set only tells whether a product belongs; the tile order is
// in shopProducts. The sets overlap: mcoins_3 is in segments 0 to 4 but not in 5.
std::vector<std::set<std::string>> ShopController::BuiltInSegments() {
    return {
        {"mbundle_1", "mbundle_2", "mcoins_1", "mcoins_2", "mcoins_3"},
        {"mbundle_1", "mbundle_3", "mcoins_1", "mcoins_3", "mcoins_4"},
        {"mbundle_2", "mbundle_3", "mcoins_2", "mcoins_3", "mcoins_4"},
        {"mbundle_3", "mbundle_4", "mcoins_2", "mcoins_3", "mcoins_5"},
        {"mbundle_4", "mbundle_5", "mcoins_3", "mcoins_4", "mcoins_5"},
        {"mbundle_5", "mbundle_6", "mcoins_4", "mcoins_5", "mcoins_6"},
    };
}

std::map<std::string, std::string> ShopController::BuiltInNames() {
    std::map<std::string, std::string> names;
    for (const BuiltIn& p : Catalogue()) names[p.id] = p.name;
    return names;
}

std::map<std::string, std::string> ShopController::BuiltInPrices() {
    std::map<std::string, std::string> prices;
    for (const BuiltIn& p : Catalogue()) prices[p.id] = p.price;
    return prices;
}

std::map<std::string, ProductContents> ShopController::BuiltInContents() {
    std::map<std::string, ProductContents> contents;
    for (const BuiltIn& p : Catalogue()) contents[p.id] = p.contents;
    return contents;
}

namespace {

engine::Connection& CompletedConnection() {
    static auto* c = new engine::Connection();
    return *c;
}
engine::Connection& FailedConnection() {
    static auto* c = new engine::Connection();
    return *c;
}
}  // namespace

ShopController& ShopController::Instance() {
    static auto* instance = new ShopController();  // leaked: outlives static tear-down
    return *instance;
}

// Raising generation_ makes replies still on their way from an older refresh drop out. Clearing
// storeStarted_ lets the next refresh connect the purchase handlers again; until then no purchase
// is granted here.
void ShopController::Reset() {
    productNames = BuiltInNames();
    productContents = BuiltInContents();
    productPricesStrings = BuiltInPrices();
    shopProductsSegmented = BuiltInSegments();
    ready_ = false;
    refreshing_ = false;
    storeStarted_ = false;
    ++generation_;
    CompletedConnection().Disconnect();
    FailedConnection().Disconnect();
}

std::string ShopController::GetProductName(const std::string& productId) {
    auto it = productNames.find(productId);
    return it == productNames.end() ? std::string() : it->second;
}

std::string ShopController::GetProductPriceString(const std::string& productId) {
    auto it = productPricesStrings.find(productId);
    return it == productPricesStrings.end() ? std::string() : it->second;
}

// The result refers into the static map or to a shared empty list. Reset and a refresh can replace
// what it refers to, so keep a copy if the contents must outlast either.
const ProductContents& ShopController::GetProductContents(const std::string& productId) {
    static const ProductContents none;
    auto it = productContents.find(productId);
    if (it != productContents.end()) return it->second;
    engine::Log::Error("shop: no contents for the product \"{}\"", productId);
    return none;
}

bool ShopController::IsSmallProduct(const std::string& productId) { return productId.find("coin") != std::string::npos; }

bool ShopController::ExistsInSegment(const std::string& productId, int segmentation) {
    // With six segments, -1 and 6 both become 0 while 5 stays. The empty test must still follow,
    // because an empty list has no index 0 either.
    if (segmentation < 0 || segmentation >= static_cast<int>(shopProductsSegmented.size())) segmentation = 0;
    if (shopProductsSegmented.empty()) return false;
    return shopProductsSegmented[static_cast<size_t>(segmentation)].contains(productId);
}

// ---- the catalogue refresh --------------------------------------------------------------------------

void ShopController::InitializeShop() {
    if (ready_) {
        OnStoreInitialized.Invoke();
        return;
    }
    if (refreshing_) return;
    LoadAddressableProducts();
}

void ShopController::LoadAddressableProducts() { HandleAddressablesDownload(); }

void ShopController::HandleAddressablesDownload() {
    refreshing_ = true;
    // The callbacks carry the generation they started under. If Reset raises generation_ from 0 to
    // 1 during the update check, the reply still holds 0 and stops without loading anything or
    // touching the new state.
    const int generation = generation_;
    auto load = [generation] {
        if (generation != generation_) return;
        engine::ContentCatalog::Current().LoadAssetsWithLabel(
            kProductLabel, &ShopController::OnItemLoaded, [generation](bool ok, const std::vector<engine::Json>& assets) {
                if (generation == generation_) EventAddressableProductsLoaded(ok, assets);
            });
    };
    // A failed update check or catalogue update does not stop the refresh: the label load still runs.
    engine::ContentCatalog::Current().CheckForCatalogUpdates(
        [load, generation](bool ok, const std::vector<std::string>& catalogs) {
            if (generation != generation_) return;
            if (ok && !catalogs.empty())
                engine::ContentCatalog::Current().UpdateCatalogs(catalogs, [load](bool) { load(); });
            else
                load();
        });
}

// Lays the templates over the current maps: a known id gets a new name and contents, a new id is
// added, and the other products keep theirs. Prices stay untouched. If two assets share an id, the
// later one wins.
void ShopController::EventAddressableProductsLoaded(bool succeeded, const std::vector<engine::Json>& assets) {
    if (succeeded) {
        for (const engine::Json& asset : assets) {
            ProductTemplate product;
            if (!ProductTemplate::FromAsset(asset, product)) continue;
            productNames[product.product_id] = product.productName;
            productContents[product.product_id] = product.GetContentsDict();
        }
    } else {
        engine::Log::Warning("shop: the product templates did not load; the built-in catalogue stays");
    }
    // The shop also becomes ready after a failed load, since the maps still hold a usable
    // catalogue. Both flags change before the event, so its listeners see IsReady() as true.
    refreshing_ = false;
    ready_ = true;
    // The store starts once the catalogue's contents are final, so a purchase an earlier run left
    // unfinished is granted with this run's contents.
    if (!storeStarted_) {
        storeStarted_ = true;
        auto& store = engine::InAppStore::Current();
        // Both handlers are connected before Initialize, so a purchase the store reports while
        // starting already has a receiver.
        CompletedConnection() = store.OnPurchaseCompleted.Connect(
            [](const engine::StoreTransaction& t) { Instance().GrantTransaction(t); });
        FailedConnection() = store.OnPurchaseFailed.Connect([](const std::string& id, engine::PurchaseFailure why) {
            engine::Log::Info("shop: the purchase of \"{}\" did not go through ({})", id, engine::EnumToString(why));
        });
        store.Initialize([](bool ok) {
            if (!ok) engine::Log::Error("shop: the store cannot sell now");
        });
    }
    OnStoreInitialized.Invoke();
}

// ---- buying and granting ----------------------------------------------------------------------------

void ShopController::PurchaseProduct(const std::string& productId) {
    auto& store = engine::InAppStore::Current();
    if (!store.IsInitialized()) {
        engine::Log::Warning("shop: \"{}\" cannot be bought before the store has started", productId);
        return;
    }
    store.Purchase(productId);
}

// The cast to Booster relies on the two enums sharing their values below 100. An item that is
// neither coins nor a booster pays nothing, yet GrantTransaction counts its line, so the grant can
// finish.
void ShopController::PayLine(Item item, int amount) {
    auto& player = PlayerStatsData::Instance();
    if (item == Item::Coin) {
        player.AddGold(amount, kGrantPlace);
        player.Save(true);
        if (SceneController::isSceneMap()) MapHudLink::UpdateCollectables();
    } else if (ShopConsts::IsBooster(item)) {
        GameLogic::BoosterManager::UpdateBoosterAmount(static_cast<GameLogic::Booster>(item), amount);
    }
    // UnlimitedLives is shown on its tile but grants nothing.
}

// Keeps no record of the payment, so each call pays the full contents again; purchases reported by
// the store go through GrantTransaction instead.
void ShopController::ProcessPurchasedBundle(const std::string& id) {
    for (const auto& [item, amount] : GetProductContents(id)) PayLine(item, amount);
    CloseShopPopup();
}

// Example: mbundle_2 owes 4500 coins, one Bomb and one Smasher. If the run stops once the coins
// are saved with linesGranted at 1, the transaction handed over again finds its note and the loop
// resumes at index 1, the Bomb.
void ShopController::GrantTransaction(const engine::StoreTransaction& transaction) {
    auto& player = PlayerStatsData::Instance();
    const std::string key = transaction.transactionId;
    if (!player.purchaseGrants.contains(key)) {
        // Asked only when no grant is noted yet: one already begun carries its own contents and
        // can finish without the catalogue.
        if (!productContents.contains(transaction.productId)) {
            // Left pending: a later run whose catalogue knows the product grants it.
            engine::Log::Error("shop: a purchase of the unknown product \"{}\" stays with the store",
                               transaction.productId);
            return;
        }
        PurchaseGrant grant;
        grant.productId = transaction.productId;
        // The contents are copied so that a template changing the product between two runs neither
        // alters what this purchase owes nor shifts the lines that linesGranted counts.
        for (const auto& [item, amount] : productContents[transaction.productId])
            grant.contents.push_back({static_cast<int>(item), amount});
        player.purchaseGrants.emplace(key, std::move(grant));
    }
    while (true) {
        // Looked up by key on each pass, so no reference into the player record is held across
        // PayLine, which works on that record.
        PurchaseGrant& grant = player.purchaseGrants[key];
        if (grant.linesGranted >= static_cast<int>(grant.contents.size())) break;
        const PurchaseGrant::Line line = grant.contents[static_cast<size_t>(grant.linesGranted)];
        // Counted before paying: the line's own save then carries both.
        grant.linesGranted += 1;
        PayLine(static_cast<Item>(line.item), line.amount);
    }
    // The order matters: the paid grant is saved before the store lets go of the transaction, and
    // its note is erased last. If the run stops in between, a transaction that comes back finds
    // every line counted, skips the loop and pays nothing twice.
    player.Save(true);
    engine::InAppStore::Current().FinishTransaction(key);
    player.purchaseGrants.erase(key);
    player.Save(false);
    CloseShopPopup();
}

void ShopController::CloseShopPopup() {
    // A grant can arrive with no shop on screen, such as one left over from an earlier run; then
    // there is nothing to close.
    auto* popups = Popups::PopupController::Instance();
    if (!popups) return;
    if (auto* shop = popups->GetPopup(Popups::PopupType::PopupShop)) popups->ClosePopup(shop);
}

}  // namespace Tansy
