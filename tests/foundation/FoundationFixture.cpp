#include "tests/foundation/FoundationFixture.h"

#include "engine/net/Http.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/analytics/FireBaseAnalytic.h"
#include "foundation/networking/WebService.h"
#include "foundation/analytics/OfflineAnalytic.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/NotificationScheduler.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/time/UnixDateTime.h"

namespace tansy::test {

void FoundationFixture::SetUp() {
    EngineFixture::SetUp();
    ASSERT_TRUE(engine::PlayerPrefs::Open((TempDir() / "prefs.sqlite").string()));
    Pellwick::Save::SaveSystem::Reset();
    Tansy::DebugSettings debug;
    debug.isCustomDebugActive = true;
    debug.isWebLoggingActive = true;
    Tansy::CustomDebug::SetDebugSettings(debug);
    auto now = now_;
    Tansy::UnixDateTime::SetNowSource([now] { return now->load(); });
    OfflineAnalytic::Reset();
    Tansy::Analytics::FireBaseAnalytic::SetDependencyCheck(nullptr);
    Tansy::Notifications::NotificationScheduler::SetCurrent(nullptr);
    Tansy::Localization::LocalizationManager::Reset();
    engine::Settings::Set("webService.baseUrl", "http://127.0.0.1:9/Database.svc");
    engine::Settings::Set("analytics.offlineQueueLimit", 500);
    engine::Settings::Set("timeService.timeoutSeconds", 10);
}

void FoundationFixture::TearDown() {
    engine::Http::AbortAll();
    engine::World::Clear();
    if (server) server->Stop();
    server.reset();
    Pellwick::Save::SaveSystem::Reset();
    Tansy::CustomDebug::Reset();
    Tansy::UnixDateTime::SetNowSource(nullptr);
    OfflineAnalytic::Reset();
    Tansy::Analytics::FireBaseAnalytic::SetDependencyCheck(nullptr);
    Tansy::Notifications::NotificationScheduler::SetCurrent(nullptr);
    engine::PlayerPrefs::Close();
    EngineFixture::TearDown();
}

std::string FoundationFixture::Envelope(bool success, const std::string& content) {
    engine::Json j = engine::Json::object();
    j["success"] = success;
    j["content"] = content;
    return j.dump();
}

void FoundationFixture::StartServer() {
    if (!server) server = std::make_unique<testsupport::LocalHttpServer>();
    server->Server().set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(requestsMutex_);
        requests_.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type")});
    });
    server->Server().set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.status == 404) res.set_content(Envelope(false, "no such operation"), "application/json");
    });
    ASSERT_TRUE(server->Start());
    engine::Settings::Set("webService.baseUrl", server->Url("/Database.svc"));
    engine::Settings::Set("timeService.baseUrl", server->Url(""));
}

void FoundationFixture::CreateWebService() {
    auto* go = engine::GameObject::Create("WebService");
    go->AddComponent<Tansy::Networking::WebService>();
}

bool FoundationFixture::StepUntil(const std::function<bool()>& pred, int maxFrames, double seconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(seconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return pred();
}

std::vector<ReceivedRequest> FoundationFixture::Requests(const std::string& path) {
    std::lock_guard lock(requestsMutex_);
    std::vector<ReceivedRequest> out;
    for (auto& r : requests_)
        if (r.path == path) out.push_back(r);
    return out;
}

void FoundationFixture::ClearRequests() {
    std::lock_guard lock(requestsMutex_);
    requests_.clear();
}

}  // namespace tansy::test
