/*
 * Stores the profile picture as a single file in the data directory and empties the profile on
 * request. A new picture is written to a temporary file and then renamed over the old one, so a
 * failed write leaves the previous picture in place. The profilePicture path is set only once the
 * rename has worked.
 */
#include "foundation/player/FBProfile.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace Tansy {

namespace {
std::filesystem::path PictureFile() { return std::filesystem::path(engine::Paths::DataDir()) / FBProfile::kPictureFile; }
}  // namespace

FBProfile& FBProfile::SetProfilePicture(const std::vector<unsigned char>& png) {
    std::error_code ec;
    if (png.empty()) {
        std::filesystem::remove(PictureFile(), ec);
        profilePicture.clear();
        return *this;
    }
    const auto temp = PictureFile().string() + ".tmp";
    {
        // The inner scope closes the stream before the rename, so no open handle is left on the
        // temporary file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            engine::Log::Warning("profile picture: \"{}\" cannot be written", temp);
            return *this;
        }
    }
    std::filesystem::rename(temp, PictureFile(), ec);
    if (ec) {
        engine::Log::Warning("profile picture: cannot be stored: {}", ec.message());
        return *this;
    }
    profilePicture = PictureFile().string();
    return *this;
}

std::string FBProfile::GetProfilePicture() const {
    std::error_code ec;
    // Looks at the disk rather than at profilePicture, because that field is not saved and is
    // empty after a restart.
    if (id.empty() || !std::filesystem::exists(PictureFile(), ec)) return "";
    return PictureFile().string();
}

FBProfile& FBProfile::ClearProfilData() {
    id.clear();
    name.clear();
    email.clear();
    friends.clear();
    // The file check catches a picture left by an earlier run, when the path field is still empty.
    if (!profilePicture.empty() || std::filesystem::exists(PictureFile())) SetProfilePicture({});
    return *this;
}

}  // namespace Tansy
