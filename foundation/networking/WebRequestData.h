#pragma once
// The web service's reply envelope: {"success": bool, "content": string}.

#include <optional>
#include <string>

namespace Tansy::Networking {

struct WebRequestData {
    bool success = false;
    std::string content;

    WebRequestData() = default;
    WebRequestData(bool s, std::string c) : success(s), content(std::move(c)) {}

    // Reads a reply body; nullopt when it is not a JSON object. A missing "success" reads as false and a
    // missing "content" as no content; members of the wrong type make the body unreadable.
    static std::optional<WebRequestData> Parse(const std::string& body);
};

}  // namespace Tansy::Networking
