#pragma once
// The install-attribution provider. Our stand-in keeps what it receives in a JSON-lines file in the data
// directory and reports every install as organic.

#include <map>
#include <string>

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/JsonLinesFile.h"

namespace Tansy::Analytics {

class AppsFlyerAnalytic : public Analytics {
public:
    static constexpr const char* kName = "AppsFlyerAnalytic";
    static constexpr const char* kFileName = "analytics_attribution.jsonl";

    void Init(AnalyticsController* owner) override;
    void StartAnalytics() override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void AddEvent(const std::string& eventName, const EventParameters& eventParameters) override;

    // Reads an install-data callback text (a JSON object) into a map; non-text values become their JSON
    // text, null values are left out. An unreadable text gives an empty map.
    static std::map<std::string, std::string> CallbackStringToDictionary(const std::string& text);

    static std::string dev_key() ;  // setting "analytics.attributionDevKey"; never logged
    static std::string ap_id();     // setting "analytics.attributionAppId"

private:
    AnalyticsController* owner_ = nullptr;
    JsonLinesFile file_{kFileName};
};

}  // namespace Tansy::Analytics
