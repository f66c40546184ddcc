/*
 * Converts between an instant in milliseconds and calendar fields, in UTC or in the device's zone.
 * Two day-count functions carry the calendar arithmetic; ToCalendar builds the fields from an
 * instant and GetUnixFromUtc goes back. Local results also need LocalOffsetMinutes, which asks the
 * system for the offset at that instant, since daylight saving changes it. The source of Now() is
 * shared by the whole process and can be replaced.
 */
#include "foundation/time/UnixDateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace Tansy {

namespace {

// Proleptic Gregorian calendar conversions (days since 1970-01-01).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day comes last and January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March. The day is simply added, so one past the month's end carries over:
    // January 32 equals February 1.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01: era 4, doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based year.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year.
    year = static_cast<int>(y + (month <= 2));
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1 to 12, as it indexes the table.
    return month == 2 && leap ? 29 : days[month - 1];
}

// Rounds down where plain division rounds toward zero, so instants before 1970 fall on the right
// day: -1 ms is day -1, with 86399999 ms left over.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

DateTimeOffset ToCalendar(int64_t ms, int offsetMinutes) {
    // Shifting by the offset first lets the UTC arithmetic below yield local fields.
    int64_t local = ms + static_cast<int64_t>(offsetMinutes) * 60000;
    int64_t days = FloorDiv(local, 86400000);
    int64_t rest = local - days * 86400000;
    DateTimeOffset dt;
    CivilFromDays(days, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(rest / 3600000);
    dt.minute = static_cast<int>(rest / 60000 % 60);
    dt.second = static_cast<int>(rest / 1000 % 60);
    dt.millisecond = static_cast<int>(rest % 1000);
    dt.offsetMinutes = offsetMinutes;
    return dt;
}

// The device zone's offset at an instant. localtime_r is used under a lock because tzset is not
// guaranteed to be thread-safe.
int LocalOffsetMinutes(int64_t ms) {
    static std::mutex m;
    std::lock_guard lock(m);
    // Makes a changed TZ take effect, which localtime_r alone need not do.
    tzset();
    std::time_t t = static_cast<std::time_t>(FloorDiv(ms, 1000));
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return static_cast<int>(tm.tm_gmtoff / 60);
}

std::function<int64_t()>& NowSource() {
    static std::function<int64_t()> source;
    return source;
}

}  // namespace

std::string DateTimeOffset::ToString() const {
    // The sign is written separately, so the division works on the absolute value: -330 becomes
    // "-05:30".
    int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}{:02}:{:02}", year, month, day, hour, minute,
                       second, millisecond, offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
}

int64_t UnixDateTime::GetUnixFromUtc(const DateTimeOffset& dt) {
    int64_t days = DaysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day));
    // The offset is subtracted: 12:00 at +02:00 is 10:00 UTC.
    return days * 86400000 + dt.hour * 3600000LL + dt.minute * 60000LL + dt.second * 1000LL + dt.millisecond -
           dt.offsetMinutes * 60000LL;
}

UnixDateTime UnixDateTime::Now() {
    // An empty source, as after SetNowSource(nullptr), falls through to the system clock.
    if (auto& source = NowSource()) return UnixDateTime(source());
    using namespace std::chrono;
    return UnixDateTime(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void UnixDateTime::SetNowSource(std::function<int64_t()> source) { NowSource() = std::move(source); }

DateTimeOffset UnixDateTime::Utc() const { return ToCalendar(UnixMilliseconds, 0); }

DateTimeOffset UnixDateTime::Local() const {
    return ToCalendar(UnixMilliseconds, LocalOffsetMinutes(UnixMilliseconds));
}

UnixDateTime UnixDateTime::AddYears(int amount) const { return AddMonths(amount * 12); }

UnixDateTime UnixDateTime::AddMonths(int amount) const {
    DateTimeOffset dt = Utc();
    // Counts months from year 0, so that amounts of either sign cross year ends: January 2021
    // minus one is 24251, which gives 2020 and month 12.
    int64_t months = static_cast<int64_t>(dt.year) * 12 + (dt.month - 1) + amount;
    dt.year = static_cast<int>(FloorDiv(months, 12));
    dt.month = static_cast<int>(months - static_cast<int64_t>(dt.year) * 12) + 1;
    // Without this clamp January 31 plus one month would carry into March instead of ending on the
    // last day of February.
    dt.day = std::min(dt.day, DaysInMonth(dt.year, dt.month));
    return UnixDateTime(dt);
}

UnixDateTime UnixDateTime::AddMilliseconds(double amount) const {
    return UnixDateTime(UnixMilliseconds + static_cast<int64_t>(std::round(amount)));
}

std::string UnixDateTime::ToString(const std::string& format) const {
    DateTimeOffset dt = Utc();
    std::string out;
    size_t i = 0;
    auto run = [&](char c) {
        size_t n = 0;
        while (i + n < format.size() && format[i + n] == c) ++n;
        return n;
    };
    while (i < format.size()) {
        char c = format[i];
        if (c == '\'' || c == '"') {
            size_t end = format.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            if (end == std::string::npos) end = format.size();
            out += format.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == '\\' && i + 1 < format.size()) {
            out += format[i + 1];
            i += 2;
            continue;
        }
        size_t n = run(c);
        auto num = [&](int v, size_t width) { out += fmt::format("{:0{}}", v, width); };
        switch (c) {
            case 'y': n >= 4 ? num(dt.year, n) : num(dt.year % 100, n == 1 ? 1 : 2); break;
            case 'M': num(dt.month, n >= 2 ? 2 : 1); break;
            case 'd': num(dt.day, n >= 2 ? 2 : 1); break;
            case 'H': num(dt.hour, n >= 2 ? 2 : 1); break;
            // Twelve-hour clock: 0 and 12 both give 12, and 13 gives 1.
            case 'h': num(dt.hour % 12 == 0 ? 12 : dt.hour % 12, n >= 2 ? 2 : 1); break;
            case 'm': num(dt.minute, n >= 2 ? 2 : 1); break;
            case 's': num(dt.second, n >= 2 ? 2 : 1); break;
            case 'f': {
                int digits = static_cast<int>(std::min<size_t>(n, 3));
                int v = dt.millisecond;
                // Keeps the leading digits of the three-digit fraction without rounding: 45 ms as
                // "ff" gives "04".
                for (int k = 3; k > digits; --k) v /= 10;
                num(v, static_cast<size_t>(digits));
                break;
            }
            case 't': out += n >= 2 ? (dt.hour < 12 ? "AM" : "PM") : (dt.hour < 12 ? "A" : "P"); break;
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

UnixDateTime LocalMidnight(int year, int month, int day) { return LocalTime(year, month, day, 0, 0, 0); }

UnixDateTime LocalTime(int year, int month, int day, int hour, int minute, int second) {
    DateTimeOffset dt;
    dt.year = year;
    dt.month = month;
    dt.day = day;
    dt.hour = hour;
    dt.minute = minute;
    dt.second = second;
    // The zone's offset at midnight can differ from the offset at noon (DST); settle it in two steps.
    int64_t guess = UnixDateTime::GetUnixFromUtc(dt);
    // The offset is first read as if the wall time were UTC, which may lie beyond a clock change.
    // With +01:00 turning to +02:00 at 01:00 UTC, 01:30 that day first gets 120; the second look,
    // at 23:30 UTC the day before, gives 60 and the right 00:30 UTC.
    int off = LocalOffsetMinutes(guess);
    int64_t ms = guess - off * 60000LL;
    int off2 = LocalOffsetMinutes(ms);
    if (off2 != off) ms = guess - off2 * 60000LL;
    return UnixDateTime(ms);
}

int64_t CalendarDayNumber(int year, int month, int day) {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

UnixDateTime LocalMidnightOf(UnixDateTime instant) {
    // Rebuilds midnight from the local date rather than subtracting the hours passed, which would
    // miss by the shift on a day the clocks change.
    DateTimeOffset local = instant.Local();
    return LocalMidnight(local.year, local.month, local.day);
}

}  // namespace Tansy
