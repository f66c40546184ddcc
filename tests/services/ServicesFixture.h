#pragma once
// The start-up scene's persistent objects as shipped (popups, audio, analytics, sessions, ads, social
// login, notifications, the shop's icons), built headless over the foundation fixture with the English
// texts, scripted input and every service static reset, plus the player's taps.

#include <functional>
#include <map>
#include <vector>
#include <string>

#include "engine/Engine.h"
#include "foundation/popups/Popup.h"
#include "foundation/popups/PopupType.h"
#include "foundation/scenes/MapHudLink.h"
#include "tests/foundation/FoundationFixture.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace tansy::test {

// A stand-in for the map's HUD: four texts on a canvas of their own, counting its refreshes.
class FakeMapHud : public Tansy::IMapHud {
public:
    FakeMapHud();
    ~FakeMapHud() override;
    void UpdateCollectables() override {
        ++refreshes;
        if (onRefresh) onRefresh();
    }
    engine::Text* GoldText() const override { return gold.Get(); }
    engine::Text* LivesText() const override { return lives.Get(); }
    engine::Text* StarsText() const override { return stars.Get(); }
    engine::Text* CurrentLevelNumberText() const override { return level.Get(); }
    void SetCookbookBadge(bool shown) override { badge = shown; }
    ::ButtonVisibility* PlayButtonVisibility() const override { return nullptr; }

    int refreshes = 0;
    bool badge = false;
    std::function<void()> onRefresh;
    engine::Ref<engine::Text> gold, lives, stars, level;
};

// Sets the process's time zone for one test ("Europe/Belgrade", or POSIX "X-2" for UTC+2).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz);
    ~ScopedTimeZone();

private:
    std::string old_;
    bool hadOld_ = false;
};

class ServicesFixture : public FoundationFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the objects of "Scenes/SceneLoadGame" except the start-up controller itself.
    void BuildPersistentObjects();
    // Opens a popup by type and steps past its show clip.
    Tansy::Popups::Popup* Open(Tansy::Popups::PopupType type, const Tansy::Popups::PopupParams& param = {});
    template <class T>
    T* Open(Tansy::Popups::PopupType type, const Tansy::Popups::PopupParams& param = {}) {
        return dynamic_cast<T*>(Open(type, param));
    }
    // A press and release at the middle of a UI object, as the player's finger.
    void Tap(engine::Component* target);
    void Tap(engine::GameObject* target);
    bool ClosesWithin(engine::Ref<Tansy::Popups::Popup> popup, int frames = 120);
    // The product-analytics provider's events of that name, as (parameter name -> value) maps.
    static std::vector<std::map<std::string, std::string>> AnalyticsEvents(const std::string& name);
    // Waits for the analytics providers, so events reach their files at once.
    void WaitForAnalytics();
    // Steps with the fake clock until pred holds, at most `seconds` of game time.
    bool StepSeconds(const std::function<bool()>& pred, double seconds);
};

}  // namespace tansy::test
