#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

// The desktop analytics services' log: one JSON object a line in the persistent data folder.
namespace AnalyticsLog {

constexpr const char* FileName = "analytics.jsonl";

std::string Path();
// A line that starts with the time (UTC, ISO 8601) and the service's name.
nlohmann::ordered_json Line(const std::string& service);
void Append(const nlohmann::ordered_json& line);

}  // namespace AnalyticsLog

}  // namespace platform
