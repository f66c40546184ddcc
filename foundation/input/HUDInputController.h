#pragma once
// Switches touch input on the user interface on and off by zone, through the UI raycasters that route
// touches to controls: the scene's HUD has some, the persistent popup controller others. Switching does
// not nest: one "on" undoes any number of "off"s. Every scene starts with input on.

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

namespace engine {
class GraphicRaycaster;
}

namespace Tansy {

class HUDInputController : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<HUDInputController> {
public:
    enum class InputZone { GameHUD = 0, Popup = 1, All = 2 };

    engine::Ref<engine::GameObject> sceneHUD;
    // Captured when the component starts; raycasters made later (inside popups opened since) are not in it.
    std::map<InputZone, std::vector<engine::Ref<engine::GraphicRaycaster>>> inputZoneSettings;

    template <class V>
    void Fields(V& v) {
        v("sceneHUD", sceneHUD);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Before the lists are built (the component has not started yet) the call is ignored.
    void ToggleInput(InputZone zone, bool value);

private:
    engine::Connection sceneLoaded_;
};

ENGINE_ENUM_NAMES(HUDInputController::InputZone, GameHUD, Popup, All)

}  // namespace Tansy
