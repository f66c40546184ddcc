/*
 * Sends real HTTP requests to a server started for each test and checks the transfer that comes
 * back. Send starts a request and returns a transfer, Wait or repeated Poll calls carry it
 * forward, and once it is done its status, body and error can be read. The server's handlers share
 * the recorded request and a release flag with the test, both guarded by one mutex. Transfers are
 * counted for the whole process, so each test must end with none active, which the teardown
 * enforces and checks.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/support/LocalHttpServer.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using Clock = std::chrono::steady_clock;

// The parts of the latest "/echo" request that the tests compare. An empty method means that no
// request has been recorded in this test.
struct Received {
    std::string method, body, contentType, token;
};

// A local server: "/echo" records the request and answers 201 with a JSON body; "/slow" holds its reply
// until the test ends; "/sized" and "/streamed" answer as many bytes as asked.
class HttpTest : public ::testing::Test {
protected:
    // Routes are registered before Start, so the server never runs without them. If it cannot
    // start, the fatal assertion keeps the test body from running.
    void SetUp() override {
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Handlers run on the server's threads while the test reads received_ from its
                // own, so both sides take the lock.
                std::lock_guard lock(mutex_);
                received_ = {req.method, req.body, req.get_header_value("Content-Type"),
                             req.get_header_value("X-Token")};
            }
            // An unusual success code, so that a transfer reporting 201 must have read it from the
            // reply and not assumed 200.
            res.status = 201;
            res.set_content(R"({"success": true, "content": "pong"})", "application/json");
        };
        server_.Server().Get("/echo", echo);
        server_.Server().Post("/echo", echo);
        server_.Server().Put("/echo", echo);
        server_.Server().Delete("/echo", echo);
        server_.Server().Get("/unavailable", [](const httplib::Request&, httplib::Response& res) {
            res.status = 503;
            res.set_content(R"({"success": false, "content": "maintenance"})", "application/json");
        });
        server_.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Waiting gives up the mutex, so other handlers can go on. The predicate covers
            // spurious wake-ups and a release that came before the wait, and the 3 seconds bound
            // the handler's life if no release comes.
            released_.wait_for(lock, std::chrono::seconds(3), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        // "/sized?n=N" answers N bytes with their length, "/streamed?n=N" streams them in chunks.
        auto sized = [](bool chunked) {
            return [chunked](const httplib::Request& req, httplib::Response& res) {
                size_t n = std::stoul(req.get_param_value("n"));
                if (!chunked) {
                    res.set_content(std::string(n, 'x'), "text/plain");
                    return;
                }
                // The provider is called again and again with the count of bytes sent so far. For
                // n = 1000 it writes 300, 300, 300 and 100, then ends the stream at offset 1000.
                // It copies n because it runs after the handler has returned.
                res.set_chunked_content_provider("text/plain", [n](size_t offset, httplib::DataSink& sink) {
                    if (offset >= n) {
                        sink.done();
                        return true;
                    }
                    std::string chunk(std::min<size_t>(300, n - offset), 'x');
                    return sink.write(chunk.data(), chunk.size());
                });
            };
        };
        server_.Server().Get("/sized", sized(false));
        server_.Server().Get("/streamed", sized(true));
        ASSERT_TRUE(server_.Start());
    }
    // The order matters: transfers are aborted first, then the "/slow" handlers are let go, and
    // only then is the server stopped, so that stopping does not have to wait out their 3 seconds.
    void TearDown() override {
        Http::AbortAll();
        {
            // The flag changes under the mutex, so a handler that has just tested it and is about
            // to sleep cannot miss the notification.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.Stop();
        EXPECT_EQ(Http::ActiveCount(), 0u);
    }
    std::string Url(const std::string& path) const { return server_.Url(path); }
    // Returns a copy made under the lock, so the caller can compare it while the server is still
    // running.
    Received LastReceived() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    Received received_;
    testsupport::LocalHttpServer server_;  // last, so it stops before what its handlers use goes away
};

TEST_F(HttpTest, RequestsCarryMethodBodyAndHeadersAndReadTheReply) {
    for (const char* method : {"POST", "PUT", "DELETE", "GET"}) {
        SCOPED_TRACE(method);
        HttpRequest request;
        request.method = method;
        request.url = Url("/echo");
        request.headers = {{"Content-Type", "application/json"}, {"X-Token", "t-123"}};
        // GET goes without a body, so for it the comparison below expects the server to have seen
        // an empty one.
        if (request.method != "GET") request.body = R"({"playerId": "p1", "saves": {"a": "{}"}})";
        auto transfer = Http::Send(request);
        // Send only starts the exchange. Nothing completes before Wait or Poll, which is why the
        // transfer still counts as active here.
        EXPECT_FALSE(transfer->IsDone());
        EXPECT_EQ(Http::ActiveCount(), 1u);
        // Wait returns when the transfer is done or its seconds are up, so IsDone is asserted
        // before the results are read.
        Http::Wait(transfer, 3.0);

        ASSERT_TRUE(transfer->IsDone());
        EXPECT_TRUE(transfer->Succeeded()) << transfer->Error();
        EXPECT_FALSE(transfer->TimedOut());
        EXPECT_EQ(transfer->Status(), 201);
        EXPECT_EQ(transfer->Body(), R"({"success": true, "content": "pong"})");
        EXPECT_EQ(transfer->Error(), "");
        EXPECT_EQ(Http::ActiveCount(), 0u);
        Received got = LastReceived();
        EXPECT_EQ(got.method, request.method);
        EXPECT_EQ(got.body, request.body);
        EXPECT_EQ(got.contentType, "application/json");
        EXPECT_EQ(got.token, "t-123");
    }
}

// An error status is still a completed exchange: the caller reads the status and the body.
TEST_F(HttpTest, ErrorStatusIsAReplyNotAFailure) {
    HttpRequest request;
    // No method is set, and the route exists for GET alone, so this also relies on GET being the
    // default.
    request.url = Url("/unavailable");
    auto transfer = Http::Send(request);
    Http::Wait(transfer, 3.0);
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_TRUE(transfer->Succeeded()) << transfer->Error();
    EXPECT_EQ(transfer->Status(), 503);
    EXPECT_EQ(transfer->Body(), R"({"success": false, "content": "maintenance"})");
}

// A reply past the request's size limit ends the transfer as failed, whether it announces its length or
// streams; one exactly at the limit is taken whole.
TEST_F(HttpTest, ReplyOverTheSizeLimitFails) {
    // With the limit at 1000 bytes, 1001 is the smallest reply that must fail. The streamed
    // replies announce no length, so there the limit can only be found by counting bytes as they
    // arrive.
    struct Case {
        const char* path;
        size_t bytes;
        bool ok;
    } cases[] = {{"/sized", 1000, true}, {"/sized", 1001, false}, {"/streamed", 1000, true},
                 {"/streamed", 50000, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.bytes));
        HttpRequest request;
        request.url = Url(std::string(c.path) + "?n=" + std::to_string(c.bytes));
        request.maxBodyBytes = 1000;
        auto transfer = Http::Send(request);
        Http::Wait(transfer, 30.0);
        ASSERT_TRUE(transfer->IsDone());
        EXPECT_EQ(transfer->Succeeded(), c.ok) << transfer->Error();
        if (c.ok) {
            EXPECT_EQ(transfer->Body().size(), c.bytes);
        } else {
            EXPECT_EQ(transfer->Error(), "reply larger than 1000 bytes");
            // Some of the body may have arrived before the failure, but never more than the limit.
            EXPECT_LE(transfer->Body().size(), 1000u);
        }
    }
}

TEST_F(HttpTest, SlowReplyTimesOut) {
    HttpRequest request;
    request.url = Url("/slow");
    // Far below the 3 seconds given to Wait, so it is the request's own time-out that ends the
    // transfer.
    request.timeoutSeconds = 0.3;
    auto start = Clock::now();
    auto transfer = Http::Send(request);
    Http::Wait(transfer, 3.0);
    ASSERT_TRUE(transfer->IsDone());
    // Shows that the failure came from waiting and not at once. The bound is 50 ms under the
    // time-out, to leave room for timer rounding.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_FALSE(transfer->Succeeded());
    EXPECT_TRUE(transfer->TimedOut());
    EXPECT_EQ(transfer->Error(), "timed out");
    EXPECT_EQ(transfer->Status(), 0);
    EXPECT_EQ(transfer->Body(), "");
    EXPECT_EQ(Http::ActiveCount(), 0u);
}

// The time-out counts real time from Send, even when nothing polled in between (a long frame).
TEST_F(HttpTest, TimeOutHoldsAcrossAStalledLoop) {
    HttpRequest request;
    request.url = Url("/slow");
    request.timeoutSeconds = 0.3;
    auto transfer = Http::Send(request);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // The 0.3 seconds ran out during the 0.4 second sleep, so this single Poll has to finish the
    // transfer.
    Http::Poll();
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_TRUE(transfer->TimedOut());
    EXPECT_FALSE(transfer->Succeeded());
}

TEST_F(HttpTest, RefusedConnectionFails) {
    // A bound socket that never listens: connections to its port are refused, and nobody else can take it.
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The port is left at 0, which makes the system choose a free one; getsockname then reads back
    // which it was.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t length = sizeof addr;
    ASSERT_EQ(getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &length), 0);

    HttpRequest request;
    request.method = "POST";
    request.url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/player/Save";
    request.body = "{}";
    request.timeoutSeconds = 2.0;
    auto transfer = Http::Send(request);
    Http::Wait(transfer, 3.0);
    // Closed only after the wait, because the port stays reserved just as long as the socket is
    // bound.
    close(sock);

    ASSERT_TRUE(transfer->IsDone());
    EXPECT_FALSE(transfer->Succeeded());
    // The refusal must be told apart from a time-out, although this request has one as well.
    EXPECT_FALSE(transfer->TimedOut());
    EXPECT_EQ(transfer->Status(), 0);
    EXPECT_NE(transfer->Error(), "");
    EXPECT_EQ(transfer->Body(), "");
}

TEST_F(HttpTest, RequestsThatMayNotBeSentFailAtOnce) {
    struct Case {
        const char* what;
        std::string method, url;
        std::vector<std::pair<std::string, std::string>> headers;
    };
    // The cases aimed at "/echo" have a good address, so only their method or headers can be the
    // reason for refusal. The line break in the X-Token value would otherwise add a second header,
    // X-Admin, to the request.
    const std::vector<Case> cases = {
        {"local file", "GET", "file:///etc/passwd", {}},
        {"other protocol", "GET", "ftp://127.0.0.1/x", {}},
        {"no scheme", "GET", "127.0.0.1/x", {}},
        {"empty address", "GET", "", {}},
        {"unknown method", "PATCH", Url("/echo"), {}},
        {"header injection", "GET", Url("/echo"), {{"X-Token", "a\r\nX-Admin: 1"}}},
        {"bad header name", "GET", Url("/echo"), {{"X-A: b", "c"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest request;
        request.method = c.method;
        request.url = c.url;
        request.headers = c.headers;
        auto transfer = Http::Send(request);
        // Done straight after Send, without a Wait or Poll: a refused request never becomes
        // active.
        EXPECT_TRUE(transfer->IsDone());
        EXPECT_FALSE(transfer->Succeeded());
        EXPECT_NE(transfer->Error(), "");
        EXPECT_EQ(Http::ActiveCount(), 0u);
    }
    EXPECT_EQ(LastReceived().method, "") << "nothing may have reached the server";
}

TEST_F(HttpTest, AbortStopsTransfers) {
    HttpRequest request;
    request.url = Url("/slow");
    auto first = Http::Send(request);
    auto second = Http::Send(request);
    auto third = Http::Send(request);
    // A few polls let the transfers get under way, so that running ones are aborted. They cannot
    // finish meanwhile, as "/slow" holds its reply.
    for (int i = 0; i < 5; ++i) Http::Poll();
    ASSERT_EQ(Http::ActiveCount(), 3u);

    first->Abort();
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(first->Succeeded());
    EXPECT_FALSE(first->TimedOut());
    EXPECT_EQ(first->Error(), "aborted");
    // The count drops within Abort itself, without a Poll in between, and the other two transfers
    // run on.
    EXPECT_EQ(Http::ActiveCount(), 2u);

    Http::AbortAll();
    EXPECT_EQ(Http::ActiveCount(), 0u);
    for (auto& t : {second, third}) {
        EXPECT_TRUE(t->IsDone());
        EXPECT_EQ(t->Error(), "aborted");
    }
    // Aborting a finished transfer changes nothing.
    request.url = Url("/echo");
    auto done = Http::Send(request);
    Http::Wait(done, 3.0);
    ASSERT_TRUE(done->Succeeded());
    done->Abort();
    EXPECT_TRUE(done->Succeeded());
    EXPECT_EQ(done->Error(), "");
    Http::Poll();
}

TEST_F(HttpTest, TransferRunsOnAfterTheCallerDropsIt) {
    HttpRequest request;
    request.method = "POST";
    request.url = Url("/echo");
    request.body = "fire and forget";
    // The returned transfer is dropped at once. The count of 1 that follows shows that Http keeps
    // the request going by itself.
    Http::Send(request);
    EXPECT_EQ(Http::ActiveCount(), 1u);
    auto until = Clock::now() + std::chrono::seconds(3);
    // There is no transfer left to pass to Wait, so the test polls until nothing is active, with a
    // deadline so that a stuck request fails instead of hanging.
    while (Http::ActiveCount() > 0 && Clock::now() < until) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Http::ActiveCount(), 0u);
    EXPECT_EQ(LastReceived().body, "fire and forget");
}

}  // namespace
