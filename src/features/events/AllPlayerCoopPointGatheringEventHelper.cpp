/*
 * Answers questions about a cooperative event from the event record passed in, the current user
 * and a guide list kept per account in UserConfigs. The bonus checks join a UTC date window with
 * the bonus type text. The guide list is read and parsed again on each check or save, so nothing
 * is cached and a change of user takes effect at the next call.
 */
#include "features/events/AllPlayerCoopPointGatheringEventHelper.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

// Without a user the key is "0", so guides saved in that state share one list.
std::string CoopGuideAccountKey() {
    const auto user = Global::User();
    return std::to_string(user ? user->ID : 0);
}

// The stored JSON array of keys; anything else reads as no list.
std::vector<std::string> CoopGuideShownKeys() {
    const auto text = UserConfigs::GetData(UserConfigs::AllPlayerCoopPointGatheringEventKey, CoopGuideAccountKey());
    if (!text) return {};
    // The stored text is a bare array, so it is wrapped to be readable by name: ["a"] becomes
    // {"keys":["a"]}.
    const auto document = Models::JsonDocument::Parse("{\"keys\":" + *text + "}");
    if (!document) return {};
    try {
        const Models::JsonReader root = document->Root();
        // Stored text such as [],"x":1 still parses once wrapped, but it yields two members and
        // therefore counts as no list.
        if (!root.IsObject() || root.Size() != 1) return {};
        return root.TextList("keys");
    } catch (const Models::RecordReadError&) {
        return {};
    }
}

}  // namespace

EventType AllPlayerCoopPointGatheringEventHelper::GetEventTypeFromEventName(std::string_view eventName) {
    return eventName == ALLPLAYERCOOPPOINTGATHERINGEVENTCONSTANTS::ALLPLAYERCOOP_EVENT_NAME_DEDO ? EventType::DEDO : EventType::NONE;
}

int32_t AllPlayerCoopPointGatheringEventHelper::GetUserEventPoint() {
    const auto user = Global::User();
    if (!user || !user->AllPlayerCoopPointGatheringEventInfo) return 0;
    const auto& own = user->AllPlayerCoopPointGatheringEventInfo->UserAllPlayerCoopPointGahteringEvent;
    return own ? own->Point : 0;
}

void AllPlayerCoopPointGatheringEventHelper::SaveAllPlayerCoopPointGatheringEventKey(const std::string& eventKey) {
    // The whole list is read, extended and written back. Unreadable stored text arrives here as an
    // empty list, so the save replaces it with one that holds just this key.
    std::vector<std::string> shown = CoopGuideShownKeys();
    if (std::find(shown.begin(), shown.end(), eventKey) == shown.end()) shown.push_back(eventKey);
    UserConfigs::SaveData(UserConfigs::AllPlayerCoopPointGatheringEventKey, CoopGuideAccountKey(), nlohmann::json(shown).dump());
}

bool AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown(const std::string& eventKey) {
    const std::vector<std::string> shown = CoopGuideShownKeys();
    return std::find(shown.begin(), shown.end(), eventKey) != shown.end();
}

bool AllPlayerCoopPointGatheringEventHelper::IsPointBonusTypeOpen(const Models::AllPlayerCoopPointGatheringEvent& event,
                                                                  AllPlayerCoopPointGatheringEventPointBonusType bonusType) {
    // Any type text other than "X2" maps to NONE, so asking for NONE while the window is open
    // gives true for such an event.
    return IsPointBonusOpenFromTime(event) && GetPointBonusType(event) == bonusType;
}

bool AllPlayerCoopPointGatheringEventHelper::IsPointBonusOpenFromTime(const Models::AllPlayerCoopPointGatheringEvent& event) {
    if (!event.IsPointBonusUse) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    return event.PointBonusStartDate <= now && now <= event.PointBonusEndDate;
}

AllPlayerCoopPointGatheringEventPointBonusType AllPlayerCoopPointGatheringEventHelper::GetPointBonusType(
    const Models::AllPlayerCoopPointGatheringEvent& event) {
    return event.PointBonusType == ALLPLAYERCOOPPOINTGATHERINGEVENTCONSTANTS::BONUS_TYPE_X2 ? AllPlayerCoopPointGatheringEventPointBonusType::BONUS_X2
                                                                                       : AllPlayerCoopPointGatheringEventPointBonusType::NONE;
}

}  // namespace Tonvale::Helper
