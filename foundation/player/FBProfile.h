#pragma once
// The social-network profile kept in the player record.

#include <string>
#include <vector>

namespace Tansy {

class FBProfile {
public:
    static constexpr const char* kSaveTypeName = "Tansy.FBProfile";

    std::string id;      // the social profile id; empty when not logged in
    std::string name;
    std::string email;
    std::string profilePicture;  // file name of the cached picture in the data directory; empty for none
    std::vector<FBProfile> friends;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("email", email);
        v("profilePicture", profilePicture);
        v("friends", friends);
    }
};

}  // namespace Tansy
