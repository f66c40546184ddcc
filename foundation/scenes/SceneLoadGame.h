#pragma once
// The start-up scene's controller: reads the save records and the string table, fills the loading bar,
// reconciles the player record with the web service's copy (the cloud sync), reveals the start menu and
// hands over to the scene controller when the player presses play.

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace engine {
class Animation;
}
class ProgressBar;
class ServiceButton;

namespace Tansy::Scenes {

class SceneLoadGame : public engine::Component {
public:
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::GameObject> loadedRoot;
    engine::Ref<engine::Animation> Animation;
    engine::Ref<ServiceButton> facebookButton;
    bool isLoading = false;

    template <class V>
    void Fields(V& v) {
        v("progressBar", progressBar);
        v("loadedRoot", loadedRoot);
        v("Animation", Animation);
        v("facebookButton", facebookButton);
    }

    void Awake() override;
    void Start() override;

    void LoadMap();
    void ConnectToFacebook();
    void LogoutFromFacebook();
    void SetButtonsState();

    engine::Routine LoadFromDevice();
    engine::Routine HandleDBSync();
    engine::Routine CreateNewPlayer(std::shared_ptr<bool> succeeded);
    engine::Routine DetermineProgress();

    // Where the loading routine is (tests and the debug overlay).
    int BarValue() const { return barValue_; }
    bool SyncFinished() const { return syncFinished_; }

private:
    void OnFBLogin();
    void OnFBLoginFail();
    float PlayClip(const std::string& name);

    int barValue_ = 0;
    bool syncFinished_ = false;
};

}  // namespace Tansy::Scenes
