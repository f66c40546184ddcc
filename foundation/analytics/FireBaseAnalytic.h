#pragma once
// The product-analytics provider. It becomes ready when its start-up check completes on a worker
// thread; our stand-in writes what it receives to a JSON-lines file in the data directory.

#include <functional>
#include <string>
#include <atomic>
#include <thread>

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/JsonLinesFile.h"

namespace Tansy::Analytics {

class FireBaseAnalytic : public Analytics {
public:
    static constexpr const char* kName = "FireBaseAnalytic";
    static constexpr const char* kFileName = "analytics_product.jsonl";

    ~FireBaseAnalytic() override;

    void Init(AnalyticsController* owner) override;
    void StartAnalytics() override {}
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void AddEvent(const std::string& eventName, const EventParameters& eventParameters) override;
    void ReportNotReady() override;

    // The start-up check, run on the worker thread: true when every dependency is available. Tests
    // replace it (for example to hold the worker at a latch); nullptr restores the default.
    static void SetDependencyCheck(std::function<bool()> check);

private:
    std::thread worker_;
    std::atomic<bool> checkFailed_{false};
    bool failureReported_ = false;
    JsonLinesFile file_{kFileName};
};

}  // namespace Tansy::Analytics
