#pragma once
// Fetches the current date from the public time service, so that daily rewards do not depend on the
// device clock. Its user creates it and runs GetUTCTime() as a routine, then tests isTimeReached()
// before asking for the date.

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/time/UTCTime.h"

namespace Tansy {

class TimeManager {
public:
    static constexpr const char* kPath = "/UnixTime/tounixtimestamp?datetime=now";
    // The service's address (setting "timeService.baseUrl") followed by the request path.
    static std::string timeUrl();

    // One fetch with a time-out (setting "timeService.timeoutSeconds"). Succeeds only when the reply is
    // a JSON object whose "UnixTimeStamp" is a valid number of seconds.
    engine::Routine GetUTCTime();
    bool isTimeReached() const { return successOfCoroutine; }
    UnixDateTime GetCurrentDate() const { return utcTime ? utcTime->unixDate : UnixDateTime(); }

    // Reads a reply body; nullopt when it does not hold a valid time.
    static std::optional<UTCTime> ParseReply(const std::string& body);

    bool successOfCoroutine = false;
    std::optional<UTCTime> utcTime;
};

}  // namespace Tansy
