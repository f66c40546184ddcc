/*
 * Reads times given as text. ParseStamp checks a count of seconds, and FromStamp turns it into a
 * local midnight, filling only UnixTimeStamp and unixDate. ConvertToTimeDate takes another route:
 * it splits a date-time text and fills the date, time and number fields along with unixDate.
 */
#include "foundation/time/UTCTime.h"

#include <cmath>
#include <cstdlib>

#include "foundation/debug/CustomDebug.h"

namespace Tansy {

namespace {
// atoi stops at the first character that is no digit and gives 0 when there are none, so a missing
// piece becomes 0.
int16_t ToShort(const std::string& s) { return static_cast<int16_t>(std::atoi(s.c_str())); }
}  // namespace

UTCTime::UTCTime(const DateTimeOffset& dateTime) : unixDate(LocalMidnight(dateTime.year, dateTime.month, dateTime.day)) {}

bool UTCTime::ParseStamp(const std::string& text, double& seconds) {
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The whole text must be consumed, so "12x" fails; "inf" and "nan" parse but are not finite.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    double ms = v * 1000.0;
    if (ms < static_cast<double>(UnixDateTime::MinMilliseconds) || ms > static_cast<double>(UnixDateTime::MaxMilliseconds))
        return false;
    seconds = v;
    return true;
}

UTCTime UTCTime::FromStamp(const std::string& unixTimeStamp) {
    UTCTime utc;
    utc.UnixTimeStamp = unixTimeStamp;
    double seconds = 0;
    ParseStamp(unixTimeStamp, seconds);
    UnixDateTime instant(static_cast<int64_t>(std::llround(seconds * 1000.0)));
    CustomDebug::Log("Time service: " + instant.Local().ToString());
    utc.unixDate = LocalMidnightOf(instant);
    return utc;
}

void UTCTime::ConvertToTimeDate(const std::string& datetime) {
    // "2024-03-05T14:30" splits at the T; without one, the whole text is the date, and hour and
    // min become 0.
    auto t = datetime.find('T');
    date = datetime.substr(0, t);
    time = t == std::string::npos ? std::string() : datetime.substr(t + 1);
    ConvertToDMY(date);
    ConvertToMH(time);
}

void UTCTime::ConvertToDMY(const std::string& d) {
    auto a = d.find('-');
    auto b = a == std::string::npos ? a : d.find('-', a + 1);
    year = ToShort(d.substr(0, a));
    month = a == std::string::npos ? 0 : ToShort(d.substr(a + 1, b - a - 1));
    day = b == std::string::npos ? 0 : ToShort(d.substr(b + 1));
    unixDate = LocalMidnight(year, month, day);
    CustomDebug::Log("Time service date: " + unixDate.ToString());
}

void UTCTime::ConvertToMH(const std::string& t) {
    auto a = t.find(':');
    // Whatever follows the minutes is ignored: "14:30:05" gives 14 and 30.
    hour = ToShort(t.substr(0, a));
    min = a == std::string::npos ? 0 : ToShort(t.substr(a + 1));
}

std::string UTCTime::ToString() const {
    return "Current time: HH:MM / dd-mm-yyyy = " + std::to_string(hour) + ":" + std::to_string(min) + " / " +
           std::to_string(day) + "-" + std::to_string(month) + "-" + std::to_string(year);
}

}  // namespace Tansy
