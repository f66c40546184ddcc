#include "foundation/debug/WUtil.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "foundation/localization/LocalizationManager.h"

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
