#pragma once
// The player operations of the web service. The player id and social id are read from the player record
// when a request is built.

#include <functional>
#include <string>
#include <string_view>

namespace Tansy::Networking {

class WebService;

class WebServicePlayer {
public:
    static constexpr const char* address = "/player";

    explicit WebServicePlayer(WebService& service) : service_(service) {}

    // A player id the server hands out is stored, logged masked and sent back in every body, so only a
    // short id of letters, digits, '-' and '_' is taken; anything else is a failed request.
    static constexpr size_t kMaxPlayerIdLength = 64;
    static bool IsPlayerId(std::string_view id);

    // On success the content is the new player id: it is stored in the player record and every record is
    // saved with its online copy; then the callback gets the success flag. A content that is not a player
    // id (IsPlayerId) counts as a failure.
    void CreateNewPlayer(std::function<void(bool)> onResponseRecieved);
    void UpdateFBID();
    void FetchOnlineProgress(std::function<void(bool, const std::string&)> onResponseRecieved);
    void CheckIfIDExists(std::function<void(bool, const std::string&)> onResponseRecieved);
    void DeleteUser(const std::string& uuid);
    // On success every record is saved with its online copy; in either case the start-up scene is loaded
    // again, then the callback runs.
    void KeepLocalData(std::function<void()> onResponseRecieved);

private:
    WebService& service_;
};

}  // namespace Tansy::Networking
