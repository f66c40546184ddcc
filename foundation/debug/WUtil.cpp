#include "foundation/debug/WUtil.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "foundation/player/LocalizedText.h"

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
    using Tansy::LocalizedText;
    auto z = GetTimeWithStartingZeroIfLessThan10;
    if (ts.Days() > 0)
        return std::to_string(ts.Days()) + LocalizedText::Get("days") + z(ts.Hours()) + LocalizedText::Get("hours") +
               ":" + z(ts.Minutes()) + LocalizedText::Get("minutes");
    if (ts.Hours() > 0)
        return std::to_string(ts.Hours()) + LocalizedText::Get("hours") + ":" + z(ts.Minutes()) +
               LocalizedText::Get("minutes") + ":" + z(ts.Seconds()) + LocalizedText::Get("seconds");
    if (ts.Minutes() > 0)
        return std::to_string(ts.Minutes()) + LocalizedText::Get("minutes") + ":" + z(ts.Seconds()) +
               LocalizedText::Get("seconds");
    return std::to_string(ts.Seconds()) + LocalizedText::Get("seconds");
}
