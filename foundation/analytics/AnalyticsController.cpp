/*
 * Sends game events and user properties to the analytics providers, and keeps events in an offline
 * queue until the live providers are ready. The offline provider is created first and stays at the
 * front of the list; starting the controller adds two live ones, which may report ready from
 * worker threads. Each AddEvent first replays the queue if all are ready, then refreshes the user
 * properties, then hands out the new event. A queued record remembers the selected providers and
 * those already served, so the replay does not repeat a delivery. The rest caches install and
 * campaign data and derives a device id.
 */
#include "foundation/analytics/AnalyticsController.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/analytics/AppsFlyerAnalytic.h"
#include "foundation/analytics/FireBaseAnalytic.h"
#include "foundation/analytics/OfflineAnalytic.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/session/SessionController.h"

namespace Tansy::Analytics {

using engine::PlayerPrefs;

// The offline provider has to be at the front: LogOfflineUserPropsAndEvents looks for it only
// there, and AddEvent needs its record before a live provider is marked as served.
AnalyticsController::AnalyticsController() { analyticsProviders.push_back(std::make_shared<OfflineAnalytic>()); }

// Providers join their worker threads here, before the counter they report to goes away.
AnalyticsController::~AnalyticsController() { analyticsProviders.clear(); }

void AnalyticsController::Start() {
    if (!IsInstance() || ignoreAnalytic) return;
    StartAnalyticsController();
}

void AnalyticsController::StartAnalyticsController() {
    // Counts the live providers only and has to match those added below. With the offline provider
    // the list holds three.
    numOfProviders = 2;
    numOfInitializedProviders.store(0, std::memory_order_release);
    auto attribution = std::make_shared<AppsFlyerAnalytic>();
    auto product = std::make_shared<FireBaseAnalytic>();
    // The handlers are set before any provider starts, since readiness may be reported at once or
    // from another thread. They capture this, so a provider must not outlive the controller's
    // members.
    attribution->OnSuccessfullInitialization([this] { OnSuccessfullInit(); });
    product->OnSuccessfullInitialization([this] { OnSuccessfullInit(); });
    analyticsProviders.push_back(attribution);
    analyticsProviders.push_back(product);
    // Copy first: a provider's start may log an event through this controller.
    auto providers = analyticsProviders;
    for (auto& p : providers) {
        p->Init(this);
        p->StartAnalytics();
    }
}

// May run on a provider's worker thread, so it touches nothing but the atomic counter.
void AnalyticsController::OnSuccessfullInit() {
    numOfInitializedProviders.fetch_add(1, std::memory_order_acq_rel);
}

// An empty selection means every provider; otherwise the provider's name has to equal one of the
// entries.
bool AnalyticsController::Selected(const Analytics& provider, const std::vector<std::string>& selection) {
    if (selection.empty()) return true;
    for (auto& s : selection)
        if (s == provider.Name()) return true;
    return false;
}

void AnalyticsController::AddEvent(const std::string& eventName, const EventParameters& eventParameters,
                                   const std::vector<AnalyticProvider>& selectedAnalyticsProviders) {
    if (ignoreAnalytic) return;
    // The replay comes before the new event, so older events go out first.
    if (AreAllProviderInitialized()) LogOfflineUserPropsAndEvents();
    // Runs after the replay, which sets the values recorded with old events; the current values
    // then replace them.
    SetUserProperties();

    std::vector<std::string> selection;
    for (auto p : selectedAnalyticsProviders) selection.push_back(engine::EnumToString(p));

    // Stays null once the offline provider has been removed, and then no delivery is recorded.
    // While it is set, a provider that is ready is noted in the record: if one live provider takes
    // the event and the other is not ready, the later replay serves only the second.
    OfflineEvent* queued = nullptr;
    // A copy, because a nested AddEvent could erase the offline provider from the list during the
    // loop.
    auto providers = analyticsProviders;
    for (auto& provider : providers) {
        if (!provider->IsInitialized()) {
            provider->ReportNotReady();
            CustomDebug::Log("Analytics: " + provider->Name() + " is not ready; " + eventName + " not sent to it");
            continue;
        }
        // The offline provider gets every event, whatever the selection; the selection is stored
        // with the record and applied at the replay.
        if (provider->Name() == OfflineAnalytic::kName) {
            provider->AddEvent(eventName, eventParameters);
            if (!OfflineAnalytic::listOfflineEvents.empty()) {
                queued = &OfflineAnalytic::listOfflineEvents.back();
                queued->selectedProviders = selection;
            }
        } else if (Selected(*provider, selection)) {
            provider->AddEvent(eventName, eventParameters);
            // Taken live now, so the replay must not hand it over a second time.
            if (queued) queued->deliveredTo.insert(provider->Name());
        }
    }
}

void AnalyticsController::SetUserProperty(const UserProperties& userProps,
                                          const std::vector<AnalyticProvider>& selected) {
    if (ignoreAnalytic) return;
    std::vector<std::string> selection;
    for (auto p : selected) selection.push_back(engine::EnumToString(p));
    for (auto& provider : analyticsProviders) {
        if (!provider->IsInitialized()) {
            CustomDebug::Log("Analytics: " + provider->Name() + " is not ready for user properties");
            continue;
        }
        // The offline provider is served whatever the selection, as with events.
        if (provider->Name() == OfflineAnalytic::kName || Selected(*provider, selection))
            provider->SetUserProperty(userProps);
    }
}

void AnalyticsController::SetUserProperties() {
    auto& player = PlayerStatsData::Instance();
    auto& tasks = TaskProgressSave::Instance();
    auto* session = Session::SessionController::Instance();
    // A braced list is evaluated from left to right, so GetInstallSource fills installSource
    // before the campaign getters compare it. Keep installSource ahead of them. Without a session
    // controller the session count is 0.
    UserProperties props{
        {"lives", std::to_string(player.GetLivesCount())},
        {"coins", std::to_string(player.GetGoldAmount())},
        {"stars", std::to_string(player.GetStarsCount())},
        {"taskCompleted", std::to_string(tasks.totalTasksCompleted)},
        {"sessions", std::to_string(session ? session->Counter() : 0)},
        {"day", std::to_string(tasks.currentDay)},
        {"installSource", GetInstallSource()},
        {"campaignName", GetCampaignName()},
        {"campaignID", GetCampaignID()},
        {"deviceID", DeviceUniqueIdentifier()},
    };
    SetUserProperty(props, AllProviders());
}

// Empties the offline queue into the live providers and retires the offline provider. AddEvent
// calls it only when AreAllProviderInitialized holds.
void AnalyticsController::LogOfflineUserPropsAndEvents() {
    auto& queue = OfflineAnalytic::listOfflineEvents;
    bool offlineFirst = !analyticsProviders.empty() && analyticsProviders.front()->Name() == OfflineAnalytic::kName;
    if (!queue.empty()) {
        // Removed before the replay, so that replayed events are not queued again.
        if (offlineFirst) analyticsProviders.erase(analyticsProviders.begin());
        CustomDebug::Log("Analytics: replaying " + std::to_string(queue.size()) + " queued records");
        // The records are moved out first, so anything queued during the replay goes into the
        // emptied list and not into the one being walked.
        auto records = std::move(queue);
        queue.clear();
        for (auto& record : records) {
            for (auto& provider : analyticsProviders) {
                if (!provider->IsInitialized()) {
                    CustomDebug::Log("Analytics: " + provider->Name() + " is not ready for the replay");
                    continue;
                }
                if (!Selected(*provider, record.selectedProviders) || record.deliveredTo.count(provider->Name()))
                    continue;
                // Properties go before the event, so the provider sees the event with the values
                // recorded for it.
                for (auto& [n, v] : record.GetUserProperties()) provider->SetUserProperty(n, v);
                if (record.GetEvent()) provider->AddEvent(record.GetEvent()->first, record.GetEvent()->second);
            }
        }
    } else if (offlineFirst && static_cast<int>(analyticsProviders.size()) > numOfProviders) {
        // With nothing queued, the offline provider is dropped once the live ones have joined:
        // after the start the list holds 3, more than the 2 in numOfProviders.
        analyticsProviders.erase(analyticsProviders.begin());
    }
}

// Read from the preferences until a non-empty value is found, then kept in memory.
std::string AnalyticsController::GetInstallSource() {
    if (installSource.empty()) installSource = PlayerPrefs::GetString(installSourceKey, "");
    return installSource;
}

// Tests the cached installSource, not the stored one, so call GetInstallSource first. For an
// "Organic" install the stored campaign is not read.
std::string AnalyticsController::GetCampaignName() {
    if (campaignName.empty() && installSource != "Organic") campaignName = PlayerPrefs::GetString(campaignNameKey, "");
    return campaignName;
}

std::string AnalyticsController::GetCampaignID() {
    if (campaignID.empty() && installSource != "Organic") campaignID = PlayerPrefs::GetString(campaignIDKey, "");
    return campaignID;
}

// Takes the install data reported by AppsFlyer. Empty data or data without af_status changes
// nothing. Campaign fields are saved only for a "Non-organic" status and only when present, while
// the status itself is saved in either case as the install source.
void AnalyticsController::onConversionDataSuccess(const std::string& conversionData) {
    CustomDebug::Log("Analytics: install data received");
    if (conversionData.empty()) return;
    auto data = AppsFlyerAnalytic::CallbackStringToDictionary(conversionData);
    auto status = data.find("af_status");
    if (status == data.end()) return;
    if (status->second == "Non-organic") {
        if (auto c = data.find("campaign"); c != data.end()) {
            campaignName = c->second;
            PlayerPrefs::SetString(campaignNameKey, campaignName);
        }
        if (auto c = data.find("campaign_id"); c != data.end()) {
            campaignID = c->second;
            PlayerPrefs::SetString(campaignIDKey, campaignID);
        }
    }
    installSource = status->second;
    PlayerPrefs::SetString(installSourceKey, installSource);
    CustomDebug::Log("Analytics: install source " + installSource + ", campaign " + campaignName + " / " + campaignID);
}

// A failure is only logged; the cached and stored install data stay as they were.
void AnalyticsController::onConversionDataFail(const std::string& error) {
    CustomDebug::Log("Analytics: install data failed: " + error);
}
void AnalyticsController::onAppOpenAttribution(const std::string&) {
    CustomDebug::Log("Analytics: app-open attribution received");
}
void AnalyticsController::onAppOpenAttributionFailure(const std::string& error) {
    CustomDebug::Log("Analytics: app-open attribution failed: " + error);
}

// Worked out once, on the first call, and then returned unchanged for the life of the process.
std::string AnalyticsController::DeviceUniqueIdentifier() {
    static const std::string id = [] {
        std::string machine;
        // A file that cannot be opened leaves machine empty, which leads to "unknown" below. All
        // such machines share that id.
        std::ifstream("/etc/machine-id") >> machine;
        if (machine.empty()) return std::string("unknown");
        // FNV-1a over a salted text: stable for this machine, meaningless elsewhere.
        uint64_t h = 1469598103934665603ULL;
        for (char c : "tansy-device:" + machine) {
            // The cast keeps each byte in 0 to 255 whether or not char is signed. Changing the
            // prefix or the constants would give every device a new id.
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ULL;
        }
        // Sixteen hexadecimal digits, padded with zeros, and the terminator.
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return std::string(buf);
    }();
    return id;
}

}  // namespace Tansy::Analytics
