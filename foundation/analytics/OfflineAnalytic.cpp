/*
 * Collects records in a static queue that all instances share. A batch of user properties opens a
 * new record and the event that follows fills it, so the batch must come first: a second event
 * without one replaces the first. The limit is applied where a batch opens a record.
 */
#include "foundation/analytics/OfflineAnalytic.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "foundation/debug/CustomDebug.h"

using Tansy::Analytics::EventParameters;
using Tansy::Analytics::UserProperties;

size_t OfflineAnalytic::MaxQueued() {
    int limit = engine::Settings::GetInt("analytics.offlineQueueLimit", 500);
    // At least 1, because with 0 an empty queue would count as full and front() would have no
    // record to return.
    return static_cast<size_t>(limit > 0 ? limit : 1);
}

OfflineAnalytic::OfflineAnalytic() {
    // Inside a constructor this calls OfflineAnalytic's own Init, so the object is marked
    // initialised on creation.
    Init(nullptr);
    StartAnalytics();
}

void OfflineAnalytic::Init(Tansy::Analytics::AnalyticsController*) {
    name = kName;
    MarkInitialized();
}

void OfflineAnalytic::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    if (listOfflineEvents.empty()) listOfflineEvents.emplace_back();
    listOfflineEvents.back().SetUserProperty(propertyName, propertyValue);
}

void OfflineAnalytic::SetUserProperty(const UserProperties& userProps) {
    if (listOfflineEvents.size() >= MaxQueued()) {
        const auto& dropped = listOfflineEvents.front();
        // Logged before the erase, after which the reference no longer stands for the dropped
        // record.
        engine::Log::Warning("Analytics offline queue full ({} records): dropped the oldest, \"{}\"", MaxQueued(),
                             dropped.singleEvent ? dropped.singleEvent->first : std::string("(properties only)"));
        listOfflineEvents.erase(listOfflineEvents.begin());
    }
    listOfflineEvents.emplace_back();
    for (auto& [n, v] : userProps) listOfflineEvents.back().SetUserProperty(n, v);
}

void OfflineAnalytic::AddEvent(const std::string& eventName, const EventParameters& eventParameters) {
    if (listOfflineEvents.empty()) listOfflineEvents.emplace_back();
    auto& record = listOfflineEvents.back();
    record.SetEvent({eventName, eventParameters});
    engine::Json line = {{"provider", kName}, {"event", eventName}, {"queued", listOfflineEvents.size()}};
    file_.Append(line);
}
