/*
 * Ties each reward to its HUD counter through the icon's name. OnInitialized copies the parameters
 * and makes one icon per reward, named after its enum value; TargetOf and KilllRewardIcon later
 * compare that name to choose where the icon flies and which text is refreshed. TapToContinue
 * starts the flights and counts them in counter, and the listener on each flight's end calls
 * KilllRewardIcon, which counts down again and closes the popup at zero.
 */
#include "services/popups/PopupReward.h"

#include "engine/anim/Animation.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/scenes/MapHudLink.h"
#include "foundation/widgets/ItemLerper2.h"
#include "foundation/widgets/WItemLerper.h"


namespace {
using Tansy::ConsumableType;
using Tansy::MapHudLink;
using Tansy::PlayerStatsData;

// The map HUD's counter an icon of that name lands on; null without a map HUD.
engine::Text* TargetOf(const std::string& name) {
    auto* hud = MapHudLink::Get();
    if (!hud) return nullptr;
    if (name == "gold") return hud->GoldText();
    if (name == "life" || name == "unlimitedLives") return hud->LivesText();
    if (name == "star") return hud->StarsText();
    // Names without a counter of their own, such as "Bomb", fly to the level number.
    return hud->CurrentLevelNumberText();
}
}  // namespace

engine::Sprite PopupReward::GetRewardImage(ConsumableType type) const {
    switch (type) {
        case ConsumableType::gold: return gold;
        case ConsumableType::star: return stars;
        case ConsumableType::life: return life;
        case ConsumableType::unlimitedLives: return unlimitedLife;
        case ConsumableType::Bomb: return bomb;
        case ConsumableType::ColorMist: return colorMist;
        case ConsumableType::ColorBomb: return colorBomb;
        case ConsumableType::Smasher: return smasher;
        case ConsumableType::Thunderbolt: return thunderbolt;
        case ConsumableType::Superstorm: return superstorm;
    }
    // Reached for a value that no case names; the icon then gets an empty sprite.
    return {};
}

void PopupReward::OnInitialized(const Tansy::Popups::PopupParams& param) {
    Popup::OnInitialized(param);
    using Tansy::Popups::ParamAt;
    if (auto* list = ParamAt<std::vector<Tansy::Reward>>(param, 0)) rewardsList = *list;
    if (auto* start = ParamAt<engine::Vector3>(param, 1)) presentStartingPosition = *start;
    // The caller may come as a raw pointer or as a Ref, so slot 2 is tried as both; a form that
    // does not match leaves calledFrom as it was.
    if (auto* caller = ParamAt<Tansy::Popups::Popup*>(param, 2)) calledFrom = *caller;
    if (auto* caller = ParamAt<engine::Ref<Tansy::Popups::Popup>>(param, 2)) calledFrom = *caller;

    // The listener below tests this Ref before calling in, so a flight that ends when the popup no
    // longer resolves does nothing.
    engine::Ref<PopupReward> self(this);
    for (const Tansy::Reward& reward : rewardsList) {
        engine::GameObject* icon =
            engine::Templates::Instantiate(rewardImagePrefab, rewardsGroup ? rewardsGroup->transform() : transform());
        if (!icon) continue;
        // The name is used as data: TargetOf and KilllRewardIcon compare it with literals such as
        // "gold", so renaming an enum value means changing those strings too.
        icon->name = engine::EnumToString(reward.type);
        if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = GetRewardImage(reward.type);
        if (auto* text = icon->GetComponentInChildren<engine::Text>(true)) text->text = "x" + std::to_string(reward.amount);
        // An icon without an ItemLerper2 is still shown, but it is not listed for flight and does
        // not hold up closing.
        if (auto* flight = icon->GetComponent<ItemLerper2>()) {
            engine::Ref<engine::GameObject> iconRef(icon);
            flight->OnLerpEnd.AddListener([self, iconRef] {
                if (self) self->KilllRewardIcon(iconRef.Get());
            });
            rewardIconsOnScreen.emplace_back(flight);
        }
    }
}

void PopupReward::OnShow(const Tansy::Popups::PopupParams& param) {
    if (presentLerper) {
        // The lerper's start transform is moved if it has one, otherwise the lerper itself.
        engine::Transform* present = presentLerper->startPosition ? presentLerper->startPosition.Get() : presentLerper->transform();
        present->SetPosition(presentStartingPosition);
        // Must follow SetPosition, which places the present in world space and would overwrite a
        // local depth set earlier.
        present->localPosition.z = 0;
        presentLerper->ItemLerp();
    }
    if (rewardPopupAnimation) rewardPopupAnimation->Play("ShowReward");
    if (tapToContinueButton) tapToContinueButton->onClick.AddListener([this] { TapToContinue(); });
    Popup::OnShow(param);
}

void PopupReward::TapToContinue() {
    // A second tap must not start the same flights again, since each start also raises counter.
    if (tapToContinueButton) tapToContinueButton->onClick.RemoveAllListeners();
    auto flights = rewardIconsOnScreen;
    for (auto& flight : flights) {
        if (!flight) continue;
        // With three icons counter reaches 3 here, then falls to 2, 1 and 0 as they arrive, and
        // the third arrival closes the popup.
        ++counter;
        // Out of the grid first: the layout would put it back every frame.
        flight->transform()->SetParent(transform(), true);
        // Without a HUD target the flight keeps the end position it already has and still runs, so
        // the count still comes down.
        if (engine::Text* target = TargetOf(flight->gameObject()->name)) flight->endPosition = target->transform();
        flight->ItemLerp();
    }
    if (rewardPopupAnimation) rewardPopupAnimation->Play("HideReward");
    // Nothing to fly: the tap itself ends the popup.
    if (counter == 0) Close();
}

// Writes the player's current total instead of adding the reward to the displayed number, so
// several icons of one kind cannot make the text drift. Names other than the gold, life and star
// ones change no text.
void PopupReward::KilllRewardIcon(engine::GameObject* icon) {
    if (!icon) return;
    const std::string& name = icon->name;
    if (auto* hud = MapHudLink::Get()) {
        auto& player = PlayerStatsData::Instance();
        if (name == "gold" && hud->GoldText()) hud->GoldText()->text = std::to_string(player.GetGoldAmount());
        if ((name == "life" || name == "unlimitedLives") && hud->LivesText())
            hud->LivesText()->text = std::to_string(player.GetLivesCount());
        if (name == "star" && hud->StarsText()) hud->StarsText()->text = std::to_string(player.GetStarsCount());
    }
    counter -= 1;
    if (counter <= 0) Close();
    // Destroyed last because name is a reference into the icon.
    engine::Destroy(icon);
}

void PopupReward::ActionAfterClose() {
    if (calledFrom) calledFrom->Close();
}
