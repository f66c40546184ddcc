/*
 * Turns a duration into short text such as "1d2h". A date-time or a count of seconds is first
 * reduced to the same four numbers; Select then picks the indexes the mode shows, and Format
 * writes each number followed by its marking. The public methods only choose the markings, so a
 * change to Select or Format reaches all of them. No state is kept between calls.
 */
#include "foundation/time/TimeConverter.h"

#include <array>
#include <vector>

#include "foundation/localization/LocalizationManager.h"

namespace Tansy {

namespace {

using Mode = TimeConverter::ShortDateFormats;
using Parts = std::array<int64_t, 4>;  // days, hours, minutes, seconds

// Texts written after the numbers, indexed like Parts. Zero takes the plural: "0Days", but "1Day".
struct Markings {
    std::array<std::string, 4> plural;
    std::array<std::string, 4> singular;  // for a part equal to 1
};

// The day of the month is taken as it stands, so a valid date-time has at least 1 day; month,
// year, milliseconds and offset play no part.
Parts FromDateTime(const DateTimeOffset& t) { return {t.day, t.hour, t.minute, t.second}; }
// Each remainder strips the larger units first: 93784 gives 1 day, 2 hours, 3 minutes and 4
// seconds. Days have no upper limit.
Parts FromSeconds(int64_t s) { return {s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60}; }

// Which parts a mode shows, largest first.
std::vector<int> Select(const Parts& p, Mode mode) {
    // Stays 4 when all parts are zero; the modes that use it clamp it, so that no index passes 3.
    int first = 4;
    for (int i = 0; i < 4; ++i)
        if (p[static_cast<size_t>(i)] != 0) {
            first = i;
            break;
        }
    auto range = [](int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    };
    switch (mode) {
        case Mode::ShowTwoLargest: {
            // Starts at minutes at the latest so that two parts remain: 45 seconds show minutes 0
            // and seconds 45.
            int start = std::min(first, 2);
            return range(start, start + 1);
        }
        case Mode::ShowThreeLargest: {
            int start = std::min(first, 2);
            // Below one hour only minutes and seconds are left, so this mode then shows two parts.
            return start == 0 ? range(0, 2) : start == 1 ? range(1, 3) : range(2, 3);
        }
        case Mode::ShowOnlyDays: return {0};
        case Mode::ShowOnlyHours: return {1};
        case Mode::ShowOnlyMinutes: return {2};
        case Mode::ShowOnlySeconds: return {3};
        case Mode::ShowSecondsOnlyWhenMinutes:
            // Seconds appear only when days and hours are both zero: 3605 shows 1 hour and 0
            // minutes, 125 shows 2 minutes and 5 seconds, 120 shows the minutes alone.
            if (p[0] != 0) return range(0, 2);
            if (p[1] != 0) return range(1, 2);
            return p[3] != 0 ? range(2, 3) : std::vector<int>{2};
        case Mode::ShowMinutesOnlyWhenNotZero:
            // Days are left out in this mode. Without minutes the hours stand alone, even when
            // they are 0.
            if (p[2] == 0) return {1};
            if (p[1] == 0) return {2};
            return range(1, 2);
        // ShowLargest runs from the largest non-zero part down to seconds, zeros between included;
        // an all-zero duration shows seconds alone.
        default: return range(std::min(first, 3), 3);
    }
}

std::string Format(const Parts& p, Mode mode, const Markings& m) {
    auto shown = Select(p, mode);
    bool trimLast = mode == Mode::ShowTwoLargest || mode == Mode::ShowThreeLargest;
    std::string out;
    for (size_t k = 0; k < shown.size(); ++k) {
        size_t i = static_cast<size_t>(shown[k]);
        std::string mark = p[i] == 1 ? m.singular[i] : m.plural[i];
        // The last marking loses its trailing colons and spaces in these two modes: FormatTime3
        // with ShowTwoLargest turns 3725 into "1:2", not "1:2:".
        if (trimLast && k + 1 == shown.size())
            while (!mark.empty() && (mark.back() == ':' || mark.back() == ' ')) mark.pop_back();
        out += std::to_string(p[i]) + mark;
    }
    return out;
}

Markings Same(std::array<std::string, 4> marks) { return {marks, marks}; }

}  // namespace

std::string TimeConverter::FormatTime1(const DateTimeOffset& t, Mode mode) {
    return Format(FromDateTime(t), mode, Same({"d", "h", "m", "s"}));
}
std::string TimeConverter::FormatTime1(int64_t s, Mode mode) { return Format(FromSeconds(s), mode, Same({"d", "h", "m", "s"})); }
std::string TimeConverter::FormatTime2(const DateTimeOffset& t, Mode mode) {
    return Format(FromDateTime(t), mode, Same({"D", "H", "M", "S"}));
}
std::string TimeConverter::FormatTime2(int64_t s, Mode mode) { return Format(FromSeconds(s), mode, Same({"D", "H", "M", "S"})); }
std::string TimeConverter::FormatTime3(const DateTimeOffset& t, Mode mode) {
    return Format(FromDateTime(t), mode, Same({":", ":", ":", ""}));
}
std::string TimeConverter::FormatTime3(int64_t s, Mode mode) { return Format(FromSeconds(s), mode, Same({":", ":", ":", ""})); }
std::string TimeConverter::FormatTime4(const DateTimeOffset& t, Mode mode) {
    return Format(FromDateTime(t), mode, {{"Days", "Hours", "Minutes", "Seconds"}, {"Day", "Hour", "Minute", "Second"}});
}
std::string TimeConverter::FormatTime5(const DateTimeOffset& t, Mode mode) {
    return Format(FromDateTime(t), mode, {{"Days", "Hours", "Mins", "Secs"}, {"Day", "Hour", "Min", "Sec"}});
}
std::string TimeConverter::FormatTime6(const DateTimeOffset& t, Mode mode) {
    return Format(FromDateTime(t), mode, {{"Days ", "Hours ", "Mins ", "Secs"}, {"Day ", "Hour ", "Min ", "Sec "}});
}
std::string TimeConverter::FormatTime6(int64_t s, Mode mode) {
    return Format(FromSeconds(s), mode, {{"Days ", "Hours ", "Mins ", "Secs "}, {"Day ", "Hour ", "Min ", "Sec "}});
}
std::string TimeConverter::FormatTime7(const DateTimeOffset& t, Mode mode) {
    return Format(FromDateTime(t), mode,
                  {{"Days ", "Hours ", "Minutes ", "Seconds "}, {"Day ", "Hour ", "Minute ", "Second "}});
}
std::string TimeConverter::FormatTime7(int64_t s, Mode mode) {
    return Format(FromSeconds(s), mode,
                  {{"Days ", "Hours ", "Minutes ", "Seconds "}, {"Day ", "Hour ", "Minute ", "Second "}});
}
std::string TimeConverter::FormatTime8(const DateTimeOffset& t, Mode mode) {
    return Format(FromDateTime(t), mode, Same({"D ", "H ", "M ", "S"}));
}
std::string TimeConverter::FormatTime8(int64_t s, Mode mode) { return Format(FromSeconds(s), mode, Same({"D ", "H ", "M ", "S"})); }
std::string TimeConverter::FormatTime9(const DateTimeOffset& t, Mode mode) {
    return Format(FromDateTime(t), mode, Same({"d ", "h ", "m ", "s"}));
}
std::string TimeConverter::FormatTime9(int64_t s, Mode mode) { return Format(FromSeconds(s), mode, Same({"d ", "h ", "m ", "s "})); }

std::string TimeConverter::FormatTime10(const DateTimeOffset& t, Mode mode) {
    Parts p = FromDateTime(t);
    auto shown = Select(p, mode);
    // Indexes ascend and 3 is seconds, so looking at the last one is enough.
    bool secondsShown = !shown.empty() && shown.back() == 3;
    std::string minutes = p[0] == 0 && p[1] == 0 && secondsShown ? "m:" : "m";
    return Format(p, mode, Same({"d:", "h:", minutes, "s"}));
}

std::string TimeConverter::FormatTime10(int64_t s, Mode mode) {
    Parts p = FromSeconds(s);
    auto shown = Select(p, mode);
    bool secondsShown = !shown.empty() && shown.back() == 3;
    // The colon joins minutes to seconds only when minutes lead the text, hence the call to Select
    // before Format makes its own.
    std::string minutes = Localization::LocalizationManager::Get("minutes") + (p[0] == 0 && p[1] == 0 && secondsShown ? ":" : "");
    return Format(p, mode,
                  Same({Localization::LocalizationManager::Get("days") + ":", Localization::LocalizationManager::Get("hours") + ":", minutes,
                        Localization::LocalizationManager::Get("seconds")}));
}

}  // namespace Tansy
