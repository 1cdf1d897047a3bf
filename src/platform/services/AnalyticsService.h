#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

// An analytics service of events with properties and of user properties.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // The client's own diagnostic log lines, not the events.
    virtual void SetLogging(bool enabled) = 0;
    virtual void Initialize(const std::string& apiKey) = 0;
    // Identifies the player for every later event.
    virtual void SetUserId(const std::string& userId) = 0;
    // Sets (or replaces) the properties of the player; `properties` is a JSON object.
    virtual void SetUserProperties(const nlohmann::ordered_json& properties) = 0;
    // `properties` is a JSON object, kept in its order.
    virtual void LogEvent(const std::string& name, const nlohmann::ordered_json& properties) = 0;
};

}  // namespace platform
