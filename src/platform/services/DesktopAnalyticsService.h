#pragma once

#include <string>

#include "platform/services/AnalyticsService.h"

namespace platform {

// Analytics on a desktop: every call becomes a line of the analytics log in the data folder.
class DesktopAnalyticsService : public IAnalyticsService {
public:
    // The desktop client writes no log lines of its own.
    void SetLogging(bool) override {}
    void Initialize(const std::string& apiKey) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperties(const nlohmann::ordered_json& properties) override;
    void LogEvent(const std::string& name, const nlohmann::ordered_json& properties) override;

private:
    std::string userId;
};

}  // namespace platform
