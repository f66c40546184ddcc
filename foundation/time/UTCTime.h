#pragma once
// One time fetched from the public time service, and the local day it falls on.

#include <cstdint>
#include <string>

#include "foundation/time/UnixDateTime.h"

namespace Tansy {

class UTCTime {
public:
    std::string UnixTimeStamp;  // seconds since the epoch as received
    UnixDateTime unixDate;      // local midnight of the received day
    std::string time;
    std::string date;
    int16_t day = 0, month = 0, year = 0, min = 0, hour = 0;

    UTCTime() = default;
    // Local midnight of that calendar date.
    explicit UTCTime(const DateTimeOffset& dateTime);
    // The fetched day: local midnight of the day the stamp falls on in the device's time zone. The stamp
    // must have passed ParseStamp.
    static UTCTime FromStamp(const std::string& unixTimeStamp);

    // Reads a stamp text (seconds, fractions allowed); false when it is not a finite number in range.
    static bool ParseStamp(const std::string& text, double& seconds);

    void ConvertToTimeDate(const std::string& datetime);
    void ConvertToDMY(const std::string& date);
    void ConvertToMH(const std::string& time);
    UnixDateTime GetCurrentUnixDateTime() const { return unixDate; }
    int getYear() const { return year; }
    int getMonth() const { return month; }
    int getDay() const { return day; }
    int getMin() const { return min; }
    int getHour() const { return hour; }
    std::string ToString() const;
};

}  // namespace Tansy
