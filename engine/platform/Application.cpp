/*
 * Gives the game a few services of the host system: clipboard, opening web addresses, version, a
 * network check and a device identifier. Clipboard and browser calls go through SDL only when
 * HasWindow says there is a window system; without one, the clipboard falls back to a string in
 * memory and addresses are just logged.
 */
#include "engine/platform/Application.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {
std::string& MemoryClipboard() {
    // Allocated and never freed, so it stays usable while other statics are being destroyed at
    // exit.
    static std::string* text = new std::string;
    return *text;
}
bool HasWindow() { return !Engine::Config().headless && SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Application::SetClipboardText(const std::string& text) {
    MemoryClipboard() = text;
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

std::string Application::GetClipboardText() {
    if (!HasWindow()) return MemoryClipboard();
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocates the returned text, so SDL must free it; the copy above is taken first.
    SDL_free(text);
    return out;
}

bool Application::OpenURL(const std::string& url) {
    bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web || !HasWindow()) {
        Log::Info("Application: open \"{}\"{}", url, web ? "" : " refused: not a web address");
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

std::string Application::version() { return Settings::GetString("app.version", "1.0.0"); }

// Looks for an interface that is up, is not loopback and has an IPv4 or IPv6 address. No traffic
// is sent, so true says nothing about whether a given server answers.
bool Application::InternetReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (ifaddrs* i = list; i && !reachable; i = i->ifa_next) {
        // Interfaces without an address are listed with a null ifa_addr, so that is tested before
        // the family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP)) continue;
        reachable = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return reachable;
}

std::string Application::DeviceUniqueIdentifier() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(file);
        std::string id;
        if (in >> id && !id.empty())
            // Keyed by the game, as the machine id's own documentation asks of applications.
            return Hash::HmacSha256Hex("tansy", id).substr(0, 32);
    }
    const std::string kept = Paths::DataFile("device_id");
    std::string id;
    // The length check rejects an empty or cut-short file, and a new identifier is then made.
    if (std::ifstream in(kept); in >> id && id.size() == 32) return id;
    // An identifier, not a game draw: it comes from the system's entropy, not the seeded generator.
    std::random_device entropy;
    id = Hash::Md5Hex(std::to_string(entropy()) + std::to_string(entropy()) + std::to_string(SDL_GetPerformanceCounter()));
    std::error_code ec;
    // The error code overload keeps a failure from throwing. If nothing can be written, the
    // identifier is still returned but not kept for the next call.
    std::filesystem::create_directories(std::filesystem::path(kept).parent_path(), ec);
    std::ofstream(kept) << id << "\n";
    return id;
}

}  // namespace engine
