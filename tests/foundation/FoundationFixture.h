#pragma once
// A headless engine with a private preferences store, a hand-set wall clock, the debug switches on and
// every foundation static reset, plus a fake web service on 127.0.0.1 when a test asks for one.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <functional>
#include <thread>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace tansy::test {

// What the fake web service received.
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string contentType;
};

class FoundationFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a fake web service speaking the {"success", "content"} envelope and points the settings at
    // it. Routes are added by the test on server->Server() before calling this.
    void StartServer();
    // Creates the web service component (persistent singleton).
    void CreateWebService();
    // Steps frames until pred holds or maxFrames pass; frames while a request is in flight run with the
    // game's clock standing still and are not counted.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600, double seconds = 1.0 / 60.0);
    // Waits for work on another thread (an analytics provider's start-up): frames run with the game's
    // clock standing still until pred holds, however long the machine takes; the real-time deadline
    // only ends a test that would otherwise wait forever.
    bool WaitOnWorkers(const std::function<bool()>& pred);

    std::vector<ReceivedRequest> Requests(const std::string& path);
    void ClearRequests();

    // Sets the wall clock used by UnixDateTime::Now (milliseconds since the epoch).
    void SetNow(int64_t ms) { now_->store(ms); }
    void AdvanceNowMs(int64_t ms) { now_->fetch_add(ms); }
    int64_t NowMs() const { return now_->load(); }

    // An envelope body.
    static std::string Envelope(bool success, const std::string& content);

    // Puts a cell into the preferences store the way another program or a damaged store might: any SQL
    // value (a literal such as 42, x'00ff' or 'text'), with any type tag (0 text, 1 int, 2 float).
    void PutPrefsCell(const std::string& key, int typeTag, const std::string& sqlValue);

    std::unique_ptr<testsupport::LocalHttpServer> server;

private:
    std::shared_ptr<std::atomic<int64_t>> now_ = std::make_shared<std::atomic<int64_t>>(1'700'000'000'000);
    std::mutex requestsMutex_;
    std::vector<ReceivedRequest> requests_;
};

}  // namespace tansy::test
