/*
 * Holds a duration as one signed 64-bit tick count and derives the other readings from it.
 * Constructors and From functions multiply into ticks, the part and Total functions divide back,
 * and arithmetic works on the ticks directly. Values must stay within about 10.6 million days
 * either way, the range of the count.
 */
#pragma once
// A signed span of time in 100-nanosecond ticks, with the days/hours/minutes/seconds/milliseconds parts
// that countdowns and formatters read.

#include <cstdint>

namespace Tansy {

struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    static constexpr const char* kSaveTypeName = "TimeSpan";
    int64_t ticks = 0;
    template <class V>
    void Fields(V& v) {
        v("ticks", ticks);
    }

    constexpr TimeSpan() = default;
    // A lone number means ticks, so TimeSpan(5) is 500 nanoseconds; other units go through the
    // From functions.
    constexpr explicit TimeSpan(int64_t t) : ticks(t) {}
    // Parts may exceed their usual range: TimeSpan(0, 90, 0) is one hour and thirty minutes.
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan(ms * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(int64_t h) { return TimeSpan(h * TicksPerHour); }
    static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(d * TicksPerDay); }

    constexpr int64_t Ticks() const { return ticks; }
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // From here to Milliseconds, each part is what the larger units leave over, and it carries the
    // span's sign: minus 90 seconds gives Minutes -1 and Seconds -30.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    // Drops the fraction toward zero: 15000 ticks give 1 here and 1.5 from TotalMilliseconds.
    constexpr int64_t TotalMillisecondsWhole() const { return ticks / TicksPerMillisecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator*(int64_t n) const { return TimeSpan(ticks * n); }
    // Orders by tick count, so negative spans come before Zero(); the default also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace Tansy
