#pragma once
// A development provider that only writes log lines. The controller does not create it; a developer
// may add it to see what would be sent.

#include "foundation/analytics/Analytics.h"

namespace Tansy::Analytics {

class LoggerAnalytic : public Analytics {
public:
    static constexpr const char* kName = "LoggerAnalytic";

    void Init(AnalyticsController* owner) override;
    void StartAnalytics() override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetUserProperty(const UserProperties& userProps) override { Analytics::SetUserProperty(userProps); }
    void AddEvent(const std::string& eventName, const EventParameters& eventParametars) override;
};

}  // namespace Tansy::Analytics
