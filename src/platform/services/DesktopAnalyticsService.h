#pragma once

#include <string>

#include "platform/services/AnalyticsService.h"

namespace platform {

// Analytics on a desktop: every call becomes a line of the analytics log in the data folder.
class DesktopAnalyticsService : public IAnalyticsService {
public:
    void Initialize(const std::string& apiKey) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperties(const nlohmann::ordered_json& properties) override;
    void LogEvent(const std::string& name, const nlohmann::ordered_json& properties) override;

private:
    std::string userId;
};

}  // namespace platform
