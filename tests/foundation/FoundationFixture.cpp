/*
 * Prepares and clears the state that foundation tests share, and drives the engine while they
 * wait. SetUp opens a preferences file in the test's own folder, resets the static services and
 * aims the web service address at loopback; StartServer later redirects it to a live local server.
 * That server answers on its own threads and appends what it receives to a list guarded by a
 * mutex, which tests read as copies. StepUntil and WaitOnWorkers run frames on the test's thread,
 * so replies and background work can take effect before a condition is judged.
 */
#include "tests/foundation/FoundationFixture.h"

#include <chrono>
#include <thread>

#include <sqlite3.h>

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
    // The clock callback holds its own share of the counter and not the fixture, so it stays valid
    // for as long as it is installed. SetNow takes effect at once because both sides use the same
    // atomic.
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
    // Requests are aborted and the world emptied while the server still exists. The server then
    // stops before the fixture's members go, because its handler writes into requests_ through
    // this.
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

void FoundationFixture::PutPrefsCell(const std::string& key, int typeTag, const std::string& sqlValue) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((TempDir() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // sqlValue enters the statement as it stands, so a text must bring its own quotes, while the
    // key is quoted here. An existing cell with the same key is replaced.
    std::string sql =
        "INSERT OR REPLACE INTO prefs VALUES ('" + key + "', " + std::to_string(typeTag) + ", " + sqlValue + ")";
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

void FoundationFixture::StartServer() {
    // A server the test has already created is kept, together with its routes.
    if (!server) server = std::make_unique<testsupport::LocalHttpServer>();
    server->Server().set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        // The handler runs on a server thread while the test may be reading the list.
        std::lock_guard lock(requestsMutex_);
        requests_.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type")});
    });
    server->Server().set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // An unknown path keeps its 404 status but gets a well-formed envelope as its body; other
        // errors pass through unchanged.
        if (res.status == 404) res.set_content(Envelope(false, "no such operation"), "application/json");
    });
    ASSERT_TRUE(server->Start());
    // Both services share this one server: web calls go under /Database.svc and time requests
    // start at the root.
    engine::Settings::Set("webService.baseUrl", server->Url("/Database.svc"));
    engine::Settings::Set("timeService.baseUrl", server->Url(""));
}

void FoundationFixture::CreateWebService() {
    auto* go = engine::GameObject::Create("WebService");
    go->AddComponent<Tansy::Networking::WebService>();
}

bool FoundationFixture::StepUntil(const std::function<bool()>& pred, int maxFrames, double seconds) {
    // While a request is on its way the game's clock stands still and the frame does not count: how long
    // the local server takes depends on the machine's load, never on the test. The real-time deadline
    // only ends a test that would otherwise wait forever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int frames = 0;
    while (frames < maxFrames) {
        // The condition is tested before stepping, so one that already holds costs no frame. The
        // check after the loop catches a change made by the very last step.
        if (pred()) return true;
        if (engine::Http::ActiveCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) break;
            Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        Step(seconds);
        ++frames;
    }
    return pred();
}

bool FoundationFixture::WaitOnWorkers(const std::function<bool()>& pred) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Unlike StepUntil, no frame count applies here, since a worker thread may leave no active
    // request to wait on.
    while (!pred() && std::chrono::steady_clock::now() < deadline) {
        Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

std::vector<ReceivedRequest> FoundationFixture::Requests(const std::string& path) {
    // Matches come back as copies in the order received, so the caller can inspect them without
    // the lock.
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
