/*
 * Runs one HTTP request to the time service and turns its JSON reply into a UTCTime. GetUTCTime
 * polls the transfer once a frame and hands a reply with status 200 to ParseReply, which rejects
 * whatever is not a usable stamp. The outcome stays in successOfCoroutine and utcTime, so the
 * object must outlive the routine.
 */
#include "foundation/time/TimeManager.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Http.h"

namespace Tansy {

std::string TimeManager::timeUrl() {
    return engine::Settings::GetString("timeService.baseUrl", "http://127.0.0.1:9") + kPath;
}

std::optional<UTCTime> TimeManager::ParseReply(const std::string& body) {
    auto json = engine::ParseJson(body);
    if (!json || !json->is_object()) return std::nullopt;
    auto it = json->find("UnixTimeStamp");
    if (it == json->end()) return std::nullopt;
    std::string stamp;
    // Text and number both end up as text, so one validation serves the two forms.
    if (it->is_string()) stamp = it->get<std::string>();
    else if (it->is_number()) stamp = it->dump();
    else return std::nullopt;
    double seconds = 0;
    if (!UTCTime::ParseStamp(stamp, seconds)) return std::nullopt;
    return UTCTime::FromStamp(stamp);
}

engine::Routine TimeManager::GetUTCTime() {
    // Cleared before the request, while utcTime keeps the last good fetch if this one fails.
    successOfCoroutine = false;
    engine::HttpRequest request;
    request.method = "GET";
    request.url = timeUrl();
    request.timeoutSeconds = std::max(0.05f, engine::Settings::GetFloat("timeService.timeoutSeconds", 10.f));
    auto transfer = engine::Http::Send(request);
    while (!transfer->IsDone()) co_await engine::Wait::NextFrame();
    if (!transfer->Succeeded()) {
        engine::Log::Error("Time service: {}", transfer->Error());
        co_return;
    }
    auto parsed = transfer->Status() == 200 ? ParseReply(transfer->Body()) : std::nullopt;
    if (!parsed) {
        engine::Log::Error("Time service: the reply (HTTP {}) holds no valid \"UnixTimeStamp\"", transfer->Status());
        co_return;
    }
    utcTime = std::move(*parsed);
    successOfCoroutine = true;
}

}  // namespace Tansy
