/*
 * Records attribution calls as JSON lines. Init runs wholly on the calling thread and stores the
 * owner, which StartAnalytics later needs to hand over its install data. Each property and each
 * event then becomes a line of its own.
 */
#include "foundation/analytics/AppsFlyerAnalytic.h"

#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "foundation/analytics/AnalyticsController.h"

namespace Tansy::Analytics {

std::string AppsFlyerAnalytic::dev_key() { return engine::Settings::GetString("analytics.attributionDevKey"); }
std::string AppsFlyerAnalytic::ap_id() { return engine::Settings::GetString("analytics.attributionAppId"); }

void AppsFlyerAnalytic::Init(AnalyticsController* owner) {
    name = kName;
    owner_ = owner;
    // Only whether a key is set goes into the file, not the key itself.
    file_.Append({{"provider", kName}, {"init", true}, {"devKeySet", !dev_key().empty()}});
    MarkInitialized();
    OnSuccessInit();
}

void AppsFlyerAnalytic::StartAnalytics() {
    // The stand-in has no campaign data: every install reads as organic.
    if (owner_) owner_->onConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":true})");
}

void AppsFlyerAnalytic::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    file_.Append({{"provider", kName}, {"additionalData", {{propertyName, propertyValue}}}});
}

void AppsFlyerAnalytic::AddEvent(const std::string& eventName, const EventParameters& eventParameters) {
    engine::Json values = engine::Json::object();
    // Assignment by name means that a repeated name keeps its last value; with no parameters the
    // line still has an empty "values" object.
    if (eventParameters)
        for (auto& p : *eventParameters) values[p.GetParameterName()] = p.GetParameterValue();
    file_.Append({{"provider", kName}, {"event", eventName}, {"values", values}});
}

std::map<std::string, std::string> AppsFlyerAnalytic::CallbackStringToDictionary(const std::string& text) {
    std::map<std::string, std::string> out;
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return out;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.value().is_null()) continue;
        // A string is taken as it is, since dump() would add quotes: "Organic" gives Organic, and
        // the boolean true gives the text true.
        out[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    }
    return out;
}

}  // namespace Tansy::Analytics
