#pragma once
// The development overlay: a toggle button that opens a list of action buttons (one list for the
// start-up scene, one for the map, one for the level scene), a small message panel and a frame-rate
// counter. It lives from the start-up scene to the end of the run while the debug switches say so, and
// removes itself in the level editor. The actions change the player record, the time scale and the
// level in play, open popups and load prepared save states.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace Tansy::Debugs {

struct DebugButton {
    static constexpr engine::Color defaultBGColor{1, 1, 1, 0.4f};
    static constexpr engine::Color deafultTxtColor{0, 0, 0, 0.7f};

    std::string name;
    std::function<void()> action;
    engine::Color bgColor = defaultBGColor;
    engine::Color txtColor = deafultTxtColor;

    DebugButton(std::string n, std::function<void()> a) : name(std::move(n)), action(std::move(a)) {}
    DebugButton(std::string n, std::function<void()> a, engine::Color bg)
        : name(std::move(n)), action(std::move(a)), bgColor(bg) {}
    DebugButton(std::string n, std::function<void()> a, engine::Color bg, engine::Color txt)
        : name(std::move(n)), action(std::move(a)), bgColor(bg), txtColor(txt) {}
};

class DebugController : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<DebugController>,
                        public Localization::IDebugLanguageSource {
public:
    static constexpr const char* presetPath = "Saves/";
    static constexpr engine::Color lightBrown{0.97f, 0.73f, 0.42f, 0.4f};
    static constexpr engine::Color lightBlue{0.4f, 0.79f, 0.93f, 0.4f};
    static constexpr engine::Color lightRed{0.93f, 0.4f, 0.44f, 0.4f};
    static constexpr engine::Color lightPurple{0.72f, 0.4f, 0.93f, 0.4f};

    engine::Ref<engine::RectTransform> toggleButton, scrollView, debugPanel;
    engine::Ref<engine::GameObject> contentRoot;
    engine::Ref<engine::Text> debugContent, fps;
    std::vector<DebugButton> buttonsInSceneLoading, buttonsInSceneMap, buttonsInSceneGame;
    bool timeScaleChanged = false;
    float timeScaleBeforeChanges = -1;
    std::string previousSceneName;
    // The language the overlay forces on the localisation (scene data); Unknown means unset.
    Localization::SystemLanguage overrideLanguage = Localization::SystemLanguage::Unknown;

    template <class V>
    void Fields(V& v) {
        v("overrideLanguage", overrideLanguage);
    }

    // The override, English once it is read while unset.
    Localization::SystemLanguage OverrideLanguage();
    // The localisation's view: the override while the debug switch is on and the build is not a web or
    // desktop player; nothing otherwise.
    std::optional<Localization::SystemLanguage> ForcedLanguage() override;

    // Frame-rate counter: windows of 1 / updateRateSeconds seconds of real time.
    std::string formatedString = "{value} FPS";
    float updateRateSeconds = 4;
    float frameCount = 0;  // frames in the current window, with the carried share of the last one
    float dt = 0;
    float _fps = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void OnSceneLoaded(engine::Scene& scene);
    void LoadSaveFromPreset(const std::string& fileName);
    void WinGame();
    void CollectAllBalls();
    void EditTimeScale(float value);
    void ResetTimeScale();
    void AlignUI(bool isSceneMap);
    void DestroyAllElements();
    void SpawnAllListElements(const std::vector<DebugButton>& list);
    void ClearAllActions();
    void AddLoadingActions();
    void AddMapActions();
    void AddGameActions();
    void DisableDebugPanel();
    void ToggleList();
    // The label's text for a rate: "60 FPS".
    static std::string FormatRate(const std::string& pattern, float rate);
    const std::vector<engine::GameObject*> ListButtons() const;

private:
    void Build();
    void ShowMessage(const std::string& text);
    engine::Connection sceneLoaded_;
    bool destroying_ = false;
};

}  // namespace Tansy::Debugs
