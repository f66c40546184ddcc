// The shipped shop popup played by tapping: its tiles in the segment and in the full view, one set of
// tiles however often the catalogue reports ready, the no-internet notice, a purchase through the test
// store's dialog, and the watch-ad tile paying once per video watched to its end.

#include <gtest/gtest.h>

#include "engine/platform/ContentCatalog.h"
#include "engine/platform/InAppStore.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/platform/RewardedVideoAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "services/ads/AdsController.h"
#include "services/shop/PopupShop.h"
#include "services/shop/ShopController.h"
#include "services/shop/UIProductItem.h"
#include "services/shop/UIShopProduct.h"
#include "tests/services/ServicesFixture.h"

using Tansy::PlayerStatsData;
using Tansy::ShopController;
using Tansy::Popups::PopupShop;
using Tansy::Popups::PopupType;
using Booster = Tansy::GameLogic::Booster;

namespace {

class PopupShopTest : public tansy::test::ServicesFixture {
protected:
    // The popup controller comes from the persistent objects, and Open returns null without it, so
    // they are built before each test body.
    void SetUp() override {
        ServicesFixture::SetUp();
        BuildPersistentObjects();
    }
    // The ids of the tiles shown in one container, in order.
    static std::vector<std::string> Shown(engine::RectTransform* container) {
        std::vector<std::string> ids;
        // The container also holds children that are no shop products, such as the watch-ad and
        // offers tiles, and tiles the current view has switched off. Both are skipped, so the
        // result is what the player sees, in sibling order.
        for (engine::Transform* child : container->transform()->children())
            if (auto* tile = child->GetComponent<Tansy::UIShopProduct>(); tile && child->gameObject()->activeSelf())
                ids.push_back(tile->productId);
        return ids;
    }
    static Tansy::UIShopProduct* Tile(PopupShop* shop, const std::string& id) {
        // Searches the hidden tiles too, so a product outside the current segment can be found.
        // The shop keeps ownership, and an unknown id gives null.
        for (auto* tile : shop->Tiles())
            if (tile->productId == id) return tile;
        return nullptr;
    }
    static std::vector<std::string> ItemTexts(Tansy::UIShopProduct* tile) {
        std::vector<std::string> texts;
        // Reads the item rows alone. The coin line sits in its own field, so mbundle_5 with five
        // content lines gives four texts.
        for (auto* item : tile->verticalItemLayout->GetComponentsInChildren<UIProductItem>(true))
            texts.push_back(item->productQuantityText->text);
        return texts;
    }
};

TEST_F(PopupShopTest, TheSegmentViewShowsFiveOffersAndTheOffersTileShowsAllTwelve) {
    ::PlayerData::Instance().Segment(0);
    auto* shop = Open<PopupShop>(PopupType::PopupShop);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->initialisationSuccess);
    EXPECT_FALSE(shop->loadingTextGO->activeSelf());
    // The tiles for the whole catalogue exist from the start. The segment decides which of them
    // are active, five here, so switching views need not build anything.
    EXPECT_EQ(shop->Tiles().size(), 12u);
    EXPECT_EQ(Shown(shop->largeProductsParent.Get()), (std::vector<std::string>{"mbundle_2", "mbundle_1"}));
    EXPECT_EQ(Shown(shop->smallProductsParent.Get()), (std::vector<std::string>{"mcoins_1", "mcoins_2", "mcoins_3"}));
    // A reference to the live child list, checked before the tile view changes. The size assertion
    // has to come first, because size() - 2 is unsigned and would wrap round on a shorter list.
    auto& small = shop->smallProductsParent->transform()->children();
    ASSERT_GE(small.size(), 2u);
    EXPECT_EQ(small[small.size() - 2], shop->watchAdTransform->transform()) << "a video is ready";
    EXPECT_EQ(small.back(), shop->offersTransform->transform());
    EXPECT_TRUE(shop->watchAdTransform->gameObject()->activeSelf());
    EXPECT_EQ(shop->offersButtonText->text, "More Offers");

    Tap(shop->offersTransform.Get());
    StepFrames(2);
    // The full view splits the twelve into six bundles and six coin packs, and the row becomes
    // scrollable because it no longer fits the segment view's width.
    EXPECT_EQ(Shown(shop->largeProductsParent.Get()).size(), 6u);
    EXPECT_EQ(Shown(shop->smallProductsParent.Get()).size(), 6u);
    EXPECT_EQ(shop->offersButtonText->text, "Less Offers");
    EXPECT_TRUE(shop->offersScroll->horizontal);

    // The offers tile now stands at the far end: the player scrolls there to press it again.
    shop->offersScroll->SetHorizontalNormalizedPosition(1);
    Step();
    Tap(shop->offersTransform.Get());
    StepFrames(2);
    EXPECT_EQ(Shown(shop->largeProductsParent.Get()).size(), 2u);
    EXPECT_FALSE(shop->offersScroll->horizontal);
    // Folding back also rewinds the scroll. With scrolling switched off, a row left at its far end
    // could not be moved back by the player.
    EXPECT_FLOAT_EQ(shop->offersScroll->horizontalNormalizedPosition(), 0.f);
}

TEST_F(PopupShopTest, ABundleTileShowsItsCoinLineAndItsItemsTwoToARow) {
    auto* shop = Open<PopupShop>(PopupType::PopupShop);
    ASSERT_NE(shop, nullptr);
    auto* tile = Tile(shop, "mbundle_5");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->coinProduct->productQuantityText->text, "40,000");
    EXPECT_EQ(tile->productPriceText->text, "5.99€");
    EXPECT_EQ(tile->productNameText->text, "Royal Hamper");
    // The texts follow the order of the product's contents: Bomb 4, RainbowBomb 2, Smasher 4 and
    // Superstorm 2. Four items at two to a row make the two rows checked next.
    EXPECT_EQ(ItemTexts(tile), (std::vector<std::string>{"x4", "x2", "x4", "x2"}));
    EXPECT_EQ(tile->verticalItemLayout->transform()->childCount(), 2) << "two rows";
    auto items = tile->verticalItemLayout->GetComponentsInChildren<UIProductItem>(true);
    ASSERT_EQ(items.size(), 4u);
    // The item is called RainbowBomb in the contents but its picture is named after ColorBomb, so
    // the sprite name cannot be derived from the item's name.
    EXPECT_EQ(items[1]->productItemImage->sprite.path(), "Sprites/UI/icon_booster_ColorBomb") << "RainbowBomb";
    EXPECT_EQ(Tile(shop, "mcoins_6")->coinProduct->productQuantityText->text, "110,000");

    struct Case {
        int quantity;
        ProductFormatType format;
        const char* text;
    };
    // The pair 999 and 1000 marks the border where the thousands separator starts. The format, not
    // the size of the number, decides between the "x" prefix, the "h" suffix and plain grouped
    // digits.
    for (auto c : {Case{4, ProductFormatType::Default, "x4"}, Case{24, ProductFormatType::Hour, "24h"},
                   Case{100000, ProductFormatType::Coin, "100,000"}, Case{999, ProductFormatType::Coin, "999"},
                   Case{1000, ProductFormatType::Coin, "1,000"}})
        EXPECT_EQ(UIProductItem::FormatQuantity(c.quantity, c.format), c.text);
}

// Opened while the catalogue is loading, the shop shows the loading text, then the no-internet notice
// after three seconds, and builds its tiles once when the catalogue comes, whoever asked for it.
TEST_F(PopupShopTest, LoadingThenNoInternetThenOneSetOfTiles) {
    // Holds back just the first answer of a refresh. The two later steps reply inside their calls,
    // so one call of pending runs the refresh to its end, with an empty asset list that leaves the
    // built-in products in place.
    struct Silent : engine::ContentCatalog {
        std::function<void()> pending;
        void CheckForCatalogUpdates(std::function<void(bool, const std::vector<std::string>&)> onDone) override {
            pending = [onDone] { onDone(true, {}); };
        }
        void UpdateCatalogs(const std::vector<std::string>&, std::function<void(bool)> done) override { done(true); }
        void LoadAssetsWithLabel(const std::string&, std::function<void(const engine::Json&)>,
                                 std::function<void(bool, const std::vector<engine::Json>&)> onDone) override {
            onDone(true, {});
        }
    };
    auto owned = std::make_unique<Silent>();
    // The raw pointer is taken before ownership moves to SetCurrent, and stays usable until
    // another catalogue is set. The catalogue has to be in place before the popup opens, since
    // opening is what starts the loading.
    Silent* catalog = owned.get();
    engine::ContentCatalog::SetCurrent(std::move(owned));
    auto* shop = Open<PopupShop>(PopupType::PopupShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->loadingTextGO->activeSelf());
    EXPECT_FALSE(shop->noInternetPopupGO->activeSelf());
    // 190 frames at 60 a second are about 3.2 seconds, just past the limit. Open has already run
    // 30 frames, half a second, which is why the notice was still hidden above.
    StepFrames(60 * 3 + 10);
    EXPECT_TRUE(shop->noInternetPopupGO->activeSelf());
    EXPECT_TRUE(shop->Tiles().empty());

    ShopController::Instance().InitializeShop();  // the shop asks again: still one refresh
    ASSERT_TRUE(catalog->pending);
    // Moved out first, so that a new check made during the answer may assign pending without
    // destroying the function that is running.
    auto answer = std::move(catalog->pending);
    answer();
    // The popup hears the ready event a second time here. Building tiles on each event would give
    // 24 instead of 12.
    ShopController::Instance().InitializeShop();  // ready now: the event comes again
    Step();
    EXPECT_EQ(shop->Tiles().size(), 12u) << "one tile per product, made once";
    EXPECT_FALSE(shop->noInternetPopupGO->activeSelf());
    EXPECT_FALSE(shop->loadingTextGO->activeSelf());
}

TEST_F(PopupShopTest, BuyingThroughTheTestStoreGrantsTheBundleAndClosesTheShop) {
    auto* shop = Open<PopupShop>(PopupType::PopupShop);
    ASSERT_NE(shop, nullptr);
    // The raw shop pointer dangles once the popup is destroyed, while the Ref turns false. That is
    // what makes waiting for the close possible.
    engine::Ref<Tansy::Popups::Popup> ref(shop);
    auto& player = PlayerStatsData::Instance();
    // The amounts are noted first and compared as differences, so the test does not depend on what
    // a new player starts with.
    const int gold = player.GetGoldAmount();
    const int bombs = player.GetBoosterAmount(Booster::Bomb);
    const int smashers = player.GetBoosterAmount(Booster::Smasher);

    auto* tile = Tile(shop, "mbundle_2");
    ASSERT_NE(tile, nullptr);
    // The tap goes to the parent of the price text, the object that takes the press for buying.
    Tap(tile->productPriceText->transform()->parent()->gameObject());
    StepFrames(2);
    engine::PlatformDialog* dialog = engine::PlatformDialog::Current();
    ASSERT_NE(dialog, nullptr) << "the test store asks first";
    EXPECT_EQ(dialog->detail->text, "Sweet Box  2.99€") << "the store's own product title";
    auto* message = dialog->transform()->Find("Window/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->GetComponent<engine::Text>()->text.find("no money is taken"), std::string::npos);
    // Pressing the tile has moved nothing yet; the grant waits for the dialog's answer.
    EXPECT_EQ(player.GetGoldAmount(), gold);

    Tap(dialog->confirmButton.Get());
    // Tap runs two frames, and the whole path from the confirmed dialog through the store's event
    // to the wallet is done within them.
    EXPECT_EQ(player.GetGoldAmount(), gold + 4500);
    EXPECT_EQ(player.GetBoosterAmount(Booster::Bomb), bombs + 1);
    EXPECT_EQ(player.GetBoosterAmount(Booster::Smasher), smashers + 1);
    EXPECT_TRUE(ClosesWithin(ref)) << "a granted bundle closes the shop";
}

TEST_F(PopupShopTest, ACancelledPurchaseLeavesTheShopOpenAndTheWalletAlone) {
    auto* shop = Open<PopupShop>(PopupType::PopupShop);
    ASSERT_NE(shop, nullptr);
    engine::Ref<Tansy::Popups::Popup> ref(shop);
    const int gold = PlayerStatsData::Instance().GetGoldAmount();
    Tap(Tile(shop, "mcoins_1")->productPriceText->transform()->parent()->gameObject());
    StepFrames(2);
    ASSERT_NE(engine::PlatformDialog::Current(), nullptr);
    Tap(engine::PlatformDialog::Current()->cancelButton.Get());
    // Half a second of frames gives a late grant or a closing popup the chance to show before the
    // checks.
    StepFrames(30);
    EXPECT_TRUE(ref);
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), gold);
}

TEST_F(PopupShopTest, TheWatchAdTilePaysOncePerVideoWatchedToItsEnd) {
    // Registers itself as the map's HUD, so the refresh caused by the payment can be counted. It
    // must stay in scope for as long as the shop may pay.
    tansy::test::FakeMapHud hud;
    auto* shop = Open<PopupShop>(PopupType::PopupShop);
    ASSERT_NE(shop, nullptr);
    auto& player = PlayerStatsData::Instance();
    const int gold = player.GetGoldAmount();
    auto* ads = dynamic_cast<engine::DesktopRewardedVideo*>(&engine::RewardedVideoAds::Current());
    ASSERT_NE(ads, nullptr);

    // Left after two seconds of six: nothing.
    Tap(shop->watchAdTransform.Get());
    ASSERT_NE(ads->Showing(), nullptr);
    StepFrames(120);
    Tap(ads->Showing()->closeButton.Get());
    EXPECT_EQ(ads->Showing(), nullptr);
    EXPECT_EQ(player.GetGoldAmount(), gold);
    // The controller reports no further video even though this one was abandoned. The tile does
    // not go by that answer, as the second showing below proves.
    EXPECT_FALSE(AdsController::Instance()->isRewardedVideoAvailable()) << "one video per play session";

    // The tile stays and plays again; watched to the end it pays 150, once, however it is closed.
    Tap(shop->watchAdTransform.Get());
    ASSERT_NE(ads->Showing(), nullptr);
    // 370 frames are about 6.2 seconds, a little more than the six seconds the fixture sets for a
    // video.
    StepFrames(60 * 6 + 10);
    EXPECT_TRUE(ads->Showing()->Ended());
    EXPECT_EQ(player.GetGoldAmount(), gold) << "paid when the video closes";
    Tap(ads->Showing()->closeButton.Get());
    EXPECT_EQ(player.GetGoldAmount(), gold + 150);
    EXPECT_EQ(hud.refreshes, 1);
    // A second payment from a late or repeated close event would show up in these frames.
    StepFrames(10);
    EXPECT_EQ(player.GetGoldAmount(), gold + 150);
}

}  // namespace
