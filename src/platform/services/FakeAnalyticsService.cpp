/*
 * Turns properties into compact JSON text during the call, so later changes to the caller's object
 * do not alter what was recorded.
 */
#include "platform/services/FakeAnalyticsService.h"

#include <nlohmann/json.hpp>

namespace platform {

void FakeAnalyticsService::SetUserProperties(const nlohmann::ordered_json& properties) {
    UserPropertiesJson.push_back(properties.dump());
}

void FakeAnalyticsService::LogEvent(const std::string& name, const nlohmann::ordered_json& properties) {
    Events.push_back({UserId, name, properties.dump()});
}

}  // namespace platform
