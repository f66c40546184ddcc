#pragma once
// The social-network profile kept in the player record. Only the id, the name and the friends are
// written into the record's text: the e-mail stays in memory for this run, and the picture is a file of
// its own in the data directory, so neither travels in a save text.

#include <string>
#include <vector>

namespace Tansy {

class FBProfile {
public:
    static constexpr const char* kSaveTypeName = "Tansy.FBProfile";
    // The cached profile picture, in the data directory.
    static constexpr const char* kPictureFile = "profile_picture.png";

    std::string id;  // the social profile id; empty when not logged in
    std::string name;
    std::string email;           // this run only
    std::string profilePicture;  // path of the cached picture file; empty for none
    std::vector<FBProfile> friends;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("friends", friends);
    }

    FBProfile& SetId(const std::string& value) { id = value; return *this; }
    FBProfile& SetName(const std::string& value) { name = value; return *this; }
    FBProfile& SetEmail(const std::string& value) { email = value; return *this; }
    // Writes the picture's PNG bytes to the cached file; empty bytes drop the picture.
    FBProfile& SetProfilePicture(const std::vector<unsigned char>& png);
    FBProfile& AddFriend(const FBProfile& profile) { friends.push_back(profile); return *this; }

    const std::string& GetId() const { return id; }
    const std::string& GetName() const { return name; }
    const std::string& GetEmail() const { return email; }
    // The cached picture's path while the player is logged in and the file is there, else "".
    std::string GetProfilePicture() const;
    const std::vector<FBProfile>& GetListOfFriends() const { return friends; }

    // Empties id, name and e-mail, deletes the cached picture and clears the friends.
    FBProfile& ClearProfilData();
};

}  // namespace Tansy
