/*
 * Answers the dependency check within the call, and writes event names to the log shared with the
 * analytics service unless collection is switched off.
 */
#include "platform/services/DesktopEventService.h"

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsLog.h"

namespace platform {

void DesktopEventService::CheckDependencies(std::function<void(DependencyStatus)> done) {
    if (done) done(DependencyStatus::Available);
}

void DesktopEventService::LogEvent(const std::string& name) {
    if (!collectionEnabled) return;
    auto line = AnalyticsLog::Line("events");
    line["event"] = name;
    AnalyticsLog::Append(line);
}

}  // namespace platform
