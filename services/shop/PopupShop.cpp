/*
 * Builds the shop once the store reports ready and then only shows or hides what it built.
 * OnInitialized starts the timeout watch, subscribes to the ready signal, requests initialisation
 * and fades the content in. OnStoreInitialized makes all tiles and records for each whether it
 * belongs to the segment; ToggleShopMode and UpdateShownProducts use that record to switch views.
 * Each change of view runs in the same order: set tiles active, rebuild the layout, zero the item
 * alphas, then start SequentialFadeIn. The flags initialisationSuccess and fadingOut_ are how the
 * coroutines learn that they should stop.
 */
#include "services/shop/PopupShop.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/scenes/MapHudLink.h"
#include "services/ads/AdsController.h"
#include "services/shop/IconsHolder.h"
#include "services/shop/ShopController.h"
#include "services/shop/UIShopProduct.h"

namespace Tansy::Popups {


// Looks everything up once and keeps its own strings, so a tile's data is a snapshot from the
// moment it was made.
UIProductData::UIProductData(const std::string& id)
    : sprite(IconsHolder::BundleIcon(id)),
      productId(id),
      productName(ShopController::GetProductName(id)),
      productPrice(ShopController::GetProductPriceString(id)),
      productContents(ShopController::GetProductContents(id)) {}

int PopupShop::Segment() const { return ::PlayerData::Instance().Segment(); }

void PopupShop::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    // FadeIn raises alpha from its current value, so it has to start at 0.
    if (contentCanvasGroup) contentCanvasGroup->alpha = 0;
    if (cancelButton) cancelButton->onClick.AddListener([this] { CloseWithFade(); });
    if (loadingTextGO) loadingTextGO->SetActive(true);
    if (noInternetPopupGO) noInternetPopupGO->SetActive(false);
    if (watchAdTransform) watchAdTransform->gameObject()->SetActive(false);
    if (offersTransform) offersTransform->gameObject()->SetActive(false);
    if (offersButtonText) offersButtonText->text = Localization::LocalizationManager::Get(offersTextMinimized);
    if (offersButtonImage && moreOffersSprite) offersButtonImage->sprite = moreOffersSprite;
    StartRoutine(InitialisationTimeoutWatch());
    // Connected before InitializeShop, so that a ready signal raised during that call is not
    // missed.
    storeInitialized_ = ShopController::OnStoreInitialized.Connect([this] { OnStoreInitialized(); });
    ShopController::Instance().InitializeShop();
    StartRoutine(FadeIn());
}

void PopupShop::OnShow(const PopupParams& param) {
    Popup::OnShow(param);
    if (auto* analytics = Analytics::AnalyticsController::Instance()) analytics->AddEvent("ShoppOpened");
}

void PopupShop::OnStoreInitialized() {
    // The flag makes repeated signals harmless: a second pass would make every tile again. It also
    // ends InitialisationTimeoutWatch.
    if (initialisationSuccess) return;
    initialisationSuccess = true;
    storeInitialized_.Disconnect();
    if (loadingTextGO) loadingTextGO->SetActive(false);
    // The catalogue can arrive after the timeout, when the notice is already up.
    if (noInternetPopupGO) noInternetPopupGO->SetActive(false);

    const int segment = Segment();
    // Products outside the segment get a tile as well, only inactive, so pressing the offers tile
    // later has nothing to create.
    for (const std::string& id : ShopController::Instance().shopProducts) {
        bool small = ShopController::IsSmallProduct(id);
        auto& parent = small ? smallProductsParent : largeProductsParent;
        engine::GameObject* go = engine::Templates::Instantiate(small ? smallProductTemplate : largeProductTemplate,
                                                                parent ? parent->transform() : transform());
        auto* tile = go ? go->GetComponent<UIShopProduct>() : nullptr;
        // An instance without a UIShopProduct is destroyed, so no blank tile stays in the layout,
        // and the remaining products still get theirs.
        if (!tile) {
            engine::Log::Error("PopupShop: no tile could be made for \"{}\"", id);
            if (go) engine::Destroy(go);
            continue;
        }
        tile->SetupProduct(UIProductData(id));
        bool inSegment = ShopController::ExistsInSegment(id, segment);
        go->SetActive(inSegment);
        instantiatedProducts.emplace_back(tile, inSegment);
    }

    auto* ads = AdsController::Instance();
    // Availability is checked at this moment only; without a video ready now, the ad tile stays
    // hidden.
    if (watchAdTransform && ads && ads->isRewardedVideoAvailable()) {
        watchAdTransform->gameObject()->SetActive(true);
        watchAdTransform->transform()->SetAsLastSibling();
    }
    if (offersTransform) {
        offersTransform->gameObject()->SetActive(true);
        // Moved after the ad tile, so the offers tile ends up last when both share a parent.
        offersTransform->transform()->SetAsLastSibling();
    }
    RebuildLayout();

    contentItemsList.clear();
    // Large products are collected before small ones, and SequentialFadeIn plays the items in this
    // order.
    for (auto* parent : {largeProductsParent.Get(), smallProductsParent.Get()}) {
        if (!parent) continue;
        for (engine::Transform* child : parent->transform()->children())
            if (auto* group = child->GetComponentInChildren<engine::CanvasGroup>(true)) contentItemsList.emplace_back(group);
    }
    ResetContentAlpha();
    StartRoutine(SequentialFadeIn());
}

// Forces the layout now, so tiles have their new places before they start to appear.
void PopupShop::RebuildLayout() {
    for (auto* parent : {largeProductsParent.Get(), smallProductsParent.Get()})
        if (parent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

void PopupShop::ResetContentAlpha() {
    for (auto& group : contentItemsList)
        if (group) group->alpha = 0;
}

void PopupShop::ToggleShopMode() {
    // Flipped first because the label, the sprite, UpdateShownProducts and ResetScroll all read
    // the new mode.
    isFullShop = !isFullShop;
    StartRoutine(ResetScroll());
    // The label names what the next press does, so the full shop shows the "less offers" text.
    const std::string& key = isFullShop ? offersTextFull : offersTextMinimized;
    if (offersButtonText) offersButtonText->text = Localization::LocalizationManager::Get(key);
    if (offersButtonImage) offersButtonImage->sprite = isFullShop ? lessOffersSprite : moreOffersSprite;
    UpdateShownProducts();
}

void PopupShop::UpdateShownProducts() {
    for (auto& [tile, inSegment] : instantiatedProducts)
        if (tile) tile->gameObject()->SetActive(isFullShop || inSegment);
    RebuildLayout();
    ResetContentAlpha();
    StartRoutine(SequentialFadeIn());
}

void PopupShop::WatchAd() {
    auto* ads = AdsController::Instance();
    if (!ads) return;
    // A callback of its own for each video, so each watched video pays once and an early close nothing.
    ads->ShowRewardVideo(
        [](bool rewarded) {
            // The callback captures nothing from the popup, so paying out does not depend on the
            // shop still being open.
            if (!rewarded) return;
            PlayerStatsData::Instance().AddGold(kWatchAdCoins, kWatchAdPlace);
            MapHudLink::UpdateCollectables();
        },
        kAdPlacement);
}

void PopupShop::CloseWithFade() {
    // Further presses during the fade are ignored; otherwise each would start another FadeOut
    // ending in its own Close.
    if (fadingOut_ || isClosing) return;
    fadingOut_ = true;
    StartRoutine(FadeOut());
}

std::vector<UIShopProduct*> PopupShop::Tiles() const {
    std::vector<UIShopProduct*> tiles;
    for (auto& [tile, inSegment] : instantiatedProducts)
        if (tile) tiles.push_back(tile.Get());
    return tiles;
}

// Counted in real time: the shop also opens over a paused level.
engine::Routine PopupShop::InitialisationTimeoutWatch() {
    float waited = 0;
    while (waited <= initialisationTimeout) {
        if (initialisationSuccess) co_return;
        waited += engine::Time::unscaledDeltaTime;
        co_await engine::Wait::NextFrame();
    }
    // Only the notice is shown: the ready signal stays connected, so a late catalogue still fills
    // the shop.
    if (!initialisationSuccess && noInternetPopupGO) noInternetPopupGO->SetActive(true);
}

engine::Routine PopupShop::FadeIn() {
    ResetContentAlpha();
    if (!contentCanvasGroup) co_return;
    // The small floor avoids dividing by zero when the duration is set to 0 or less.
    const float duration = contentFadeInDuration > 0 ? contentFadeInDuration : 0.01f;
    // Stops as soon as closing begins, since FadeOut writes the same alpha. With a duration of
    // 0.25 s and frames of 0.1 s, alpha goes 0.4, 0.8, then 1.2 cut to 1.
    while (contentCanvasGroup && contentCanvasGroup->alpha < 1 && !fadingOut_) {
        contentCanvasGroup->alpha = std::min(1.f, contentCanvasGroup->alpha + engine::Time::unscaledDeltaTime / duration);
        co_await engine::Wait::NextFrame();
    }
    if (contentCanvasGroup && !fadingOut_) contentCanvasGroup->alpha = 1;
}

engine::Routine PopupShop::FadeOut() {
    const float duration = contentFadeInDuration > 0 ? contentFadeInDuration : 0.01f;
    float t = 0;
    // Without a canvas group the loop is skipped and the popup closes at once.
    while (t < duration && contentCanvasGroup) {
        t += engine::Time::unscaledDeltaTime;
        contentCanvasGroup->alpha = std::max(0.f, 1.f - t / duration);
        co_await engine::Wait::NextFrame();
    }
    if (contentCanvasGroup) contentCanvasGroup->alpha = 0;
    Close();
}

engine::Routine PopupShop::SequentialFadeIn() {
    co_await engine::Wait::EndOfFrame();
    // A copy keeps the iteration valid across the waits below, even if contentItemsList is
    // refilled meanwhile.
    auto items = contentItemsList;
    for (auto& group : items) {
        if (!group) continue;
        if (auto* anim = group->GetComponent<engine::Animation>()) anim->Play();
        // Staggers the items: the fifth starts at least 0.08 s after the first.
        co_await engine::Wait::Realtime(0.02);
    }
}

engine::Routine PopupShop::ResetScroll() {
    // ToggleShopMode starts this routine before it updates the tiles; waiting for the end of the
    // frame puts the scroll reset after that new layout.
    co_await engine::Wait::EndOfFrame();
    if (!offersScroll) co_return;
    offersScroll->SetHorizontalNormalizedPosition(0);
    // Horizontal scrolling is allowed only in the full shop.
    offersScroll->horizontal = isFullShop;
}

}  // namespace Tansy::Popups
