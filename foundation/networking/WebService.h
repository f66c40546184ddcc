#pragma once
// The client of the game's web service: sends one JSON request, waits for it with a real-time time-out
// and hands the reply's envelope to a callback. Lives for the whole run, so a reply that arrives after a
// scene change is still handled.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Routine.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

namespace Tansy::Networking {

class WebServicePlayer;

class WebService : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<WebService> {
public:
    enum class HttpRequestType { POST = 0, GET = 1 };
    using RequestDone = std::function<void(bool success, const std::string& content)>;

    WebService();
    ~WebService() override;

    // The service's base address (setting "webService.baseUrl").
    static std::string Address();
    // The largest reply body taken (setting "webService.maxReplyBytes"); a longer reply is a failure.
    static constexpr int kDefaultMaxReplyBytes = 1 << 20;
    static size_t MaxReplyBytes();

    // Sends to Address() + method and returns at once; the callback (may be empty) gets the result on a
    // later frame: (false, the transport's error text) on a transport error, refusal, time-out or a reply
    // over MaxReplyBytes, (false, "HTTP status N") for a status outside 2xx, (false, "") for a body that
    // is not the envelope, else the envelope's (success, content).
    void Request(HttpRequestType type, const std::string& method, const std::string& body,
                 RequestDone onRequestDone, float timeout);

    WebServicePlayer& GetWebServicePlayer();

private:
    engine::Routine SendRequest(HttpRequestType type, std::string method, std::string body, RequestDone onRequestDone,
                                float timeout);

    std::unique_ptr<WebServicePlayer> webServicePlayer;
};

ENGINE_ENUM_NAMES(WebService::HttpRequestType, POST, GET)

}  // namespace Tansy::Networking
