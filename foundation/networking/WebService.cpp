#include "foundation/networking/WebService.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/networking/WebRequestData.h"
#include "foundation/networking/WebServicePlayer.h"

namespace Tansy::Networking {

std::optional<WebRequestData> WebRequestData::Parse(const std::string& body) {
    auto json = engine::ParseJson(body);
    if (!json || !json->is_object()) return std::nullopt;
    WebRequestData data;
    if (auto s = json->find("success"); s != json->end() && !s->is_null()) {
        if (!s->is_boolean()) return std::nullopt;
        data.success = s->get<bool>();
    }
    if (auto c = json->find("content"); c != json->end() && !c->is_null()) {
        if (!c->is_string()) return std::nullopt;
        data.content = c->get<std::string>();
    }
    return data;
}

WebService::WebService() = default;
WebService::~WebService() = default;

std::string WebService::Address() {
    return engine::Settings::GetString("webService.baseUrl", "http://127.0.0.1:9/Database.svc");
}

size_t WebService::MaxReplyBytes() {
    int limit = engine::Settings::GetInt("webService.maxReplyBytes", kDefaultMaxReplyBytes);
    if (limit <= 0) {
        engine::Log::Warning("webService.maxReplyBytes {} is not a size; using {}", limit, kDefaultMaxReplyBytes);
        limit = kDefaultMaxReplyBytes;
    }
    return static_cast<size_t>(limit);
}

WebServicePlayer& WebService::GetWebServicePlayer() {
    if (!webServicePlayer) webServicePlayer = std::make_unique<WebServicePlayer>(*this);
    return *webServicePlayer;
}

void WebService::Request(HttpRequestType type, const std::string& method, const std::string& body,
                         RequestDone onRequestDone, float timeout) {
    StartRoutine(SendRequest(type, method, body, std::move(onRequestDone), timeout));
}

engine::Routine WebService::SendRequest(HttpRequestType type, std::string method, std::string body,
                                        RequestDone onRequestDone, float timeout) {
    engine::HttpRequest request;
    request.method = engine::EnumToString(type);
    request.url = Address() + method;
    request.headers = {{"Content-Type", "application/json"}};
    if (type == HttpRequestType::POST) request.body = body;
    // The transfer's own deadline is a backstop; the frame-counted wait below is what ends a request.
    request.timeoutSeconds = std::max(0.05, static_cast<double>(timeout));
    request.maxBodyBytes = MaxReplyBytes();
    CustomDebug::LogRequest(request.url, body);
    auto transfer = engine::Http::Send(request);

    // Real (unscaled) time, so a paused or slowed game does not stretch the time-out.
    double elapsed = 0;
    while (!transfer->IsDone()) {
        if (elapsed >= timeout) transfer->Abort();
        if (transfer->IsDone()) break;
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime;
    }

    bool success = false;
    std::string content;
    if (!transfer->Succeeded()) {
        content = transfer->Error().empty() ? std::string("request failed") : transfer->Error();
    } else if (transfer->Status() < 200 || transfer->Status() > 299) {
        // A redirect, an error page or a proxy's answer is not the service speaking, whatever its body says.
        content = "HTTP status " + std::to_string(transfer->Status());
    } else if (auto envelope = WebRequestData::Parse(transfer->Body())) {
        success = envelope->success;
        content = std::move(envelope->content);
    }
    if (onRequestDone) onRequestDone(success, content);
    CustomDebug::LogResponse(request.url, success, content);
}

}  // namespace Tansy::Networking
