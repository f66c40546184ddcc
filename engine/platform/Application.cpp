#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {
std::string& MemoryClipboard() {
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

}  // namespace engine
