#pragma once
// The continue offer after a ball reached the hole: pay coins (with bonus boosters from the second offer
// on) or, on the first offer, watch a rewarded video to pull the chains back and play on; declining lets
// the remaining balls run into the hole and the retry screen follow. The level stays paused meanwhile.

#include <vector>

#include "engine/Engine.h"
#include "foundation/player/Booster.h"
#include "foundation/popups/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Tansy {

class PopupRewind : public Popups::Popup {
public:
    struct RewindReward {
        engine::Ref<engine::GameObject> parentGO;
        template <class V>
        void Fields(V& v) {
            v("parentGO", parentGO);
        }
    };

    engine::Ref<engine::Button> rewindButton;
    engine::Ref<engine::Button> watchAdsButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> notEnougGoldText;
    engine::Ref<engine::Text> percentageText;
    std::vector<RewindReward> rewindRewards;
    bool playerCanceled = false;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("rewindButton", rewindButton);
        v("watchAdsButton", watchAdsButton);
        v("cancelButton", cancelButton);
        v("costText", costText);
        v("notEnougGoldText", notEnougGoldText);
        v("percentageText", percentageText);
        v("rewindRewards", rewindRewards);
    }

    // [int cost, int continue count]
    void OnInitialized(const Popups::PopupParams& param) override;
    void Rewind();
    void WatchAd();
    void Cancel();
    void CloseButtonAction() override;
    void FaderPressedOnAction() override;
    void ActionAfterClose() override;
    void OnDestroy() override;
    void RewindAnalyticEvent(int goldUsed, bool isAdWatched, int rewindCount);

    // The bonus boosters of a paid continue at this count: none for the first offer, then the table's
    // list, and past the table's end its last list.
    static std::vector<GameLogic::Booster> BonusBoosters(int count);

    int Cost() const { return cost_; }
    int Count() const { return count_; }
    const std::vector<GameLogic::Booster>& Bonus() const { return bonus_; }

private:
    int cost_ = 0;
    int count_ = 0;
    std::vector<GameLogic::Booster> bonus_;
    bool resumed_ = false;
};

}  // namespace Tansy
