/*
 * Keeps channels and scheduled notifications in memory and rewrites the whole JSON file after each
 * change. The calls that use this state load the file first, so entries read from an earlier run
 * are part of the next save. A coroutine polls while anything is scheduled, hands due entries to
 * the log and ends once the list is empty; a later Schedule starts it anew.
 */
#include "platform/services/DesktopLocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "platform/Files.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

std::string FilePath() { return Files::FolderPath(DataFolder::Persistent) + "/" + DesktopLocalNotifications::FileName; }

int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(Clock clock)
    : clock(clock ? std::move(clock) : Clock(&SystemSeconds)) {}

// The watch coroutine holds a raw pointer to this object, so it must not outlive it.
DesktopLocalNotifications::~DesktopLocalNotifications() { watch.Stop(); }

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    LoadOnce();
    // Registering a known id again replaces that channel in place instead of adding a second one.
    auto same = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.Id == channel.Id; });
    if (same != channels.end())
        *same = channel;
    else
        channels.push_back(channel);
    Save();
}

Result<int32_t> DesktopLocalNotifications::Schedule(const std::string& channelId, const LocalNotification& notification) {
    LoadOnce();
    if (!HasChannel(channelId)) return Error{"notification channel \"" + channelId + "\" is not registered"};
    // The delay becomes an absolute time, which keeps its meaning across runs: at clock 1000 with
    // a delay of 60, the entry is due at 1060.
    Entry entry{nextId, channelId, notification.Title, notification.Text, clock() + notification.DelaySeconds,
                notification.ShowInForeground};
    // Wraps to 1 instead of overflowing, so ids stay positive.
    nextId = nextId == INT32_MAX ? 1 : nextId + 1;
    scheduled.push_back(entry);
    Save();
    engine::Logger::Trace("notification " + std::to_string(entry.Id) + " scheduled on " + channelId + " in " +
                          std::to_string(notification.DelaySeconds) + " s: " + entry.Title);
    // Comes after the push, because the watcher ends at once when it finds the list empty.
    WatchWhileScheduled();
    return entry.Id;
}

void DesktopLocalNotifications::Cancel(int32_t id) {
    LoadOnce();
    auto kept = std::remove_if(scheduled.begin(), scheduled.end(), [&](const Entry& e) { return e.Id == id; });
    // An unknown or already delivered id changes nothing, so the file is not rewritten.
    if (kept == scheduled.end()) return;
    scheduled.erase(kept, scheduled.end());
    Save();
    engine::Logger::Trace("notification " + std::to_string(id) + " cancelled");
}

void DesktopLocalNotifications::CancelAllDisplayed() {
    // Due notifications were only logged; there is nothing on display to take away.
}

void DesktopLocalNotifications::DeliverDue() {
    LoadOnce();
    int64_t now = clock();
    // Moves due entries to the back, keeping the order within both groups. At time 1060 an entry
    // due at 1060 is delivered, while one due at 1061 stays.
    auto due = std::stable_partition(scheduled.begin(), scheduled.end(), [&](const Entry& e) { return e.Due > now; });
    if (due == scheduled.end()) return;
    for (auto it = due; it != scheduled.end(); ++it)
        engine::Logger::Trace("notification " + std::to_string(it->Id) + " on " + it->Channel + ": " + it->Title +
                              (it->Text.empty() ? "" : " - " + it->Text));
    scheduled.erase(due, scheduled.end());
    Save();
}

std::size_t DesktopLocalNotifications::ScheduledCount() {
    LoadOnce();
    return scheduled.size();
}

engine::Task<void> DesktopLocalNotifications::Watch(DesktopLocalNotifications* self) {
    while (!self->scheduled.empty()) {
        co_await engine::DelayRealtime(1.0);
        self->DeliverDue();
    }
}

void DesktopLocalNotifications::WatchWhileScheduled() {
    // One watcher serves all entries, so a running one is kept; only a missing or finished one is
    // replaced.
    if (watch.IsValid() && !watch.IsDone()) return;
    watch = engine::Run(Watch(this));
}

bool DesktopLocalNotifications::HasChannel(const std::string& id) const {
    return std::any_of(channels.begin(), channels.end(), [&](const auto& c) { return c.Id == id; });
}

void DesktopLocalNotifications::LoadOnce() {
    if (loaded) return;
    // Set before the work, because DeliverDue below calls LoadOnce again and would otherwise
    // recurse. It also means a failed load is not tried again in this object's lifetime.
    loaded = true;
    std::string path = FilePath();
    if (!Files::Exists(path)) return;
    auto text = Files::ReadAllText(path);
    // Parsing without exceptions gives a discarded value for malformed text, and a failed read
    // gives null. Neither is an object, so both end in the catch below, as does a missing key or a
    // value of the wrong type.
    Json document = text ? Json::parse(text.Value(), nullptr, false) : Json();
    try {
        if (!document.is_object()) throw std::runtime_error("not a JSON object");
        // Keeps ids positive whatever the file holds: a stored 0 or -5 becomes 1.
        nextId = std::max(1, document.at("nextId").get<int32_t>());
        for (const auto& c : document.at("channels"))
            channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                c.at("description").get<std::string>(), c.at("importance").get<int32_t>()});
        for (const auto& n : document.at("scheduled"))
            scheduled.push_back({n.at("id").get<int32_t>(), n.at("channel").get<std::string>(),
                                 n.at("title").get<std::string>(), n.at("text").get<std::string>(),
                                 n.at("due").get<int64_t>(), n.at("showInForeground").get<bool>()});
    } catch (const std::exception& error) {
        engine::Logger::Warning(std::string("notifications file unreadable, starting empty: ") + error.what());
        // The exception may come halfway through the lists, so whatever was read up to then is
        // dropped. The file itself stays as it is until the next Save.
        nextId = 1;
        channels.clear();
        scheduled.clear();
        return;
    }
    // Clears overdue entries first, so a watcher starts only if something is still to come.
    DeliverDue();
    if (!scheduled.empty()) WatchWhileScheduled();
}

void DesktopLocalNotifications::Save() const {
    Json document = Json::object();
    document["nextId"] = nextId;
    Json channelList = Json::array();
    for (const auto& c : channels)
        channelList.push_back({{"id", c.Id}, {"name", c.Name}, {"description", c.Description}, {"importance", c.Importance}});
    document["channels"] = std::move(channelList);
    Json scheduledList = Json::array();
    for (const auto& n : scheduled)
        scheduledList.push_back({{"id", n.Id}, {"channel", n.Channel}, {"title", n.Title}, {"text", n.Text},
                                 {"due", n.Due}, {"showInForeground", n.ShowInForeground}});
    document["scheduled"] = std::move(scheduledList);
    // Invalid UTF-8 in a title or text is replaced rather than thrown. If the write fails, the
    // state in memory stays and the next Save writes all of it again.
    auto status = Files::WriteAllText(FilePath(), document.dump(2, ' ', false, Json::error_handler_t::replace));
    if (!status) engine::Logger::Warning("notifications: " + status.ErrorMessage());
}

}  // namespace platform
