/*
 * Gives each test a clean game session without a window: service state is cleared, settings are
 * pinned, and taps travel through the scripted input. SetUp must run first, and
 * BuildPersistentObjects before Open, because popups are shown by a controller that comes from the
 * start-up scene. Results move forward by Step, so most helpers run frames before they return. The
 * state being reset is static and shared by the tests of one process, which is why it is cleared
 * both before and after a test.
 */
#include "tests/services/ServicesFixture.h"

#include <cstdlib>
#include <ctime>

#include "engine/input/Input.h"
#include "engine/platform/ContentCatalog.h"
#include "engine/platform/InAppStore.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/platform/RewardedVideoAds.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/FireBaseAnalytic.h"
#include "foundation/analytics/JsonLinesFile.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/scenes/ServiceLinks.h"
#include "foundation/session/SessionController.h"
#include "services/ads/AdsController.h"
#include "services/daily_rewards/DailyRewardsController.h"
#include "services/notifications/SingletonNotificationManager.h"
#include "services/shop/IconsHolder.h"
#include "services/shop/ShopController.h"
#include "services/social/FacebookController.h"

namespace tansy::test {

// The texts are world objects held through Refs, not owned by this object, so clearing the world
// removes them even while the HUD itself still stands in a test.
FakeMapHud::FakeMapHud() {
    auto* go = engine::GameObject::Create("FakeMapHud");
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasScaler>();
    auto text = [&](const char* name, engine::Vector2 at) {
        auto* child = engine::GameObject::Create(name, go->transform());
        auto* rect = child->AddComponent<engine::RectTransform>();
        // With both anchors at the centre, the position is an offset from the middle of the canvas
        // and sizeDelta is the real size, 100 by 40.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->SetAnchoredPosition(at);
        rect->sizeDelta = {100, 40};
        return engine::Ref<engine::Text>(child->AddComponent<engine::Text>());
    };
    gold = text("Gold", {0, 340});
    lives = text("Lives", {-400, 340});
    stars = text("Stars", {400, 340});
    level = text("Level", {0, -340});
    // Registered last, when the four texts exist, so code reaching the HUD through the link finds
    // it complete.
    Tansy::MapHudLink::Set(this);
}

// The link refers to an object that usually lives on a test's stack, so the registration has to
// end with it.
FakeMapHud::~FakeMapHud() { Tansy::MapHudLink::Unset(this); }

ScopedTimeZone::ScopedTimeZone(const char* tz) {
    // The old value is copied at once, because the pointer from getenv may be invalid after
    // setenv. The flag tells an unset variable from one set to an empty text, which the destructor
    // restores differently.
    if (const char* old = std::getenv("TZ")) {
        old_ = old;
        hadOld_ = true;
    }
    setenv("TZ", tz, 1);
    // The C library keeps its own idea of the zone, and tzset makes it read the changed variable.
    // The change affects the whole process, so nested uses must end in reverse order.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (hadOld_)
        setenv("TZ", old_.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

namespace {
// Runs when nothing has been built yet as well as after a full test, so each step must cope with a
// service that does not exist. A store set to null is replaced by a new one at the next Current()
// call, which reads its pending transactions again.
void ResetServices() {
    engine::InAppStore::SetCurrent(nullptr);
    engine::RewardedVideoAds::SetCurrent(nullptr);
    engine::SocialNetwork::SetCurrent(nullptr);
    engine::LocalNotifications::SetCurrent(nullptr);
    engine::ContentCatalog::SetCurrent(nullptr);
    Tansy::ShopController::Reset();
    Tansy::Services::ServiceLinks::SetShop(nullptr);
    Tansy::Services::ServiceLinks::SetSocialLogin(nullptr);
    Tansy::Services::ServiceLinks::SetRewardedVideo(nullptr);
    Tansy::MapHudLink::Set(nullptr);
    AdsController::ResetInstance();
    FacebookController::ResetInstance();
    IconsHolder::ResetInstance();
    Tansy::Notifications::SingletonNotificationManager::ResetInstance();
    Tansy::DailyRewards::DailyRewardsController::ResetInstance();
    Tansy::Popups::PopupController::ResetInstance();
    Tansy::Audio::AudioManager::ResetInstance();
    Tansy::Analytics::AnalyticsController::ResetInstance();
    Tansy::Session::SessionController::ResetInstance();
    Tansy::SceneController::ResetInstance();
    Tansy::HUDInputController::ResetInstance();
    // Game time is global too: a scale left behind by one test would change how many frames the
    // next needs for its waits.
    engine::Time::timeScale = 1;
}
}  // namespace

void ServicesFixture::SetUp() {
    FoundationFixture::SetUp();
    ResetServices();
    // Tap injects mouse events, and this setting lets them count as the player's finger.
    engine::Settings::Set("input.mouseAsTouch", true);
    // Purchases wait for a dialog by default. A test that wants them answered at once changes this
    // after SetUp, because the value is written anew here.
    engine::Settings::Set("store.purchaseResult", "ask");
    engine::Settings::Set("social.loginResult", "ask");
    engine::Settings::Set("ads.appKey", "a1b2c3d4");
    engine::Settings::Set("ads.desktop.available", true);
    engine::Settings::Set("ads.desktop.videoSeconds", 6);
    engine::Settings::Set("notifications.editorBackend", false);
    engine::Settings::Set("contentCatalog.folder", "");
    engine::Engine::AddSystem(std::make_shared<engine::InputSystem>());
    engine::Input::Reset();
    engine::Screen::SetWindowSize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight);
    // Several tests compare visible English texts, such as "More Offers". A fatal failure here
    // keeps the test body from running.
    ASSERT_TRUE(Tansy::Localization::LocalizationManager::LoadLanguage("EN"));
}

void ServicesFixture::TearDown() {
    // The world goes first, while the services still exist, because destroying objects can still
    // call back: an open platform dialog answers "no" when it is cleared away. The foundation goes
    // last, in reverse of SetUp.
    engine::World::Clear();
    ResetServices();
    engine::Input::Reset();
    Tansy::Localization::LocalizationManager::Reset();
    FoundationFixture::TearDown();
}

void ServicesFixture::BuildPersistentObjects() {
    auto scene = engine::Resources::LoadJson("Scenes/SceneLoadGame");
    ASSERT_TRUE(scene && scene->contains("objects"));
    // Only the object list is carried over into the scene that gets built; the file's other
    // top-level entries are left out. An object without a name is kept, since its default name
    // differs from the one excluded.
    engine::Json kept = engine::Json::object();
    kept["objects"] = engine::Json::array();
    for (const auto& object : (*scene)["objects"])
        if (object.value("name", "") != "StartUp") kept["objects"].push_back(object);
    std::string error;
    ASSERT_TRUE(engine::Templates::BuildScene(kept, "Scenes/SceneLoadGame", &error)) << error;
    // One frame lets the new components do their first work before a test uses them.
    Step();
}

Tansy::Popups::Popup* ServicesFixture::Open(Tansy::Popups::PopupType type, const Tansy::Popups::PopupParams& param) {
    auto* popups = Tansy::Popups::PopupController::Instance();
    if (!popups) return nullptr;
    // Held as a Ref because the popup may close during the 30 frames. The caller then gets null
    // instead of a pointer to a destroyed object.
    engine::Ref<Tansy::Popups::Popup> popup(popups->ShowPopupOver(type, param));
    StepFrames(30);  // past the show clip
    return popup.Get();
}

void ServicesFixture::Tap(engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    auto* rect = target->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre wherever the pivot is:
    // (0, 0) and (100, 40) give (50, 20).
    engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    auto* canvas = target->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    engine::Vector2 at = canvas->WorldToScreenPoint(middle);
    // The press goes to a screen point, not to the target, so whatever lies on top there receives
    // it. Press and release need a frame each, or the input system would not see the button go
    // down and come up. The point is fixed before the press, so a target that moves meanwhile is
    // released at its old place.
    engine::Input::InjectMouse(at, 0, true);
    Step();
    engine::Input::InjectMouse(at, 0, false);
    Step();
}

void ServicesFixture::Tap(engine::Component* target) {
    // Checked here because the next line already reads the component. The overload below it checks
    // just the object.
    ASSERT_NE(target, nullptr);
    Tap(target->gameObject());
}

bool ServicesFixture::ClosesWithin(engine::Ref<Tansy::Popups::Popup> popup, int frames) {
    // Tests before each step, so a popup that is already gone costs no frame. The default of 120
    // frames is two seconds.
    for (int i = 0; i < frames && popup; ++i) Step();
    return !popup;
}

std::vector<std::map<std::string, std::string>> ServicesFixture::AnalyticsEvents(const std::string& name) {
    std::vector<std::map<std::string, std::string>> out;
    auto file = engine::Paths::DataFile(Tansy::Analytics::FireBaseAnalytic::kFileName);
    for (auto& line : Tansy::Analytics::JsonLinesFile::ReadAll(file)) {
        // The file is read afresh from its beginning, so events sent earlier in the test with the
        // same name are in the result as well.
        if (line.value("event", "") != name) continue;
        std::map<std::string, std::string> params;
        // Parameters are stored as pairs of name and value. Entries that are not two strings are
        // skipped, and when a name occurs twice the later value replaces the earlier.
        for (auto& p : line.value("parameters", engine::Json::array()))
            if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string()) params[p[0]] = p[1];
        out.push_back(params);
    }
    return out;
}

void ServicesFixture::WaitForAnalytics() {
    auto* analytics = Tansy::Analytics::AnalyticsController::Instance();
    ASSERT_NE(analytics, nullptr);
    // The providers start on worker threads, so stepping frames alone would not guarantee that
    // they are ready.
    ASSERT_TRUE(WaitOnWorkers([&] { return analytics->AreAllProviderInitialized(); }));
}

bool ServicesFixture::StepSeconds(const std::function<bool()>& pred, double seconds) {
    // The condition is checked before each step, so one that already holds advances nothing. The
    // check after the loop covers the last frame: half a second gives about 30 steps and one more
    // look.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

}  // namespace tansy::test
