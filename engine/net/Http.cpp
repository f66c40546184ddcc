/*
 * Runs HTTP transfers on one libcurl multi handle, kept with the list of running transfers in a
 * static State built on first use. Send checks a request, lists the transfer and has Start set up
 * its easy handle; Poll then lets curl move data while OnBody gathers the reply. Curl's completion
 * message, the deadline, Abort and a failed start all lead to Finish, which records the result and
 * frees the handle; at shutdown ~State ends what is left. Status code and error text come from the
 * easy handle, so they must be read before Finish releases it.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

// Owns the curl objects of one transfer. Copying is disabled because two owners would free them
// twice, and curl keeps the address of errorBuffer, so the object must stay put while easy exists.
struct HttpTransfer::Handle {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        // The easy handle goes first because it still refers to the header list. Freeing a null
        // list is a no-op.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

struct HttpInternals {
    using Clock = std::chrono::steady_clock;

    struct State {
        CURLM* multi = nullptr;
        // Running transfers stay alive here even when the caller has dropped its pointer.
        std::vector<std::shared_ptr<HttpTransfer>> active;

        State() {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi = curl_multi_init();
        }
        // Curl's teardown order matters: easy handles leave the multi handle, then the multi
        // handle is cleaned up, then the library. The fields are set directly because Finish would
        // go back through Get() to the State being destroyed. Callers that still hold a transfer
        // see it done, with "aborted".
        ~State() {
            std::vector<std::shared_ptr<HttpTransfer>> left;
            left.swap(active);
            for (auto& t : left) {
                Release(*t, multi);
                t->done_ = true;
                t->error_ = "aborted";
            }
            left.clear();
            if (multi) curl_multi_cleanup(multi);
            curl_global_cleanup();
        }
    };

    static State& Get() {
        static State state;
        return state;
    }

    // Detaches the easy handle from the multi handle and frees both it and its header list.
    static void Release(HttpTransfer& t, CURLM* multi) {
        if (!t.handle_) return;
        if (multi && t.handle_->easy) curl_multi_remove_handle(multi, t.handle_->easy);
        t.handle_.reset();
    }

    // Ends a transfer once; later calls return at the done_ test, so the first result stands. A
    // transfer that failed Check was never listed, and the search then simply finds nothing.
    static void Finish(HttpTransfer& t, bool succeeded, long status, std::string error, bool timedOut) {
        if (t.done_) return;
        State& s = Get();
        t.done_ = true;
        t.succeeded_ = succeeded;
        t.status_ = status;
        t.error_ = std::move(error);
        t.timedOut_ = timedOut;
        Release(t, s.multi);
        // Last: this may drop the final reference to t.
        auto it = std::find_if(s.active.begin(), s.active.end(), [&](auto& p) { return p.get() == &t; });
        if (it != s.active.end()) s.active.erase(it);
    }

    static long ResponseCode(const HttpTransfer& t) {
        long code = 0;
        if (t.handle_ && t.handle_->easy) curl_easy_getinfo(t.handle_->easy, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    // A reply that grows past the request's limit stops here (curl then ends it with a write error), so a
    // server that streams without end cannot fill the memory before the time-out.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<HttpTransfer*>(user);
        const size_t bytes = size * count;
        // The right side is the room left under the limit; std::min keeps the unsigned subtraction
        // from wrapping. With a limit of 100 and 90 bytes held, a chunk of 10 is taken and one of
        // 11 is refused.
        if (bytes > t->request_.maxBodyBytes - std::min(t->request_.maxBodyBytes, t->body_.size())) {
            t->tooLarge_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
        t->body_.append(data, bytes);
        return bytes;
    }

    static std::string TooLarge(const HttpTransfer& t) {
        return "reply larger than " + std::to_string(t.request_.maxBodyBytes) + " bytes";
    }

    static bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
        if (text.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
        }
        return true;
    }

    // Line breaks or NULs in a header would let a value smuggle in headers or a second request.
    static bool SafeHeaderText(const std::string& text) {
        // The explicit length 3 keeps the NUL in the search set; a plain literal would end before
        // it.
        return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
    }

    // Why the request cannot be sent, or empty when it can.
    static std::string Check(const HttpRequest& r) {
        if (r.method != "GET" && r.method != "POST" && r.method != "PUT" && r.method != "DELETE") {
            return "unsupported method '" + r.method + "'";
        }
        if (!StartsWithNoCase(r.url, "http://") && !StartsWithNoCase(r.url, "https://")) {
            return "only http and https addresses are allowed";
        }
        for (auto& [name, value] : r.headers) {
            if (name.empty() || name.find(':') != std::string::npos || !SafeHeaderText(name) ||
                !SafeHeaderText(value)) {
                // A name with unsafe characters is shown as "?", so that it cannot break up the
                // log line this message ends up in.
                return "invalid header '" + (SafeHeaderText(name) ? name : std::string("?")) + "'";
            }
        }
        return {};
    }

    // Builds the easy handle in a local owner and hands it to the transfer only once the multi
    // handle has accepted it. An early return therefore frees whatever was made so far and leaves
    // t.handle_ null. Returns the reason for failure, or an empty string.
    static std::string Start(HttpTransfer& t) {
        auto handle = std::make_unique<HttpTransfer::Handle>();
        handle->easy = curl_easy_init();
        if (!handle->easy) return "cannot create a transfer";
        CURL* e = handle->easy;
        const HttpRequest& r = t.request_;
        // Rounded up because curl reads a time-out of 0 as none at all: 0.0004 s is 0.4 ms and
        // becomes 1, where a plain cast would give 0.
        double ms = std::ceil(r.timeoutSeconds * 1000.0);

        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        // Addresses can come from settings; nothing may make us read local files or speak other protocols,
        // including through a redirect.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for its time-outs, which would affect the whole process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, handle->errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        // A reply that announces its length is refused before its body is read.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        // Poll reads this pointer back to find the transfer that a completion message belongs to.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);

        for (auto& [name, value] : r.headers) {
            // To curl, "Name:" with nothing after it means removing that header; "Name;" is its
            // form for sending one with an empty value.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            // A failed append returns null and leaves the old list intact, so handle->headers is
            // replaced only on success and the old list still gets freed.
            curl_slist* grown = curl_slist_append(handle->headers, line.c_str());
            if (!grown) return "out of memory for headers";
            handle->headers = grown;
        }
        if (handle->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, handle->headers);

        if (r.method == "GET") {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else {
            if (r.method == "POST") {
                curl_easy_setopt(e, CURLOPT_POST, 1L);
            } else {
                // This changes only the verb. The POSTFIELDS option below is what makes curl send
                // a body, and by itself it would send a POST.
                curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
            }
            // POST and PUT go out with a body even when it is empty, as length 0; a DELETE gets
            // one only if the caller supplied it. The explicit size lets a body contain NUL bytes.
            if (r.method != "DELETE" || !r.body.empty()) {
                // The request lives in the transfer, so curl may read the body in place.
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
            }
        }

        State& s = Get();
        if (!s.multi) return "HTTP is unavailable";
        if (CURLMcode mc = curl_multi_add_handle(s.multi, e); mc != CURLM_OK) return curl_multi_strerror(mc);
        t.handle_ = std::move(handle);
        return {};
    }

    static std::string CurlError(const HttpTransfer& t, CURLcode code) {
        // Curl's buffer holds the more specific text when it wrote any; otherwise the general text
        // for the code is used.
        if (t.handle_ && t.handle_->errorBuffer[0]) return t.handle_->errorBuffer;
        return curl_easy_strerror(code);
    }
};

HttpTransfer::HttpTransfer(HttpRequest request) : request_(std::move(request)) {}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Abort() {
    HttpInternals::Finish(*this, false, HttpInternals::ResponseCode(*this), "aborted", false);
}

std::shared_ptr<HttpTransfer> Http::Send(HttpRequest request) {
    using I = HttpInternals;
    // Written as a negated comparison so that NaN is caught along with zero and negative values;
    // infinity passes that test and is stopped by isfinite.
    if (!(request.timeoutSeconds > 0.0) || !std::isfinite(request.timeoutSeconds)) {
        Log::Warning("Http: time-out of {} s is not usable; using 20 s", request.timeoutSeconds);
        request.timeoutSeconds = 20.0;
    }
    auto t = std::shared_ptr<HttpTransfer>(new HttpTransfer(std::move(request)));
    t->deadline_ = I::Clock::now() + std::chrono::duration_cast<I::Clock::duration>(
                                         std::chrono::duration<double>(t->request_.timeoutSeconds));
    std::string problem = I::Check(t->request_);
    if (problem.empty()) {
        I::State& s = I::Get();
        // Listed before Start, so a transfer that cannot start is taken out again by Finish below.
        s.active.push_back(t);
        problem = I::Start(*t);
        if (problem.empty()) return t;
    }
    // The address is left out of the log: it may carry identifiers.
    Log::Error("Http: {} request not sent: {}", t->request_.method, problem);
    I::Finish(*t, false, 0, std::move(problem), false);
    return t;
}

void Http::Poll() {
    using I = HttpInternals;
    I::State& s = I::Get();
    if (s.active.empty() || !s.multi) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Copied now because msg is no longer valid once Finish removes the easy handle from the
        // multi handle.
        CURLcode code = msg->data.result;
        HttpTransfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        auto it = std::find_if(s.active.begin(), s.active.end(), [&](auto& p) { return p.get() == raw; });
        if (it == s.active.end()) continue;
        // Holds its own reference: Finish erases the list entry, which may be the last other
        // owner, while still working on the transfer.
        std::shared_ptr<HttpTransfer> t = *it;
        long status = I::ResponseCode(*t);
        if (code == CURLE_OK) {
            // An HTTP error status still counts as a completed exchange: a 404 gives Succeeded()
            // true and Status() 404.
            I::Finish(*t, true, status, {}, false);
        } else if (t->tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
            // When OnBody refuses a chunk, curl reports a write error, so tooLarge_ is what tells
            // this case from other failures. A reply refused for its announced length has its own
            // code.
            I::Finish(*t, false, status, I::TooLarge(*t), false);
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            I::Finish(*t, false, status, "timed out", true);
        } else {
            I::Finish(*t, false, status, I::CurlError(*t, code), false);
        }
    }

    // curl's own time-out only runs while curl is driven; this one holds even for a stalled loop.
    auto now = I::Clock::now();
    // Gathered first because Finish erases from s.active, which would invalidate a loop running
    // over it.
    std::vector<std::shared_ptr<HttpTransfer>> late;
    for (auto& t : s.active) {
        if (now >= t->deadline_) late.push_back(t);
    }
    for (auto& t : late) I::Finish(*t, false, I::ResponseCode(*t), "timed out", true);
}

void Http::AbortAll() {
    // Works on a copy, since each Abort removes its transfer from the active list.
    auto running = HttpInternals::Get().active;
    for (auto& t : running) t->Abort();
}

size_t Http::ActiveCount() {
    return HttpInternals::Get().active.size();
}

// Polls at least once, even when maxSeconds is zero or negative. Running out of time only ends the
// waiting; the transfer itself goes on.
void Http::Wait(const std::shared_ptr<HttpTransfer>& transfer, double maxSeconds) {
    using I = HttpInternals;
    if (!transfer) return;
    auto until = I::Clock::now() + std::chrono::duration_cast<I::Clock::duration>(
                                       std::chrono::duration<double>(std::max(0.0, maxSeconds)));
    for (;;) {
        Poll();
        if (transfer->IsDone()) return;
        auto now = I::Clock::now();
        if (now >= until) return;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        // At least 1 ms, so a remainder under a millisecond does not turn into a busy loop, and at
        // most 10 ms, so Poll gets to check the deadlines often. With 250 ms left it waits up to
        // 10.
        int waitMs = static_cast<int>(std::clamp<long long>(ms, 1, 10));
        I::State& s = I::Get();
        if (s.multi) {
            // Returns early when one of the transfers has socket activity.
            curl_multi_poll(s.multi, nullptr, 0, waitMs, nullptr);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        }
    }
}

}  // namespace engine
