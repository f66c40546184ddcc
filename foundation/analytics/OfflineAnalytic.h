#pragma once
// Holds what is logged while the real providers are not all ready, and hands it on once they are. The
// queue is bounded: past the limit the oldest record is dropped, and logged.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/JsonLinesFile.h"

class OfflineEvent {
public:
    void SetUserProperty(const std::string& name, const std::string& value) { userProperties.emplace_back(name, value); }
    void SetEvent(std::pair<std::string, Tansy::Analytics::EventParameters> event) { singleEvent = std::move(event); }
    const Tansy::Analytics::UserProperties& GetUserProperties() const { return userProperties; }
    const std::optional<std::pair<std::string, Tansy::Analytics::EventParameters>>& GetEvent() const {
        return singleEvent;
    }

    Tansy::Analytics::UserProperties userProperties;
    std::optional<std::pair<std::string, Tansy::Analytics::EventParameters>> singleEvent;
    // The providers the event was logged for (empty: all), and those that already took it live.
    std::vector<std::string> selectedProviders;
    std::set<std::string> deliveredTo;
};

class OfflineAnalytic : public Tansy::Analytics::Analytics {
public:
    static constexpr const char* kName = "OfflineAnalytic";
    static inline std::vector<OfflineEvent> listOfflineEvents;
    // Records kept at most (setting "analytics.offlineQueueLimit").
    static size_t MaxQueued();

    OfflineAnalytic();

    void Init(Tansy::Analytics::AnalyticsController* owner) override;
    void StartAnalytics() override {}
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetUserProperty(const Tansy::Analytics::UserProperties& userProps) override;
    void AddEvent(const std::string& eventName, const Tansy::Analytics::EventParameters& eventParameters) override;

    // Empties the shared queue (tests, and a fresh controller).
    static void Reset() { listOfflineEvents.clear(); }

private:
    Tansy::Analytics::JsonLinesFile file_{"analytics_offline.jsonl"};
};
