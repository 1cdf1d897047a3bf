/*
 * Answers the lab's availability and badge questions from the signed-in user's collections and a
 * stored list of seen product keys. The lobby check runs products through the release test and
 * then the badge test, which in turn joins the unlock, seen, mission and product tests. The two
 * completion tests walk the pack's missions sorted by Order and look up the player's records as
 * they go. Nothing is cached here, so answers follow the user data of the moment.
 */
#include "features/lab/RozezuzHelper.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

// The pack's missions by order; equal orders keep the list's order.
std::vector<Models::LabMission> MissionsByOrder(const User& user, int64_t packID) {
    std::vector<Models::LabMission> missions;
    if (user.LabMissions)
        for (const auto& mission : *user.LabMissions)
            if (mission.PackID == packID) missions.push_back(mission);
    std::stable_sort(missions.begin(), missions.end(),
                     [](const Models::LabMission& a, const Models::LabMission& b) { return a.Order < b.Order; });
    return missions;
}

// This account's seen list; empty when none is stored, or (with a log line) when it does not read.
std::vector<std::string> LoadShown(const User& user) {
    const std::optional<std::string> text = UserConfigs::GetData(UserConfigs::LabProductShown, std::to_string(user.ID));
    if (!text) return {};
    // With exceptions off, unreadable text gives a discarded value; that is not an array, so it
    // takes the warning path below.
    const nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
    std::vector<std::string> keys;
    if (!list.is_array()) {
        engine::Logger::Warning("setting \"LabProductShown\" holds no list for this account; reading it as empty");
        return keys;
    }
    // Entries that are not strings are dropped, and the next save writes the list without them.
    for (const auto& key : list)
        if (key.is_string()) keys.push_back(key.get<std::string>());
    return keys;
}

}  // namespace

bool RozezuzHelper::IsLabProductReleased(const Models::LabProduct& labProduct) {
    const auto user = Global::User();
    if (!user) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    // Tested before ownership, so an owned product whose OpenDate lies ahead stays hidden;
    // ownership lifts just the CloseDate limit.
    if (!(labProduct.OpenDate < now)) return false;
    if (user->GetLabProductUnlock(labProduct.LabProductID)) return true;
    return labProduct.CloseDate > now;
}

bool RozezuzHelper::IsShowLobbyRozezuzAlarm() {
    const auto user = Global::User();
    if (!user || user->IsGuest || !user->LabProducts) return false;
    for (const auto& product : *user->LabProducts)
        if (IsLabProductReleased(product) && IsLabPorductShowAlarm(product)) return true;
    return false;
}

bool RozezuzHelper::IsLabPorductShowAlarm(const Models::LabProduct& labProduct) {
    if (IsLabProductPackUnlock(labProduct)) return false;
    return !IsLabProductShown(labProduct) || IsLabMissionCanComplete(labProduct) || IsLabPorductCanComplete(labProduct);
}

bool RozezuzHelper::IsLabProductPackUnlock(const Models::LabProduct& labProduct) {
    const auto user = Global::User();
    return user && user->GetPackUnlock(labProduct.PackID);
}

bool RozezuzHelper::IsLabProductShown(const Models::LabProduct& labProduct) {
    const auto user = Global::User();
    if (!user) return false;
    const Models::LabMission* first =
        FirstOf(user->LabMissions, [&](const Models::LabMission& m) { return m.PackID == labProduct.PackID; });
    if (first && RozezuzHelper::FindUserLabMission(first->LabMissionID)) return true;
    const std::vector<std::string> shown = LoadShown(*user);
    return std::find(shown.begin(), shown.end(), labProduct.LabProductKey) != shown.end();
}

bool RozezuzHelper::IsLabMissionCanComplete(const Models::LabProduct& labProduct) {
    const auto user = Global::User();
    if (!user) return false;
    for (const auto& mission : MissionsByOrder(*user, labProduct.PackID)) {
        const Models::UserLabMission* record = RozezuzHelper::FindUserLabMission(mission.LabMissionID);
        if (!record) return false;
        // With mission 1 COMPLETED, mission 2 in REWARD at price 50 and mission 3 without a
        // record, holding 50 answers true at mission 2; holding 49 walks on to mission 3 and ends
        // false.
        if (record->State == Models::UserLabMissionState::REWARD && user->GetItemAmount(mission.MoneyType) >= mission.Price)
            return true;
    }
    return false;
}

bool RozezuzHelper::IsLabPorductCanComplete(const Models::LabProduct& labProduct) {
    const auto user = Global::User();
    if (!user) return false;
    for (const auto& mission : MissionsByOrder(*user, labProduct.PackID)) {
        const Models::UserLabMission* record = RozezuzHelper::FindUserLabMission(mission.LabMissionID);
        if (!record || record->State != Models::UserLabMissionState::COMPLETED) return false;
    }
    // Reached when no mission failed the test above, which includes a pack without missions; the
    // price alone then decides.
    return user->GetItemAmount(labProduct.MoneyType) >= labProduct.Price;
}

const Models::UserLabMission* RozezuzHelper::FindUserLabMission(int64_t labMissionID) {
    const auto user = Global::User();
    if (!user) return nullptr;
    // The pointer is borrowed from the user's list, so look the record up again after the list is
    // updated instead of keeping it.
    return FirstOf(user->UserLabMissions, [&](const Models::UserLabMission& m) { return m.LabMissionID == labMissionID; });
}

void RozezuzHelper::SaveLabProductShown(const Models::LabProduct& labProduct) {
    const auto user = Global::User();
    if (!user) return;
    std::vector<std::string> shown = LoadShown(*user);
    if (std::find(shown.begin(), shown.end(), labProduct.LabProductKey) != shown.end()) return;
    shown.push_back(labProduct.LabProductKey);
    // The whole list is written back under the user's ID, which keeps the seen lists of different
    // accounts apart.
    UserConfigs::SaveData(UserConfigs::LabProductShown, std::to_string(user->ID), nlohmann::json(shown).dump());
}

}  // namespace Tonvale::Helper
