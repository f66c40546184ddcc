#pragma once
// Small application services of the platform: the clipboard, opening a web page in the system browser,
// the application's version text, network reachability and the device's identifier.

#include <string>

namespace engine {

class Application {
public:
    // The system clipboard while a window is open; a text kept in memory when headless.
    static void SetClipboardText(const std::string& text);
    static std::string GetClipboardText();
    // Opens the address in the system browser. Headless runs and addresses that are not http(s) only
    // log it.
    static bool OpenURL(const std::string& url);
    // The setting "app.version", "1.0.0" when unset.
    static std::string version();
    // Whether the device reports any network: an interface other than the loopback that is up and has an
    // address. It says nothing of whether a server answers.
    static bool InternetReachable();
    // A stable identifier of this device for this game: derived from the machine id (never the machine id
    // itself), or made once and kept in the data directory where the machine has none.
    static std::string DeviceUniqueIdentifier();
};

}  // namespace engine
