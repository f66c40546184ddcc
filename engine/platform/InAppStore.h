#pragma once
// The in-app store: the products it sells, purchases, and the transactions the game must finish once it
// has granted what was bought. A transaction stays pending until the game finishes it, also across
// restarts, so a purchase interrupted between the store's charge and the game's grant is handed over
// again on the next start (the store of a phone behaves the same way).
//
// On the desktop the store is the test store below: its products and prices come from the catalogue
// resource "Store/Products", and each purchase asks the player to confirm in a small dialog that says
// plainly that no money is taken. The setting "store.purchaseResult" makes purchases "ask" (the
// default), "succeed" without asking, "cancel" or "fail", for tests and designers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace engine {

struct StoreProduct {
    std::string id;
    std::string title;
    std::string priceText;  // as the store shows it, currency included
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("title", title);
        v("priceText", priceText);
    }
};

struct StoreTransaction {
    std::string transactionId;
    std::string productId;
    template <class V>
    void Fields(V& v) {
        v("transactionId", transactionId);
        v("productId", productId);
    }
};

enum class PurchaseFailure { Cancelled, Failed, UnknownProduct, PurchaseInProgress, NotInitialized };
ENGINE_ENUM_NAMES(PurchaseFailure, Cancelled, Failed, UnknownProduct, PurchaseInProgress, NotInitialized)

class InAppStore {
public:
    virtual ~InAppStore() = default;

    // Raised for every transaction to grant: a purchase that completed, and at Initialize every one an
    // earlier run left unfinished.
    Event<const StoreTransaction&> OnPurchaseCompleted;
    // (product id, why)
    Event<const std::string&, PurchaseFailure> OnPurchaseFailed;

    // Connects to the store; onDone(false) when it cannot sell now. Pending transactions follow as
    // OnPurchaseCompleted once it succeeded.
    virtual void Initialize(std::function<void(bool ok)> onDone) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    // Starts a purchase; its end is one OnPurchaseCompleted or one OnPurchaseFailed.
    virtual void Purchase(const std::string& productId) = 0;
    // The game has granted the transaction; the store forgets it.
    virtual void FinishTransaction(const std::string& transactionId) = 0;
    virtual std::vector<StoreTransaction> PendingTransactions() const = 0;

    // The platform's store: the desktop test store unless one was installed.
    static InAppStore& Current();
    // Installs a store (a phone's, or a test's fake); nullptr goes back to the desktop test store.
    static void SetCurrent(std::unique_ptr<InAppStore> store);
};

// The desktop test store. Pending transactions are kept in the preferences store, so they survive a
// restart like a real store's.
class DesktopTestStore : public InAppStore {
public:
    static constexpr const char* kCatalogPath = "Store/Products";
    static constexpr const char* kDialogTemplate = "Prefabs/Platform/StorePurchaseDialog";
    static constexpr const char* kFailedNoticeTemplate = "Prefabs/Platform/StoreFailedNotice";
    static constexpr const char* kPendingKey = "DesktopTestStore.pending";
    static constexpr const char* kNextIdKey = "DesktopTestStore.nextTransaction";

    void Initialize(std::function<void(bool ok)> onDone) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<StoreProduct> Products() const override { return products_; }
    void Purchase(const std::string& productId) override;
    void FinishTransaction(const std::string& transactionId) override;
    std::vector<StoreTransaction> PendingTransactions() const override;

private:
    const StoreProduct* Find(const std::string& productId) const;
    void Complete(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailure why);
    void WritePending(const std::vector<StoreTransaction>& pending) const;

    bool initialized_ = false;
    bool purchasing_ = false;
    std::vector<StoreProduct> products_;
};

}  // namespace engine
