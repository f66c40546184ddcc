#include "engine/platform/SocialNetwork.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/PlatformDialog.h"

namespace engine {

namespace {
std::unique_ptr<SocialNetwork>& Installed() {
    static auto* network = new std::unique_ptr<SocialNetwork>();  // leaked: outlives static tear-down
    return *network;
}

std::filesystem::path DataPath(const char* name) { return std::filesystem::path(Paths::DataDir()) / name; }

std::string FreshId() {
    // An account id, not game randomness: it must differ between installations.
    std::random_device device;
    std::ostringstream id;
    id << "local-" << std::hex;
    for (int i = 0; i < 4; ++i) id << (device() & 0xffffu);
    return id.str();
}
}  // namespace

SocialNetwork& SocialNetwork::Current() {
    auto& network = Installed();
    if (!network) network = std::make_unique<LocalSocialIdentity>();
    return *network;
}

void SocialNetwork::SetCurrent(std::unique_ptr<SocialNetwork> network) { Installed() = std::move(network); }

// ---- the local identity -------------------------------------------------------------------------------

bool LocalSocialIdentity::LoadIdentity(Identity& identity) {
    const auto file = DataPath(kIdentityFile);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        if (!FromJsonText(text, identity, &error) || identity.id.empty()) {
            Log::Error("local social identity: \"{}\" cannot be read {}", file.string(), error);
            return false;
        }
        return true;
    }
    identity = Identity{FreshId(), "Player", ""};
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file);
    out << ToJson(identity).dump(2) << "\n";
    if (!out) Log::Warning("local social identity: \"{}\" cannot be written", file.string());
    return true;
}

void LocalSocialIdentity::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    initialized_ = true;
    onHideGame_ = std::move(onHideGame);
    if (onInitComplete) onInitComplete();
}

void LocalSocialIdentity::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                   std::function<void(const SocialLoginResult&)> onResult) {
    Log::Info("local social identity: login asked for {} permissions", permissions.size());
    const std::string mode = Settings::GetString("social.loginResult", "ask");
    if (mode == "succeed" || mode == "cancel" || mode == "fail") {
        SocialLoginResult result;
        if (mode == "fail") result.error = "the local identity refused the login";
        result.cancelled = mode == "cancel";
        if (mode == "succeed") return Finish(true, onResult);
        if (onResult) onResult(result);
        return;
    }
    Identity identity;
    if (!LoadIdentity(identity)) {
        SocialLoginResult result;
        result.error = "the local identity cannot be read";
        if (onResult) onResult(result);
        return;
    }
    if (onHideGame_) onHideGame_(false);
    PlatformDialog::Show(kLoginDialog, identity.name,
                         [this, onResult](bool confirmed) { Finish(confirmed, onResult); });
}

void LocalSocialIdentity::Finish(bool confirmed, const std::function<void(const SocialLoginResult&)>& onResult) {
    if (onHideGame_) onHideGame_(true);
    SocialLoginResult result;
    Identity identity;
    if (confirmed && !LoadIdentity(identity)) {
        result.error = "the local identity cannot be read";
    } else {
        result.cancelled = !confirmed;
        result.loggedIn = confirmed;
        loggedIn_ = confirmed;
    }
    if (onResult) onResult(result);
}

void LocalSocialIdentity::GraphRequest(const std::string& query, std::function<void(const SocialGraphResult&)> onResult) {
    SocialGraphResult result;
    Identity identity;
    if (!loggedIn_) {
        result.error = "not logged in";
    } else if (!LoadIdentity(identity)) {
        result.error = "the local identity cannot be read";
    } else if (query.rfind("/me/picture", 0) == 0) {
        std::ifstream in(DataPath(kPictureFile), std::ios::binary);
        if (in) result.picturePng.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        result.rawResult = "{}";
    } else if (query.rfind("/me?", 0) == 0 || query == "/me") {
        Json me = Json::object();
        me["id"] = identity.id;
        me["name"] = identity.name;
        if (!identity.email.empty()) me["email"] = identity.email;
        result.rawResult = me.dump();
    } else {
        result.error = "the local identity answers no \"" + query + "\"";
    }
    if (onResult) onResult(result);
}

void LocalSocialIdentity::GetAppLink(std::function<void(const std::string&)> onResult) {
    if (onResult) onResult(Settings::GetString("social.appLink", ""));
}

void LocalSocialIdentity::FeedShare(const std::string& link, const std::string&, const std::string&, const std::string&,
                                    std::function<void(const SocialShareResult&)> onResult) {
    Log::Info("local social identity: shared {}", link.empty() ? "no link" : link);
    SocialShareResult result;
    result.rawResult = "{\"posted\":true}";
    if (onResult) onResult(result);
}

void LocalSocialIdentity::AppRequest(const std::string&, const std::vector<std::string>& filters, const std::string&,
                                     std::function<void(const SocialShareResult&)> onResult) {
    Log::Info("local social identity: app request to {} filter(s); no friends play here", filters.size());
    SocialShareResult result;
    result.cancelled = true;
    if (onResult) onResult(result);
}

}  // namespace engine
