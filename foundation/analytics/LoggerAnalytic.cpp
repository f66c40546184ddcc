/*
 * Turns each call into text for CustomDebug::Log; it keeps no queue or file and marks itself
 * initialised within Init, on the calling thread.
 */
#include "foundation/analytics/LoggerAnalytic.h"

#include "foundation/debug/CustomDebug.h"

namespace Tansy::Analytics {

void LoggerAnalytic::Init(AnalyticsController*) {
    name = kName;
    MarkInitialized();
    CustomDebug::Log("LoggerAnalytic initialised");
    OnSuccessInit();
}

void LoggerAnalytic::StartAnalytics() { CustomDebug::Log("LoggerAnalytic started"); }

void LoggerAnalytic::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    CustomDebug::Log("LoggerAnalytic user property " + propertyName + " = " + propertyValue);
}

void LoggerAnalytic::AddEvent(const std::string& eventName, const EventParameters& eventParametars) {
    std::string text = "LoggerAnalytic event " + eventName;
    if (eventParametars) {
        std::string params;
        for (auto& p : *eventParametars) {
            // params is empty just for the first entry, so the separator falls between entries.
            // One parameter gives "LoggerAnalytic event LevelStarted <epN: level, epV: 3>", unless
            // its key counts as an identifier.
            if (!params.empty()) params += ", ";
            // The social login's event carries the player's social id, which no log shows.
            const std::string value =
                CustomDebug::IsIdentifierKey(p.GetParameterName()) ? "<redacted>" : p.GetParameterValue();
            params += "<epN: " + p.GetParameterName() + ", epV: " + value + ">";
        }
        text += " " + params;
    }
    CustomDebug::Log(text);
}

}  // namespace Tansy::Analytics
