#pragma once
// Asynchronous HTTP over libcurl's multi interface. Send starts a transfer and returns at once; the
// engine loop calls Poll once per frame, which moves every transfer along and finishes those that are
// done, failed or out of time. Main thread only.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  // GET, POST, PUT, DELETE
    std::string url;             // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;              // sent as is (callers set Content-Type: application/json)
    double timeoutSeconds = 20.0;  // real time from Send, whatever the game's time scale
    // The largest reply body taken; a longer one (announced or streamed) ends the transfer as failed.
    size_t maxBodyBytes = 1u << 20;
};

class HttpTransfer {
public:
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Finished, failed, timed out or aborted.
    bool IsDone() const { return done_; }
    // The exchange with the server completed, whatever the HTTP status; false on any error, time-out or
    // abort.
    bool Succeeded() const { return succeeded_; }
    // HTTP status of the reply, 0 when there was none.
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }
    // What went wrong: curl's error text, "timed out", "aborted" or "reply larger than N bytes"; empty on
    // success.
    const std::string& Error() const { return error_; }
    bool TimedOut() const { return timedOut_; }
    // Stops the transfer; it reads as done and failed with "aborted". No effect once done.
    void Abort();

private:
    friend class Http;
    friend struct HttpInternals;
    struct Handle;

    explicit HttpTransfer(HttpRequest request);
    void Finish(bool succeeded, long status, std::string error, bool timedOut);

    HttpRequest request_;
    std::chrono::steady_clock::time_point deadline_;
    std::unique_ptr<Handle> handle_;  // curl's easy handle and header list while the transfer runs
    bool done_ = false;
    bool succeeded_ = false;
    bool timedOut_ = false;
    bool tooLarge_ = false;
    long status_ = 0;
    std::string body_;
    std::string error_;
};

class Http {
public:
    // Starts a transfer. Requests that cannot start (bad method, header or URL) come back already done
    // and failed, with the reason in Error().
    static std::shared_ptr<HttpTransfer> Send(HttpRequest request);
    // Drives all transfers; the engine loop calls it once per frame. Never blocks.
    static void Poll();
    static void AbortAll();
    // Transfers started and not yet done.
    static size_t ActiveCount();
    // Blocks, polling, until the transfer is done or maxSeconds have passed (tests and tools only; never
    // in game code).
    static void Wait(const std::shared_ptr<HttpTransfer>& transfer, double maxSeconds = 30.0);
};

}  // namespace engine
