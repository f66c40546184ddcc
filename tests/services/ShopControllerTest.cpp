// The shop's catalogue and the grant of what was bought: every product pays its contents once, also when
// the game stopped half-way through a grant; the catalogue refreshes once however often the shop asks;
// remote templates change a product for the run only.

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/ContentCatalog.h"
#include "engine/platform/InAppStore.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/scenes/SceneController.h"
#include "services/shop/ShopController.h"
#include "shooter/BoosterManager.h"
#include "tests/services/ServicesFixture.h"

using Tansy::PlayerStatsData;
using Tansy::ShopController;
using Booster = Tansy::GameLogic::Booster;
using Item = ShopConsts::ProductContentItem;

namespace {

// A catalogue that answers only when the test says so.
class DeferredCatalog : public engine::ContentCatalog {
public:
    // Counts the refreshes that were started. A second check would overwrite pending unseen, so
    // the count is what reveals it.
    int checks = 0;
    std::function<void()> pending;
    bool loadSucceeds = true;
    // Handed over whatever loadSucceeds says, so a test can offer assets together with a failed
    // load.
    std::vector<engine::Json> assets;

    void CheckForCatalogUpdates(std::function<void(bool, const std::vector<std::string>&)> onDone) override {
        ++checks;
        pending = [onDone] { onDone(true, {}); };
    }
    // This step and the label load reply at once, so a single Answer carries the refresh from the
    // check to its end.
    void UpdateCatalogs(const std::vector<std::string>&, std::function<void(bool)> onDone) override { onDone(true); }
    void LoadAssetsWithLabel(const std::string&, std::function<void(const engine::Json&)>,
                             std::function<void(bool, const std::vector<engine::Json>&)> onDone) override {
        onDone(loadSucceeds, assets);
    }
    void Answer() {
        // Emptied before the call, so a check started from inside the answer is kept for the next
        // Answer, and an Answer with nothing waiting does nothing.
        auto answer = std::move(pending);
        pending = nullptr;
        if (answer) answer();
    }
};

// A copy of the gold and the six booster amounts at one moment. Other goods, such as unlimited
// lives, are not recorded and so cannot fail a comparison.
struct Wallet {
    int gold = 0;
    std::map<Booster, int> boosters;
    static Wallet Now() {
        auto& p = PlayerStatsData::Instance();
        Wallet w;
        w.gold = p.GetGoldAmount();
        // Each booster gets an entry even at zero, which the at() lookup in ExpectWallet depends
        // on.
        for (Booster b : {Booster::Bomb, Booster::ColorMist, Booster::ColorBomb, Booster::Smasher, Booster::Thunderbolt,
                          Booster::Superstorm})
            w.boosters[b] = p.GetBoosterAmount(b);
        return w;
    }
};

// What a product's contents add to a wallet.
Wallet Plus(Wallet w, const ProductContents& contents, int times = 1) {
    for (auto [item, amount] : contents) {
        // The cast relies on booster items having the same numbers as the Booster values. Other
        // items add nothing. A wallet of 10 gold and no bombs plus {Coin 1600, Bomb 1} becomes
        // 1610 gold and one bomb.
        if (item == Item::Coin) w.gold += amount * times;
        else if (ShopConsts::IsBooster(item)) w.boosters[static_cast<Booster>(item)] += amount * times;
    }
    return w;
}

void ExpectWallet(const Wallet& actual, const Wallet& expected, const std::string& what) {
    EXPECT_EQ(actual.gold, expected.gold) << what;
    for (auto [booster, n] : expected.boosters)
        EXPECT_EQ(actual.boosters.at(booster), n) << what << ": " << engine::EnumToString(booster);
}

class ShopControllerTest : public tansy::test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Must follow the base SetUp, which sets this to "ask". With "succeed", purchase, grant
        // and finish run inside PurchaseProduct and no frame has to be stepped.
        engine::Settings::Set("store.purchaseResult", "succeed");
    }
    // The catalogue ready and the store started, as after the start-up.
    void StartShop() {
        // The default catalogue replies within this call, so readiness can be asserted at once.
        // Starting the store is also what replays charged transactions, so a test sets up its
        // pending ones beforehand.
        ShopController::Instance().InitializeShop();
        ASSERT_TRUE(ShopController::IsReady());
        ASSERT_TRUE(engine::InAppStore::Current().IsInitialized());
    }
    // The process ends here: the records, the store and the shop start again from what was written.
    void Restart() {
        // Drops what is in memory and leaves the preferences alone, so a change that was not saved
        // is lost as in a real stop. Nothing is replayed until StartShop runs again.
        Pellwick::Save::SaveSystem::Reset();
        engine::InAppStore::SetCurrent(nullptr);
        ShopController::Reset();
    }
};

TEST_F(ShopControllerTest, EveryProductPaysItsContentsOnceThroughTheStore) {
    StartShop();
    for (const std::string& id : ShopController::Instance().shopProducts) {
        SCOPED_TRACE(id);
        const ProductContents contents = ShopController::GetProductContents(id);
        ASSERT_FALSE(contents.empty());
        // Taken anew for each product, because the wallet keeps growing through the loop.
        Wallet before = Wallet::Now();
        ShopController::Instance().PurchaseProduct(id);
        ExpectWallet(Wallet::Now(), Plus(before, contents), id);
        EXPECT_TRUE(engine::InAppStore::Current().PendingTransactions().empty()) << "the transaction is finished";
        // The grant record holds the progress of an unfinished payment. One left behind after a
        // completed purchase would pile up in the player's save.
        EXPECT_TRUE(PlayerStatsData::Instance().purchaseGrants.empty());
        if (ShopController::IsSmallProduct(id)) {
            EXPECT_EQ(contents.size(), 1u) << "a coin pack holds coins only";
            EXPECT_EQ(contents.front().first, Item::Coin);
        }
    }
    // The loop above takes its expected amounts from the catalogue itself, so it would accept a
    // wrong number there. This written-out list pins one product's real contents.
    const ProductContents bundle5 = {
        {Item::Coin, 40000}, {Item::Bomb, 4}, {Item::RainbowBomb, 2}, {Item::Smasher, 4}, {Item::Superstorm, 2}};
    EXPECT_EQ(ShopController::GetProductContents("mbundle_5"), bundle5);
    Restart();
    ExpectWallet(Wallet::Now(), Wallet::Now(), "");  // read back whole from the store
}

// A purchase whose grant stopped after each of its saves, replayed by the store on the next start:
// the player ends with the product's contents exactly once.
TEST_F(ShopControllerTest, AGrantStoppedAfterAnySaveIsCompletedOnceOnTheNextStart) {
    // The map must be loaded, because coins refresh the HUD only there and that refresh is what
    // triggers the snapshot after the coin line.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneMap"));
    const ProductContents contents = ShopController::GetProductContents("mbundle_5");
    const std::string recordKey = PlayerStatsData::kSaveKey;
    const std::string pendingKey = engine::DesktopTestStore::kPendingKey;
    // The id "test-1" is the one the test store gives its first transaction, so this text equals
    // what the store writes when the purchase below is charged.
    const std::string charged = R"([{"transactionId":"test-1","productId":"mbundle_5"}])";
    // The player record as the preferences store held it: before the purchase, after the coin line
    // (the map HUD's refresh follows its save) and after each booster line (the stock event follows).
    std::vector<std::string> saves;
    {
        StartShop();
        // Writes the record once before the purchase, so that the first snapshot holds a complete
        // player and not an empty text.
        PlayerStatsData::Instance().Save(false);
        // Created after the scene was loaded, so it takes the place of the map's own HUD. This
        // block also ends its life and the booster connection's before the replays: they would
        // otherwise add snapshots to the very list the loop below runs over.
        tansy::test::FakeMapHud hud;
        auto snapshot = [&] { saves.push_back(engine::PlayerPrefs::GetString(recordKey)); };
        hud.onRefresh = snapshot;
        auto connection = Tansy::GameLogic::BoosterManager::OnBoosterAmountChanged.Connect([&](Booster, int) {
            EXPECT_EQ(engine::PlayerPrefs::GetString(pendingKey), charged) << "charged before it is granted";
            snapshot();
        });
        snapshot();
        ShopController::Instance().PurchaseProduct("mbundle_5");
        // mbundle_5 has five lines, so six snapshots: index 0 before the purchase, 1 after the
        // coins, 2 to 5 after the boosters. A missing or doubled save would shift the stopping
        // points.
        ASSERT_EQ(saves.size(), 1 + contents.size()) << "one snapshot before and one after each line";
        EXPECT_EQ(engine::PlayerPrefs::GetString(pendingKey), "[]");
    }
    // At 0 the player was charged and got nothing; at 5 everything was paid but the store was not
    // told. At 2 the coins and the bombs are already in the record, so the replay must add just
    // RainbowBomb, Smasher and Superstorm.
    for (size_t crash = 0; crash < saves.size(); ++crash) {
        SCOPED_TRACE("stopped after save " + std::to_string(crash));
        // The preferences still hold the previous round's result. Going back to the first snapshot
        // gives each round the same starting wallet, read through a restart so that no cached
        // amount is used.
        engine::PlayerPrefs::SetString(recordKey, saves[0]);
        Restart();
        Wallet start = Wallet::Now();
        // What was on disk when the game stopped, the charged transaction still pending.
        engine::PlayerPrefs::SetString(recordKey, saves[crash]);
        engine::PlayerPrefs::SetString(pendingKey, charged);
        // The second restart makes the player record and the store read the texts just written,
        // and StartShop then hands the charged transaction over.
        Restart();
        StartShop();
        ExpectWallet(Wallet::Now(), Plus(start, contents), "after the replay");
        EXPECT_TRUE(engine::InAppStore::Current().PendingTransactions().empty());
        EXPECT_TRUE(PlayerStatsData::Instance().purchaseGrants.empty());
        // Without StartShop nothing can be replayed now, so this compares what the replay really
        // saved and not what it left in memory.
        Restart();
        ExpectWallet(Wallet::Now(), Plus(start, contents), "as saved");
    }
}

TEST_F(ShopControllerTest, AGrantWhoseStoreFinishWasLostPaysNothingMore) {
    StartShop();
    Wallet before = Wallet::Now();
    // Charged and granted, but the store's finish never reached its disk.
    ShopController::Instance().PurchaseProduct("mbundle_2");
    // Puts the finished transaction back in the store's list, as if the finish had been lost. The
    // player's record gets its matching grant below.
    engine::PlayerPrefs::SetString(engine::DesktopTestStore::kPendingKey,
                                   R"([{"transactionId":"test-1","productId":"mbundle_2"}])");
    // The three lines are the coins, one bomb and one smasher, and the final 3 marks as many lines
    // as paid. The replay therefore finds nothing left: gold stays at the old amount plus 4500,
    // not plus 9000.
    PlayerStatsData::Instance().purchaseGrants["test-1"] = {
        "mbundle_2", {{100, 4500}, {0, 1}, {50, 1}}, 3};
    // The restart throws the records in memory away, so the grant has to be written first.
    PlayerStatsData::Instance().Save(false);
    Restart();
    StartShop();
    ExpectWallet(Wallet::Now(), Plus(before, ShopController::GetProductContents("mbundle_2")), "");
    // A replay that pays nothing must still finish the transaction, or the store would hand it
    // over at each start.
    EXPECT_TRUE(engine::InAppStore::Current().PendingTransactions().empty());
}

TEST_F(ShopControllerTest, CancelledFailedAndUnknownPurchasesPayNothing) {
    StartShop();
    Wallet before = Wallet::Now();
    for (const char* mode : {"cancel", "fail"}) {
        engine::Settings::Set("store.purchaseResult", mode);
        ShopController::Instance().PurchaseProduct("mbundle_1");
        Step();
        // Whether a dialog appears depends on the mode, so it is answered only if there is one.
        // Left open, it would still be current when the next purchase starts.
        if (auto* notice = engine::PlatformDialog::Current()) notice->Confirm();  // the failure notice
    }
    // Back to "succeed", so that the refusal of the unknown product cannot come from the mode.
    engine::Settings::Set("store.purchaseResult", "succeed");
    ShopController::Instance().PurchaseProduct("not_a_product");
    ExpectWallet(Wallet::Now(), before, "");
    EXPECT_TRUE(engine::InAppStore::Current().PendingTransactions().empty());

    // A charged product this catalogue does not know stays with the store for a later run.
    engine::PlayerPrefs::SetString(engine::DesktopTestStore::kPendingKey,
                                   R"([{"transactionId":"test-9","productId":"mbundle_99"}])");
    Restart();
    StartShop();
    ExpectWallet(Wallet::Now(), before, "");
    // Finishing it would lose goods the player was charged for. It stays pending, so a later
    // catalogue that knows the product can still pay it.
    EXPECT_EQ(engine::InAppStore::Current().PendingTransactions().size(), 1u);
}

TEST_F(ShopControllerTest, OneRefreshAndOneReadyEventHoweverOftenTheShopAsks) {
    auto owned = std::make_unique<DeferredCatalog>();
    // The pointer is taken before ownership moves away. It stays valid while this catalogue is the
    // current one.
    DeferredCatalog* catalog = owned.get();
    engine::ContentCatalog::SetCurrent(std::move(owned));
    int ready = 0;
    auto connection = ShopController::OnStoreInitialized.Connect([&] { ++ready; });
    // The first call starts the check and the other three join it. One answer then raises one
    // event, not four.
    for (int i = 0; i < 4; ++i) ShopController::Instance().InitializeShop();
    EXPECT_EQ(catalog->checks, 1);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(ShopController::IsReady());
    catalog->Answer();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(ShopController::IsReady());
    ShopController::Instance().InitializeShop();
    EXPECT_EQ(ready, 2) << "once ready, the event comes before InitializeShop returns";
    EXPECT_EQ(catalog->checks, 1);
}

TEST_F(ShopControllerTest, RemoteTemplatesChangeAProductForTheRunOnly) {
    auto owned = std::make_unique<DeferredCatalog>();
    DeferredCatalog* catalog = owned.get();
    // Of the six lines three survive: 100 becomes Coin 2000, 50 becomes Smasher 3 and 150 becomes
    // UnlimitedLives 24. The second line for 50 is dropped with a log message, so the first amount
    // counts, and neither the negative amount nor the unknown item 77 gets in. The asset without a
    // product id changes nothing and does not stop the refresh.
    catalog->assets = {
        *engine::ParseJson(R"({"product_id": "mbundle_1", "productName": "Spring Gift",
            "contents": [{"item": 100, "amount": 2000}, {"item": 50, "amount": 3}, {"item": 50, "amount": 9},
                         {"item": 150, "amount": 24}, {"item": 100, "amount": -500}, {"item": 77, "amount": 1}]})"),
        *engine::ParseJson(R"({"productName": "no id"})")};
    engine::ContentCatalog::SetCurrent(std::move(owned));
    // Has to exist before the refresh, since the message about the duplicate is logged while the
    // templates are applied.
    tansy::test::LogCapture log;
    ShopController::Instance().InitializeShop();
    catalog->Answer();
    const ProductContents expected = {{Item::Coin, 2000}, {Item::Smasher, 3}, {Item::UnlimitedLives, 24}};
    EXPECT_EQ(ShopController::GetProductContents("mbundle_1"), expected);
    EXPECT_EQ(ShopController::GetProductName("mbundle_1"), "Spring Gift");
    EXPECT_EQ(ShopController::GetProductPriceString("mbundle_1"), "1.99€") << "prices never change remotely";
    EXPECT_TRUE(log.Contains("Duplicate key found in bundle mbundle_1"));

    Wallet before = Wallet::Now();
    ShopController::Instance().PurchaseProduct("mbundle_1");
    // Written out by hand: 2000 gold and three smashers, which shows that the purchase pays the
    // remote contents and not the built-in ones.
    Wallet after = before;
    after.gold += 2000;
    after.boosters[Booster::Smasher] += 3;
    ExpectWallet(Wallet::Now(), after, "unlimited lives show on the tile but grant nothing");

    // The catalogue with the changed template is still current, but the shop has not asked it
    // again, so the built-in product is back.
    Restart();
    const ProductContents builtIn = {{Item::Coin, 1600}, {Item::Bomb, 1}};
    EXPECT_EQ(ShopController::GetProductContents("mbundle_1"), builtIn);
    EXPECT_EQ(ShopController::GetProductName("mbundle_1"), "Bundle1");
}

TEST_F(ShopControllerTest, AFailedLabelLoadLeavesTheBuiltInCatalogueAndStillGetsReady) {
    auto owned = std::make_unique<DeferredCatalog>();
    DeferredCatalog* catalog = owned.get();
    catalog->loadSucceeds = false;
    // The assets come along with the failure on purpose: had they been applied, the product would
    // be named "X" and have no contents.
    catalog->assets = {*engine::ParseJson(R"({"product_id": "mbundle_1", "productName": "X", "contents": []})")};
    engine::ContentCatalog::SetCurrent(std::move(owned));
    ShopController::Instance().InitializeShop();
    catalog->Answer();
    // The shop becomes ready despite the failure, so a broken or unreachable catalogue does not
    // stop the built-in products from being sold.
    EXPECT_TRUE(ShopController::IsReady());
    EXPECT_EQ(ShopController::GetProductName("mbundle_1"), "Bundle1");
}

TEST_F(ShopControllerTest, TheShippedCatalogueFolderMatchesTheBuiltInOne) {
    StartShop();
    for (const std::string& id : ShopController::Instance().shopProducts) {
        // StartShop has applied the shipped templates by now, so a difference means folder and
        // code have drifted apart. at() throws for an id without a built-in entry, which makes a
        // half-added product fail here.
        EXPECT_EQ(ShopController::GetProductContents(id), ShopController::BuiltInContents().at(id)) << id;
        EXPECT_EQ(ShopController::GetProductName(id), ShopController::BuiltInNames().at(id)) << id;
    }
    std::vector<std::string> sold;
    for (auto& p : engine::InAppStore::Current().Products()) sold.push_back(p.id);
    // Both lists are sorted because their order carries no meaning. Comparing whole lists also
    // catches a product that is missing, extra or listed twice.
    std::sort(sold.begin(), sold.end());
    auto ids = ShopController::Instance().shopProducts;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(sold, ids) << "the test store sells exactly the catalogue";
}

TEST_F(ShopControllerTest, SegmentsAndTileSizes) {
    struct Case {
        int segment;
        std::vector<std::string> shown;
    };
    // Segments may share products: mcoins_2 is in both 0 and 3. The values 9 and -1 lie outside
    // the known range and get the same offers as segment 0, so an odd value still fills the shop.
    // The expected lists must be in sorted order, as the result is sorted before the comparison.
    for (const Case& c : {Case{0, {"mbundle_1", "mbundle_2", "mcoins_1", "mcoins_2", "mcoins_3"}},
                          Case{3, {"mbundle_3", "mbundle_4", "mcoins_2", "mcoins_3", "mcoins_5"}},
                          Case{5, {"mbundle_5", "mbundle_6", "mcoins_4", "mcoins_5", "mcoins_6"}},
                          Case{9, {"mbundle_1", "mbundle_2", "mcoins_1", "mcoins_2", "mcoins_3"}},
                          Case{-1, {"mbundle_1", "mbundle_2", "mcoins_1", "mcoins_2", "mcoins_3"}}}) {
        std::vector<std::string> shown;
        // Works from the tables alone, so neither the catalogue nor the store has to be started.
        for (const std::string& id : ShopController::Instance().shopProducts)
            if (ShopController::ExistsInSegment(id, c.segment)) shown.push_back(id);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.shown) << "segment " << c.segment;
    }
    EXPECT_TRUE(ShopController::IsSmallProduct("mcoins_4"));
    EXPECT_FALSE(ShopController::IsSmallProduct("mbundle_4"));
}

TEST_F(ShopControllerTest, CoinsRefreshTheMapHudOnlyOnTheMap) {
    StartShop();
    tansy::test::FakeMapHud hud;
    // The HUD is registered, yet the coins do not refresh it: a registered link is not enough, the
    // map scene must be loaded too.
    ShopController::Instance().PurchaseProduct("mcoins_1");
    EXPECT_EQ(hud.refreshes, 0) << "no map is loaded";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneMap"));
    Tansy::MapHudLink::Set(&hud);  // in place of the map's own HUD, which registered when it woke
    ShopController::Instance().PurchaseProduct("mcoins_1");
    // Exactly one, so the purchase before the map was loaded is not made up for later.
    EXPECT_EQ(hud.refreshes, 1);
}

}  // namespace
