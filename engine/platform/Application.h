#pragma once
// Small application services of the platform: the clipboard, opening a web page in the system browser
// and the application's version text.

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
};

}  // namespace engine
