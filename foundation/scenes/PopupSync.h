#pragma once
// Lets the player keep the local progress or the server's when the two disagree. Both choices restart
// the start-up scene. Open parameters: [0] the server copy (std::shared_ptr<PlayerStatsData>), [1] the
// player id that goes with it (std::string).

#include <string>

#include "foundation/popups/Popup.h"

namespace engine {
class Text;
}

namespace Tansy::Popups {

class PopupSync : public Popup {
public:
    struct DataContainer {
        engine::Ref<engine::Text> levelNumber;
        engine::Ref<engine::Text> coinsNumber;
        template <class V>
        void Fields(V& v) {
            v("levelNumber", levelNumber);
            v("coinsNumber", coinsNumber);
        }
    };

    DataContainer onlineData;
    DataContainer localData;
    std::string onlineUUID;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("onlineData", onlineData);
        v("localData", localData);
    }

    void OnInitialized(const PopupParams& param) override;
    // Loads and merges the server's save first; the local player is deleted on the server only once
    // that merge succeeded, and the start-up restarts when the reply has been handled.
    void ChooseToLoadFromServer();
    void ChooseToKeepLocal();

private:
    bool choiceSent_ = false;
};

}  // namespace Tansy::Popups
