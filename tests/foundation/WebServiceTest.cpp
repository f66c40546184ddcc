// The web-service client against a fake service: the envelope, time-outs and the player operations.

#include <condition_variable>

#include "engine/core/Settings.h"

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/networking/WebService.h"
#include "foundation/networking/WebServicePlayer.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/save/SaveSystem.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Tansy::Networking::WebService;
using Tansy::PlayerStatsData;

// Adds to the common fixture a way to catch a request's outcome and a route that holds its reply
// until the test lets go.
class WebServiceTest : public FoundationFixture {
protected:
    // The done flag tells a request without an answer so far from one that failed, as success is
    // false in both.
    struct Result {
        bool done = false;
        bool success = false;
        std::string content;
    };
    // The callback writes through a reference, so the Result must stay in place until the request
    // is over. The tests therefore size their result vectors once, before sending.
    WebService::RequestDone Into(Result& r) {
        return [&r](bool s, const std::string& c) {
            r.done = true;
            r.success = s;
            r.content = c;
        };
    }

    // A handler that holds its reply until the test releases it.
    void AddBlockingRoute(const std::string& path) {
        // The predicate covers a release that came before the wait as well as a spurious wake-up.
        // The limit of five seconds keeps a server thread from hanging if a test never releases
        // it.
        server->Server().Post(path, [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(blockMutex);
            blockCv.wait_for(lock, std::chrono::seconds(5), [this] { return released; });
            res.set_content(Envelope(true, "late"), "application/json");
        });
    }
    // The flag changes under the lock, so a handler about to wait cannot miss it. It is not set
    // back, so later requests to the route are answered at once.
    void Release() {
        {
            std::lock_guard lock(blockMutex);
            released = true;
        }
        blockCv.notify_all();
    }
    // Handlers that still wait are let go first, so the base class does not tear down around a
    // held reply.
    void TearDown() override {
        Release();
        FoundationFixture::TearDown();
    }

    std::mutex blockMutex;
    std::condition_variable blockCv;
    bool released = false;
};

// An envelope without "success" counts as failed but still hands over its content. One whose
// "success" is a string is refused as a whole, so its content arrives empty. A body that is no
// JSON at all gives the same empty failure.
TEST_F(WebServiceTest, RepliesReadAsTheirEnvelope) {
    server = std::make_unique<testsupport::LocalHttpServer>();
    struct Case {
        const char* path;
        std::string body;
        bool success;
        std::string content;
    } cases[] = {
        {"/ok", Envelope(true, "abc"), true, "abc"},
        {"/refused", Envelope(false, "no"), false, "no"},
        {"/page", "<html>Bad gateway</html>", false, ""},
        {"/empty", "", false, ""},
        {"/partial", R"({"content":"x"})", false, "x"},
        {"/wrongtype", R"({"success":"yes","content":"x"})", false, ""},
    };
    for (auto& c : cases)
        server->Server().Post(std::string("/Database.svc") + c.path, [body = c.body](const httplib::Request&,
                                                                                        httplib::Response& res) {
            res.set_content(body, "application/json");
        });
    StartServer();
    CreateWebService();
    std::vector<Result> results(std::size(cases));
    for (size_t i = 0; i < results.size(); ++i)
        WebService::Instance()->Request(WebService::HttpRequestType::POST, cases[i].path, "{}", Into(results[i]), 5);
    // All requests are under way together and may finish in any order, so each writes to its own
    // result.
    ASSERT_TRUE(StepUntil([&] {
        for (auto& r : results)
            if (!r.done) return false;
        return true;
    }));
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(results[i].success, cases[i].success);
        EXPECT_EQ(results[i].content, cases[i].content);
    }
}

// A server that answers with something other than a plain 2xx envelope of sensible size is not taken at
// its word, however its body reads.
TEST_F(WebServiceTest, OnlySmallTwoHundredRepliesSucceed) {
    // Set before the service is created. 64 * 1024 gives the 65536 that the expected messages
    // below quote.
    engine::Settings::Set("webService.maxReplyBytes", 64 * 1024);
    server = std::make_unique<testsupport::LocalHttpServer>();
    auto& http = server->Server();
    const std::string ok = Envelope(true, "taken");
    // Status and body are captured by value, because the handlers run long after this lambda has
    // returned.
    auto reply = [&http](const std::string& path, int status, std::string body) {
        http.Post("/Database.svc" + path, [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            if (status == 302) res.set_header("Location", "http://127.0.0.1:9/elsewhere");
            res.set_content(body, "application/json");
        });
    };
    reply("/created", 201, ok);
    reply("/redirect", 302, ok);
    reply("/missing", 404, ok);
    reply("/error", 500, ok);
    reply("/unavailable", 503, ok);
    // 299 is the top of the 2xx range and still counts as success, whatever the route is called.
    reply("/informational", 299, ok);
    // Larger than the limit: announced by its length, and streamed without end.
    reply("/large", 200, Envelope(true, std::string(100 * 1024, 'x')));
    // The reply gives no length and the provider never reports an end, so it stops only when the
    // client hangs up. The size limit must therefore act while data is still coming in, and not on
    // a finished body.
    http.Post("/Database.svc/endless", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
            static const std::string chunk = R"({"success":true,"content":")" + std::string(4096, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    StartServer();
    CreateWebService();

    // For a refused status the callback gets a text made by the client, not the server's body,
    // although that body reads as a success.
    struct Case {
        const char* path;
        bool success;
        std::string content;
    } cases[] = {
        {"/created", true, "taken"},
        {"/informational", true, "taken"},
        {"/redirect", false, "HTTP status 302"},
        {"/missing", false, "HTTP status 404"},
        {"/error", false, "HTTP status 500"},
        {"/unavailable", false, "HTTP status 503"},
        {"/large", false, "reply larger than 65536 bytes"},
        {"/endless", false, "reply larger than 65536 bytes"},
    };
    std::vector<Result> results(std::size(cases));
    // The long time-out makes sure that the endless reply fails by its size and not by the clock.
    for (size_t i = 0; i < results.size(); ++i)
        WebService::Instance()->Request(WebService::HttpRequestType::POST, cases[i].path, "{}", Into(results[i]), 60);
    ASSERT_TRUE(StepUntil([&] {
        for (auto& r : results)
            if (!r.done) return false;
        return true;
    }));
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(results[i].success, cases[i].success);
        EXPECT_EQ(results[i].content, cases[i].content);
    }
}

// The frames are stepped by hand with one second each, so the outcome does not hang on how fast
// the machine is.
TEST_F(WebServiceTest, RequestPastItsTimeOutIsAbortedInRealFrameTime) {
    server = std::make_unique<testsupport::LocalHttpServer>();
    AddBlockingRoute("/Database.svc/player/Slow");
    StartServer();
    CreateWebService();
    engine::Time::timeScale = 0;  // a paused game must not stretch the time-out
    Result r;
    WebService::Instance()->Request(WebService::HttpRequestType::POST, "/player/Slow", "{}", Into(r), 3.f);
    // Two seconds of frames stay below the limit of three; the next two bring the total to four
    // and go past it. Time that followed timeScale would stand still here, and the request would
    // never end.
    StepFrames(2, 1.0);
    EXPECT_FALSE(r.done);
    StepFrames(2, 1.0);
    EXPECT_TRUE(r.done);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.content, "aborted");
    // The scale is global, so it is put back before anything else runs.
    engine::Time::timeScale = 1;

    // A time-out of zero does not mean "no limit": the request is over as failed after a single
    // frame.
    Result zero;
    WebService::Instance()->Request(WebService::HttpRequestType::POST, "/player/Slow", "{}", Into(zero), 0.f);
    Step();
    EXPECT_TRUE(zero.done);
    EXPECT_FALSE(zero.success);
}

TEST_F(WebServiceTest, RefusedConnectionReachesTheCallbackAsFailure) {
    CreateWebService();  // the default address is an unreachable local port
    Result r;
    WebService::Instance()->Request(WebService::HttpRequestType::GET, "/player/CreateNewPlayer", "", Into(r), 5);
    ASSERT_TRUE(StepUntil([&] { return r.done; }));
    EXPECT_FALSE(r.success);
    // The failure carries some text on what went wrong, so the caller is not left with an empty
    // message.
    EXPECT_FALSE(r.content.empty());
}

TEST_F(WebServiceTest, CreateNewPlayerStoresTheIdAndUploadsEverything) {
    server = std::make_unique<testsupport::LocalHttpServer>();
    server->Server().Get("/Database.svc/player/CreateNewPlayer", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Envelope(true, "new-player-1"), "application/json");
    });
    server->Server().Post("/Database.svc/player/Save", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Envelope(true, ""), "application/json");
    });
    StartServer();
    CreateWebService();
    Pellwick::Save::SaveSystem::Init();
    bool called = false, ok = false;
    WebService::Instance()->GetWebServicePlayer().CreateNewPlayer([&](bool s) {
        called = true;
        ok = s;
    });
    // The callback and the upload that follows it are separate events, so the wait covers both.
    ASSERT_TRUE(StepUntil([&] { return called && !Requests("/Database.svc/player/Save").empty(); }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "new-player-1");
    // The GET has no body but still states the JSON content type.
    auto create = Requests("/Database.svc/player/CreateNewPlayer").at(0);
    EXPECT_EQ(create.method, "GET");
    EXPECT_EQ(create.body, "");
    EXPECT_EQ(create.contentType, "application/json");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Tansy.PlayerStatsData"));
}

TEST_F(WebServiceTest, FailedCreateNewPlayerChangesAndSavesNothing) {
    server = std::make_unique<testsupport::LocalHttpServer>();
    server->Server().Get("/Database.svc/player/CreateNewPlayer", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Envelope(false, "busy"), "application/json");
    });
    StartServer();
    CreateWebService();
    Pellwick::Save::SaveSystem::Init();
    PlayerStatsData::Instance().SetUUID("kept");
    // Starts as true, so the false checked below can only come from the callback.
    bool called = false, ok = true;
    WebService::Instance()->GetWebServicePlayer().CreateNewPlayer([&](bool s) {
        called = true;
        ok = s;
    });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "kept");
    // Even the id set above has not reached the stored preferences, so the failed request
    // triggered no save at all.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tansy.PlayerStatsData"));
}

// The player id the server hands out is kept, logged and sent back, so anything but a short id of safe
// characters is a failed request: nothing is stored or saved, and the next start asks again.
TEST_F(WebServiceTest, CreateNewPlayerRefusesIdsThatAreNotShortAndPlain) {
    // The server's thread reads the id while the test changes it between rounds, so both sides
    // take this lock.
    std::mutex idMutex;
    std::string id;
    server = std::make_unique<testsupport::LocalHttpServer>();
    server->Server().Get("/Database.svc/player/CreateNewPlayer", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(idMutex);
        res.set_content(Envelope(true, id), "application/json");
    });
    // The upload route is there on purpose: an upload started by mistake would be recorded, and
    // the check after the loop would find it.
    server->Server().Post("/Database.svc/player/Save", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Envelope(true, ""), "application/json");
    });
    StartServer();
    CreateWebService();
    Pellwick::Save::SaveSystem::Init();
    // 65 characters are one more than the longest id accepted below. The other entries bring in a
    // very long text, a line break, a terminal escape, a path, a space, a non-ASCII letter and a
    // semicolon.
    const std::vector<std::string> refused = {
        "",
        std::string(65, 'a'),
        std::string(300 * 1024, 'q'),
        "id\nwith a second line",
        "id\x1b[31mred",
        "../../other",
        "two words",
        "caf\xc3\xa9",
        "semi;colon",
    };
    for (const auto& bad : refused) {
        // Cut to 40 characters, as one of the ids is 300 KiB long.
        SCOPED_TRACE(bad.substr(0, 40));
        {
            std::lock_guard lock(idMutex);
            id = bad;
        }
        // Opened anew in each round, so it holds only the lines logged for this id.
        LogCapture log;
        bool called = false, ok = true;
        WebService::Instance()->GetWebServicePlayer().CreateNewPlayer([&](bool s) {
            called = true;
            ok = s;
        });
        ASSERT_TRUE(StepUntil([&] { return called; }));
        EXPECT_FALSE(ok);
        EXPECT_EQ(PlayerStatsData::Instance().GetUUID(), "");
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tansy.PlayerStatsData"));
        // The empty id has to be left out, because searching for an empty text succeeds in every
        // line.
        if (bad.size() > 1) {
            for (auto& line : log.lines) EXPECT_EQ(line.find(bad), std::string::npos) << "the id is logged: " << line;
        }
    }
    EXPECT_TRUE(Requests("/Database.svc/player/Save").empty());

    // Covers the shortest id, the usual UUID form, the full 64 characters, and a mix of underscore
    // and hyphen. These go straight to the check, with no request.
    for (const std::string& good : std::vector<std::string>{"a", "0f8e2c3a-9b1d-4e5f-8a7b-6c5d4e3f2a1b",
                                                            std::string(64, 'Z'), "new_player-1"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(Tansy::Networking::WebServicePlayer::IsPlayerId(good));
    }
}

// With no routes set up each operation fails, but the server still records what was sent, and that
// is all this test looks at.
TEST_F(WebServiceTest, PlayerOperationsSendTheirBodies) {
    server = std::make_unique<testsupport::LocalHttpServer>();
    StartServer();  // every operation gets the 404 envelope
    CreateWebService();
    Pellwick::Save::SaveSystem::Init();
    auto& stats = PlayerStatsData::Instance();
    stats.SetUUID("u-1");
    stats.profileData.id = "fb-9";
    auto& player = WebService::Instance()->GetWebServicePlayer();
    int replies = 0;
    player.UpdateFBID();
    player.FetchOnlineProgress([&](bool, const std::string&) { ++replies; });
    player.CheckIfIDExists([&](bool, const std::string&) { ++replies; });
    // Takes the id to delete as an argument: the body below carries "u-2", not the player's own
    // "u-1".
    player.DeleteUser("u-2");
    // Two of the operations report through a callback, which also comes for a failed reply. The
    // other two have none here, so the server's record shows when they have arrived.
    ASSERT_TRUE(StepUntil([&] { return replies == 2 && Requests("/Database.svc/player/DeleteUser").size() == 1 &&
                                       Requests("/Database.svc/player/UpdateFBID").size() == 1; }));
    // Parsing the body and printing it again removes differences in spacing, so the texts can be
    // compared directly.
    auto body = [&](const char* path) { return *engine::ParseJson(Requests(path).at(0).body); };
    EXPECT_EQ(body("/Database.svc/player/UpdateFBID").dump(), R"({"UUID":"u-1","fbID":"fb-9"})");
    EXPECT_EQ(body("/Database.svc/player/GetSyncData").dump(), R"({"UUID":"u-1","className":"PlayerStatsData"})");
    EXPECT_EQ(body("/Database.svc/player/CheckIfIDExists").dump(), R"({"ID":"fb-9","idType":"fbID"})");
    EXPECT_EQ(body("/Database.svc/player/DeleteUser").dump(), R"({"UUID":"u-2"})");
}

}  // namespace
}  // namespace tansy::test
