/*
 * Builds JSON lines and appends them to one log file that the desktop services share. A caller
 * takes a line already stamped with time and service, adds its own fields and hands it back to be
 * written; ordered JSON keeps the stamp in front.
 */
#include "platform/services/AnalyticsLog.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "platform/Files.h"

namespace platform::AnalyticsLog {

namespace {

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part within the current second: 1700000000007 ms gives 7, printed as
    // .007 after the seconds.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace

std::string Path() { return Files::FolderPath(DataFolder::Persistent) + "/" + FileName; }

nlohmann::ordered_json Line(const std::string& service) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = UtcNow();
    line["service"] = service;
    return line;
}

void Append(const nlohmann::ordered_json& line) {
    // Invalid UTF-8 in a property must not stop the game: it is replaced, not thrown.
    auto status = Files::AppendText(Path(), line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
    // A failed write costs only this line; the caller is not told.
    if (!status) engine::Logger::Warning("analytics log: " + status.ErrorMessage());
}

}  // namespace platform::AnalyticsLog
