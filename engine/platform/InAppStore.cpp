/*
 * Simulates an in-app store on the desktop, with the setting "store.purchaseResult" or a dialog
 * deciding how each purchase ends. A completed purchase gets a transaction that is written to
 * PlayerPrefs before the event is raised, and it stays there until FinishTransaction removes it.
 * Initialize must succeed before Purchase is accepted, and it raises the completed event again for
 * whatever is still pending. The pending list is not cached in the object: each operation reads it
 * from the preferences and writes it back.
 */
#include "engine/platform/InAppStore.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

namespace {
std::unique_ptr<InAppStore>& Installed() {
    static auto* store = new std::unique_ptr<InAppStore>();  // leaked: outlives static tear-down
    return *store;
}

struct Catalog {
    std::vector<StoreProduct> products;
    template <class V>
    void Fields(V& v) {
        v("products", products);
    }
};
}  // namespace

InAppStore& InAppStore::Current() {
    auto& store = Installed();
    if (!store) store = std::make_unique<DesktopTestStore>();
    return *store;
}

void InAppStore::SetCurrent(std::unique_ptr<InAppStore> store) { Installed() = std::move(store); }

// ---- the desktop test store ---------------------------------------------------------------------------

void DesktopTestStore::Initialize(std::function<void(bool ok)> onDone) {
    if (!initialized_) {
        Catalog catalog;
        std::string error;
        auto json = Resources::LoadJson(kCatalogPath);
        if (!json || !FromJson(*json, catalog, &error)) {
            Log::Error("test store: the catalogue \"{}\" cannot be read {}", kCatalogPath, error);
            if (onDone) onDone(false);
            return;
        }
        // A product without an id could not be told apart by Find, so it is dropped before the
        // list is published.
        std::erase_if(catalog.products, [](const StoreProduct& p) { return p.id.empty(); });
        products_ = std::move(catalog.products);
        // Set only once the catalogue has been read, so a failed Initialize can be called again. A
        // later call after success skips the loading but still reports true and raises the pending
        // transactions.
        initialized_ = true;
        Log::Info("test store: {} products; purchases take no money", products_.size());
    }
    if (onDone) onDone(true);
    // The loop runs over a copy, so a handler may call FinishTransaction, which rewrites the
    // stored list, without disturbing it.
    for (const StoreTransaction& t : PendingTransactions()) OnPurchaseCompleted.Invoke(t);
}

const StoreProduct* DesktopTestStore::Find(const std::string& productId) const {
    auto it = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == productId; });
    // Points into products_, so it is valid only while that vector is unchanged.
    return it == products_.end() ? nullptr : &*it;
}

void DesktopTestStore::Purchase(const std::string& productId) {
    if (!initialized_) return Fail(productId, PurchaseFailure::NotInitialized);
    const StoreProduct* product = Find(productId);
    if (!product) return Fail(productId, PurchaseFailure::UnknownProduct);
    if (purchasing_) {
        // The first purchase is still being answered; the store takes one at a time.
        OnPurchaseFailed.Invoke(productId, PurchaseFailure::PurchaseInProgress);
        return;
    }
    // Any value other than the three tested below falls through to the asking dialog.
    const std::string mode = Settings::GetString("store.purchaseResult", "ask");
    if (mode == "succeed") return Complete(productId);
    if (mode == "cancel") return Fail(productId, PurchaseFailure::Cancelled);
    if (mode == "fail") {
        // Set before Show, because Show answers at once when the template is missing. Setting it
        // afterwards would overwrite the callback's reset and block every later purchase.
        purchasing_ = true;
        PlatformDialog::Show(kFailedNoticeTemplate, product->title, [this, productId](bool) {
            // Cleared before the result is raised, so a failure handler may start another purchase
            // straight away.
            purchasing_ = false;
            Fail(productId, PurchaseFailure::Failed);
        });
        return;
    }
    purchasing_ = true;
    PlatformDialog::Show(kDialogTemplate, product->title + "  " + product->priceText,
                         [this, productId](bool confirmed) {
                             // As above, the flag goes down first, which lets a handler of either
                             // event buy again.
                             purchasing_ = false;
                             if (confirmed)
                                 Complete(productId);
                             else
                                 Fail(productId, PurchaseFailure::Cancelled);
                         });
}

void DesktopTestStore::Complete(const std::string& productId) {
    // The counter is stored with the preferences, so ids go on across restarts. With nothing
    // stored, the first purchase becomes "test-1" and 2 is saved for the next one.
    // FinishTransaction matches on this id alone, so it has to be unique among the pending ones.
    int next = PlayerPrefs::GetInt(kNextIdKey, 1);
    PlayerPrefs::SetInt(kNextIdKey, next + 1);
    StoreTransaction transaction{"test-" + std::to_string(next), productId};
    auto pending = PendingTransactions();
    pending.push_back(transaction);
    // Written before the game hears of it: a crash during the grant leaves it pending for the next run.
    WritePending(pending);
    OnPurchaseCompleted.Invoke(transaction);
}

void DesktopTestStore::Fail(const std::string& productId, PurchaseFailure why) {
    Log::Info("test store: purchase of \"{}\" ended: {}", productId, EnumToString(why));
    OnPurchaseFailed.Invoke(productId, why);
}

void DesktopTestStore::FinishTransaction(const std::string& transactionId) {
    auto pending = PendingTransactions();
    auto before = pending.size();
    std::erase_if(pending, [&](const StoreTransaction& t) { return t.transactionId == transactionId; });
    // An unknown or already finished id removes nothing, and then nothing is written.
    if (pending.size() != before) WritePending(pending);
}

std::vector<StoreTransaction> DesktopTestStore::PendingTransactions() const {
    std::vector<StoreTransaction> pending;
    const std::string text = PlayerPrefs::GetString(kPendingKey, "");
    // No stored text means nothing is pending, which is not an error.
    if (text.empty()) return pending;
    std::string error;
    auto json = ParseJson(text, &error);
    if (!json || !FromJson(*json, pending, &error)) {
        Log::Error("test store: the pending transactions cannot be read {}", error);
        // Returns a fresh empty list instead of whatever was filled in before the parse failed.
        return {};
    }
    return pending;
}

void DesktopTestStore::WritePending(const std::vector<StoreTransaction>& pending) const {
    PlayerPrefs::SetString(kPendingKey, ToJson(pending).dump());
}

}  // namespace engine
