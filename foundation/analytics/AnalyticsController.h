#pragma once
// Every subsystem logs its analytics events here. The controller fans each event out to its providers
// and, before each event, sends the ten user properties. While the real providers are not all ready,
// the offline provider in front of them queues what is logged; the first event once they are replays
// the queue, giving each provider each event once (and only the providers the event was logged for).

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"

namespace Tansy::Analytics {

class AnalyticsController
    : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<AnalyticsController> {
public:
    enum class AnalyticProvider { LoggerAnalytic = 0, AppsFlyerAnalytic = 1, FireBaseAnalytic = 2 };

    static constexpr const char* installSourceKey = "installSource";
    static constexpr const char* campaignIDKey = "campaignID";
    static constexpr const char* campaignNameKey = "campaignName";

    AnalyticsController();
    ~AnalyticsController() override;

    bool ignoreAnalytic = false;  // switches all analytics off (set on the component)

    template <class V>
    void Fields(V& v) {
        v("ignoreAnalytic", ignoreAnalytic);
    }

    void Start() override;

    void AddEvent(const std::string& eventName) { AddEvent(eventName, EventParameters{}, AllProviders()); }
    void AddEvent(const std::string& eventName, std::vector<EventParameter> eventParameters) {
        AddEvent(eventName, EventParameters(std::move(eventParameters)), AllProviders());
    }
    template <class T>
    void AddEvent(const std::string& eventName, const std::string& eventParameterName, T eventParameterValue) {
        AddEvent(eventName, std::vector<EventParameter>{EventParameter(eventParameterName, eventParameterValue)});
    }
    void AddEvent(const std::string& eventName, const EventParameters& eventParameters,
                  const std::vector<AnalyticProvider>& selectedAnalyticsProviders);
    void AddEvent(const std::string& eventName, const EventParameters& eventParameters,
                  AnalyticProvider applayToAnalyticsProvider) {
        AddEvent(eventName, eventParameters, std::vector<AnalyticProvider>{applayToAnalyticsProvider});
    }

    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
        SetUserProperty(UserProperties{{propertyName, propertyValue}}, AllProviders());
    }
    void SetUserProperty(const UserProperties& userProps) { SetUserProperty(userProps, AllProviders()); }
    // The empty selection: every provider.
    static const std::vector<AnalyticProvider>& AllProviders() {
        static const std::vector<AnalyticProvider> all;
        return all;
    }
    void SetUserProperty(const UserProperties& userProps, const std::vector<AnalyticProvider>& selected);
    // The standard ten: lives, coins, stars, taskCompleted, sessions, day, installSource, campaignName,
    // campaignID, deviceID.
    void SetUserProperties();

    std::string GetInstallSource();
    std::string GetCampaignName();
    std::string GetCampaignID();

    // Install-data callbacks of the attribution service.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    bool AreAllProviderInitialized() const {
        return numOfInitializedProviders.load(std::memory_order_acquire) == numOfProviders;
    }
    const std::vector<std::shared_ptr<Analytics>>& Providers() const { return analyticsProviders; }

    // A stable identifier of this installation's machine, hashed so it reveals nothing of the device.
    static std::string DeviceUniqueIdentifier();

private:
    void StartAnalyticsController();
    void OnSuccessfullInit();
    void LogOfflineUserPropsAndEvents();
    static bool Selected(const Analytics& provider, const std::vector<std::string>& selection);

    std::vector<std::shared_ptr<Analytics>> analyticsProviders;
    std::string installSource;
    std::string campaignID;
    std::string campaignName;
    int numOfProviders = 2;
    // Raised from the product-analytics worker thread, read by the main thread at every event.
    std::atomic<int> numOfInitializedProviders{0};
};

ENGINE_ENUM_NAMES(AnalyticsController::AnalyticProvider, LoggerAnalytic, AppsFlyerAnalytic, FireBaseAnalytic)

}  // namespace Tansy::Analytics
