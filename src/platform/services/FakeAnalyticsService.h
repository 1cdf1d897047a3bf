/*
 * Records analytics calls in public fields for a test to read; each logged event is stamped with
 * the user id current at that moment.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace platform {

// A test double of the analytics service: it keeps every call, properties as their JSON text.
class FakeAnalyticsService : public IAnalyticsService {
public:
    struct LoggedEvent {
        // A copy taken when the event is logged: after SetUserId("a"), LogEvent and
        // SetUserId("b"), the event still holds "a".
        std::string UserId;
        std::string Name;
        std::string PropertiesJson;
    };

    void SetLogging(bool enabled) override { LoggingEnabled = enabled; }
    void Initialize(const std::string& apiKey) override {
        ApiKey = apiKey;
        ++InitializeCount;
    }
    void SetUserId(const std::string& userId) override { UserId = userId; }
    void SetUserProperties(const nlohmann::ordered_json& properties) override;
    void LogEvent(const std::string& name, const nlohmann::ordered_json& properties) override;

    bool LoggingEnabled = true;
    std::string ApiKey;
    int InitializeCount = 0;
    std::string UserId;
    // One entry per call, in call order; nothing is merged.
    std::vector<std::string> UserPropertiesJson;
    std::vector<LoggedEvent> Events;
};

}  // namespace platform
