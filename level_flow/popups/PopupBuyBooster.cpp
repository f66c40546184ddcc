/*
 * Sells one pack of a single booster and keeps the level paused meanwhile. OnInitialized takes the
 * hold and fills the labels from the settings tables; BuyBooster reads the same tables again,
 * charges the gold and only then hands out the pack. The hold is released by the buttons' close
 * path, by a press on the fader or, failing both, in OnDestroy.
 */
#include "level_flow/popups/PopupBuyBooster.h"

#include "chain/WGameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/LevelPause.h"
#include "level_flow/WEndLevel.h"
#include "shooter/BoosterManager.h"

namespace Tansy::Popups {

namespace {
template <class M>
auto ValueOr(const M& table, GameLogic::Booster key, typename M::mapped_type fallback) {
    // A lookup with find leaves the table unchanged when the key is missing.
    auto it = table.find(key);
    return it == table.end() ? fallback : it->second;
}
}  // namespace

void PopupBuyBooster::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    LevelPause::Hold(this);
    // Without a booster parameter the field keeps its default, Bomb.
    if (const auto* b = ParamAt<GameLogic::Booster>(param, 0)) booster = *b;
    if (boosterName)
        boosterName->text = Localization::LocalizationManager::Get(ValueOr(WGameSettings::BoosterLocalizedNames, booster, ""));
    if (priceText) priceText->text = std::to_string(ValueOr(WGameSettings::BoosterPrices, booster, 0));
    if (amountText) amountText->text = "x" + std::to_string(ValueOr(WGameSettings::BoosterPackAmounts, booster, 0));
    if (boosterImage)
        if (auto it = boosterSprites.find(booster); it != boosterSprites.end()) boosterImage->sprite = it->second;
    if (buyButton) buyButton->onClick.AddListener([this] { BuyBooster(); });
    if (closeButton) closeButton->onClick.AddListener([this] { CustomClose(); });
}

void PopupBuyBooster::BuyBooster() {
    // One pack per popup: a second tap while it closes buys nothing more.
    if (bought_ || isClosing) return;
    const int price = ValueOr(WGameSettings::BoosterPrices, booster, 0);
    const int amount = ValueOr(WGameSettings::BoosterPackAmounts, booster, 0);
    // A booster missing from either table comes back as 0 and stops here, before any gold moves.
    if (price <= 0 || amount <= 0) {
        engine::Log::Error("PopupBuyBooster: {} has no price or pack", engine::EnumToString(booster));
        return;
    }
    // Nothing is marked as bought on a refused charge, so the player can try again after visiting
    // the shop.
    if (PlayerStatsData::Instance().AddGold(-price, "BuyBooster") != GoldChangeStatus::OK) {
        if (auto* popups = PopupController::Instance()) popups->ShowPopupOver(PopupType::PopupShop);
        return;
    }
    bought_ = true;
    WEndLevel::coinsSpentInLevel += price;
    GameLogic::BoosterManager::UpdateBoosterAmount(booster, amount);
    CustomClose();
}

void PopupBuyBooster::CustomClose() {
    LevelPause::Release(this);
    Close();
}

void PopupBuyBooster::FaderPressedOnAction() { LevelPause::Release(this); }

void PopupBuyBooster::OnDestroy() {
    // The check keeps a popup that has already released its hold from doing so twice.
    if (LevelPause::IsHeldBy(this)) LevelPause::Release(this);
}

}  // namespace Tansy::Popups
