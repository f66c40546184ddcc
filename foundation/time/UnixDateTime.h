#pragma once
// The game's instant: milliseconds since 1970-01-01T00:00:00 UTC, used by saves, timers and cooldowns.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/time/TimeSpan.h"

namespace Tansy {

// A calendar date-time with its UTC offset, as the instant reads in some time zone.
struct DateTimeOffset {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int offsetMinutes = 0;
    static constexpr const char* kSaveTypeName = "DateTimeOffset";
    template <class V>
    void Fields(V& v) {
        v("year", year);
        v("month", month);
        v("day", day);
        v("hour", hour);
        v("minute", minute);
        v("second", second);
        v("millisecond", millisecond);
        v("offsetMinutes", offsetMinutes);
    }
    // ISO 8601 with offset, e.g. "2021-02-28T12:00:00.000+00:00".
    std::string ToString() const;
};

struct UnixDateTime {
    static constexpr int64_t EpochTicks = 621355968000000000LL;  // ticks from 0001-01-01 to 1970-01-01
    static constexpr int64_t MinMilliseconds = -62135596800000LL;  // 0001-01-01T00:00:00 UTC
    static constexpr int64_t MaxMilliseconds = 253402300799999LL;  // 9999-12-31T23:59:59.999 UTC

    int64_t UnixMilliseconds = 0;

    constexpr UnixDateTime() = default;
    constexpr explicit UnixDateTime(int64_t unixMilliseconds) : UnixMilliseconds(unixMilliseconds) {}
    // From ticks (100 ns units since 0001-01-01T00:00:00 UTC), truncated toward zero.
    static constexpr UnixDateTime FromTicks(int64_t ticks) {
        return UnixDateTime((ticks - EpochTicks) / TimeSpan::TicksPerMillisecond);
    }
    static constexpr UnixDateTime FromMilliseconds(int64_t ms) { return UnixDateTime(ms); }
    // From a calendar date-time with its offset.
    explicit UnixDateTime(const DateTimeOffset& dt) : UnixMilliseconds(GetUnixFromUtc(dt)) {}
    static int64_t GetUnixFromUtc(const DateTimeOffset& dt);

    static UnixDateTime Now();
    static constexpr UnixDateTime MinValue() { return UnixDateTime(MinMilliseconds); }
    static constexpr UnixDateTime MaxValue() { return UnixDateTime(MaxMilliseconds); }
    static DateTimeOffset UnixEpoch() { return DateTimeOffset{}; }

    DateTimeOffset Utc() const;
    // In the device's time zone (the process's TZ).
    DateTimeOffset Local() const;
    constexpr int64_t UnixSeconds() const { return UnixMilliseconds / 1000; }

    // These return the shifted instant as a span since the epoch; the value itself is unchanged.
    TimeSpan Add(int days, int hours, int minutes, int seconds) const { return Add(TimeSpan(days, hours, minutes, seconds)); }
    TimeSpan Add(int hours, int minutes, int seconds) const { return Add(TimeSpan(hours, minutes, seconds)); }
    TimeSpan Add(TimeSpan delay) const { return TimeSpan::FromMilliseconds(UnixMilliseconds) + delay; }
    TimeSpan Add(int64_t milliseconds) const { return TimeSpan::FromMilliseconds(UnixMilliseconds + milliseconds); }
    TimeSpan Subtract(int days, int hours, int minutes, int seconds) const {
        return Subtract(TimeSpan(days, hours, minutes, seconds));
    }
    TimeSpan Subtract(int hours, int minutes, int seconds) const { return Subtract(TimeSpan(hours, minutes, seconds)); }
    TimeSpan Subtract(TimeSpan delay) const { return TimeSpan::FromMilliseconds(UnixMilliseconds) - delay; }
    TimeSpan Subtract(int64_t milliseconds) const { return TimeSpan::FromMilliseconds(UnixMilliseconds - milliseconds); }

    // Calendar arithmetic on the UTC date; a day beyond the new month's length becomes its last day.
    UnixDateTime AddYears(int amount) const;
    UnixDateTime AddMonths(int amount) const;
    // Shifted by the amount, rounded to the nearest millisecond (halves away from zero).
    UnixDateTime AddDays(double amount) const { return AddMilliseconds(amount * 86400000.0); }
    UnixDateTime AddHours(double amount) const { return AddMilliseconds(amount * 3600000.0); }
    UnixDateTime AddMinutes(double amount) const { return AddMilliseconds(amount * 60000.0); }
    UnixDateTime AddSeconds(double amount) const { return AddMilliseconds(amount * 1000.0); }
    UnixDateTime AddMilliseconds(double amount) const;
    // The same instant plus a span (an instant, unlike Add).
    UnixDateTime Plus(TimeSpan span) const {
        return UnixDateTime(UnixMilliseconds + span.TotalMillisecondsWhole());
    }

    friend constexpr TimeSpan operator-(const UnixDateTime& a, const UnixDateTime& b) {
        return TimeSpan::FromMilliseconds(a.UnixMilliseconds - b.UnixMilliseconds);
    }
    friend constexpr TimeSpan operator+(const UnixDateTime& a, const UnixDateTime& b) {
        return TimeSpan::FromMilliseconds(a.UnixMilliseconds + b.UnixMilliseconds);
    }
    friend constexpr bool operator==(const UnixDateTime&, const UnixDateTime&) = default;
    friend constexpr auto operator<=>(const UnixDateTime& a, const UnixDateTime& b) {
        return a.UnixMilliseconds <=> b.UnixMilliseconds;
    }
    constexpr int CompareTo(const UnixDateTime& o) const {
        return UnixMilliseconds == o.UnixMilliseconds ? 0 : (UnixMilliseconds > o.UnixMilliseconds ? 1 : -1);
    }
    size_t GetHashCode() const { return std::hash<int64_t>{}(UnixMilliseconds); }

    std::string ToString() const { return std::to_string(UnixMilliseconds); }
    // The UTC date-time in a custom pattern: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt, 'quoted'.
    std::string ToString(const std::string& format) const;

    // Test seam: replaces the device clock until reset with nullptr.
    static void SetNowSource(std::function<int64_t()> source);
};

// Local midnight (device time zone) of the calendar day the instant falls on there.
UnixDateTime LocalMidnightOf(UnixDateTime instant);
// Local midnight of a given calendar date in the device's time zone.
UnixDateTime LocalMidnight(int year, int month, int day);
// A wall-clock time of a calendar date in the device's time zone, daylight saving included; a day past
// its month's end carries into the next month (day + 1 is "tomorrow").
UnixDateTime LocalTime(int year, int month, int day, int hour, int minute, int second = 0);
// Days from 1970-01-01 to a calendar date, negative before it; counting dates rather than hours keeps a
// day a day across daylight-saving changes.
int64_t CalendarDayNumber(int year, int month, int day);

}  // namespace Tansy
