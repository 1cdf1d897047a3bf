/*
 * Writes analytics calls as lines of the shared analytics log. The user id set last is kept in
 * memory and stamped on later property and event lines, so SetUserId has to come before them;
 * until then they carry an empty id.
 */
#include "platform/services/DesktopAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsLog.h"

namespace platform {

namespace {
// Tells these lines from those of the event service, which go to the same file under "events".
constexpr const char* kService = "analytics";
}

void DesktopAnalyticsService::Initialize(const std::string&) {
    // The key is an account secret; the log only notes that the service started.
    auto line = AnalyticsLog::Line(kService);
    line["initialized"] = true;
    AnalyticsLog::Append(line);
}

void DesktopAnalyticsService::SetUserId(const std::string& id) {
    userId = id;
    auto line = AnalyticsLog::Line(kService);
    line["userId"] = userId;
    AnalyticsLog::Append(line);
}

void DesktopAnalyticsService::SetUserProperties(const nlohmann::ordered_json& properties) {
    auto line = AnalyticsLog::Line(kService);
    line["userId"] = userId;
    line["userProperties"] = properties;
    AnalyticsLog::Append(line);
}

void DesktopAnalyticsService::LogEvent(const std::string& name, const nlohmann::ordered_json& properties) {
    auto line = AnalyticsLog::Line(kService);
    line["userId"] = userId;
    line["event"] = name;
    line["properties"] = properties;
    AnalyticsLog::Append(line);
}

}  // namespace platform
