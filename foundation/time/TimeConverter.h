#pragma once
// Duration formatters, kept for developers (the game itself formats its clocks elsewhere). A duration is
// given either as a date-time whose day of month, hour, minute and second are read as days, hours,
// minutes and seconds, or as a count of seconds. FormatTime1 to FormatTime10 differ only in the unit
// markings written after each number.

#include <cstdint>
#include <string>

#include "foundation/time/UnixDateTime.h"

namespace Tansy {

class TimeConverter {
public:
    enum class ShortDateFormats {
        ShowLargest = 0,
        ShowTwoLargest = 1,
        ShowThreeLargest = 2,
        ShowOnlyDays = 3,
        ShowOnlyHours = 4,
        ShowOnlyMinutes = 5,
        ShowOnlySeconds = 6,
        ShowSecondsOnlyWhenMinutes = 7,
        ShowMinutesOnlyWhenNotZero = 8,
    };

    static std::string FormatTime1(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime1(int64_t seconds, ShortDateFormats mode);
    static std::string FormatTime2(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime2(int64_t seconds, ShortDateFormats mode);
    static std::string FormatTime3(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime3(int64_t seconds, ShortDateFormats mode);
    static std::string FormatTime4(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime5(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime6(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime6(int64_t seconds, ShortDateFormats mode);
    static std::string FormatTime7(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime7(int64_t seconds, ShortDateFormats mode);
    static std::string FormatTime8(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime8(int64_t seconds, ShortDateFormats mode);
    static std::string FormatTime9(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime9(int64_t seconds, ShortDateFormats mode);
    static std::string FormatTime10(const DateTimeOffset& t, ShortDateFormats mode);
    static std::string FormatTime10(int64_t seconds, ShortDateFormats mode);
};

}  // namespace Tansy
