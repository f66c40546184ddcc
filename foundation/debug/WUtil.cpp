#include "foundation/debug/WUtil.h"

#include <algorithm>

#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/PhoneBridge.h"
#include "engine/render/Screen.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/localization/LocalizationManager.h"

bool WUtil::IsEditor() { return engine::Settings::GetBool("app.editor", false); }

void WUtil::CopyToClipboard(const std::string& content) { engine::Application::SetClipboardText(content); }

bool WUtil::CheckInternetConnectivity() {
    const bool reachable = IsEditor() || IsFBPlatform() || engine::Application::InternetReachable();
    Tansy::CustomDebug::Log(std::string("FBBug: CheckInternetConnectivity: ") + (reachable ? "true" : "false"));
    return reachable;
}

void WUtil::SetFramRate() {
    FrameRateUIRun();
    engine::Screen::sleepTimeout = 90;
}

void WUtil::CallFrameRatePlugin(const char* method) {
    const std::string plugin = engine::Settings::GetString("platform.frameRatePluginClass", "com.tansy.plugin.FrameRate");
    (void)engine::PhoneBridge::Current().CallStatic(plugin, method);
}
void WUtil::FrameRateUIRun() { CallFrameRatePlugin("RunTaks"); }
void WUtil::FrameRateUIPause() { CallFrameRatePlugin("PauseTaks"); }
void WUtil::FrameRateUIResume() { CallFrameRatePlugin("ResumeTaks"); }

std::string WUtil::GetDeviceID() {
    const std::string telephony = engine::PhoneBridge::Current().TelephonyDeviceId();
    return telephony.empty() ? engine::Application::DeviceUniqueIdentifier() : GetMd5Hash(telephony);
}

std::string WUtil::GetMd5Hash(const std::string& input) { return input.empty() ? std::string() : engine::Hash::Md5Hex(input); }

float WUtil::AspectRatioOf(int width, int height) {
    int longSide = std::max(width, height), shortSide = std::min(width, height);
    return shortSide > 0 ? static_cast<float>(longSide) / static_cast<float>(shortSide) : 1.f;
}

float WUtil::GetAspectRatio() { return AspectRatioOf(engine::Screen::width(), engine::Screen::height()); }
int WUtil::GetActualWidth() { return std::max(engine::Screen::width(), engine::Screen::height()); }
int WUtil::GetActualHeight() { return std::min(engine::Screen::width(), engine::Screen::height()); }

std::string WUtil::GetTimeWithStartingZeroIfLessThan10(int time) {
    return (time < 10 ? "0" : "") + std::to_string(time);
}

std::string WUtil::GetFormatedTime(const Tansy::TimeSpan& ts) {
    auto z = GetTimeWithStartingZeroIfLessThan10;
    if (ts.Days() > 0)
        return std::to_string(ts.Days()) + Tansy::Localization::LocalizationManager::Get("days") + z(ts.Hours()) + Tansy::Localization::LocalizationManager::Get("hours") +
               ":" + z(ts.Minutes()) + Tansy::Localization::LocalizationManager::Get("minutes");
    if (ts.Hours() > 0)
        return std::to_string(ts.Hours()) + Tansy::Localization::LocalizationManager::Get("hours") + ":" + z(ts.Minutes()) +
               Tansy::Localization::LocalizationManager::Get("minutes") + ":" + z(ts.Seconds()) + Tansy::Localization::LocalizationManager::Get("seconds");
    if (ts.Minutes() > 0)
        return std::to_string(ts.Minutes()) + Tansy::Localization::LocalizationManager::Get("minutes") + ":" + z(ts.Seconds()) +
               Tansy::Localization::LocalizationManager::Get("seconds");
    return std::to_string(ts.Seconds()) + Tansy::Localization::LocalizationManager::Get("seconds");
}
