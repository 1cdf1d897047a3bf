/*
 * Encrypts a play result into a form, reads the parts of a play-end reply and applies some of them
 * to User. Callers read first and apply later, so no reader is given a User it could change, and
 * each returns its values instead of storing them. Item keys and categories are looked up by id in
 * the user's catalogue.
 */
#include "net/play/PlayEndSteps.h"

#include <algorithm>
#include <exception>

#include "frame/data/DataEncryptor.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

namespace {

// Null means either no user or no such item, and both callers treat the two alike. The pointer
// leads into user->Items, so it is valid only while that list is unchanged.
const Models::Item* CatalogueItemOf(const User* user, int64_t itemID) {
    if (user == nullptr) return nullptr;
    return FirstOf(user->Items, [&](const Models::Item& item) { return item.ItemID == itemID; });
}

}  // namespace

bool PlayEndSteps::AddEncryptedBody(VodiVoza::WebRequestPost& request, const std::optional<std::string>& bodyJson,
                                    std::string_view pubKey) {
    if (!bodyJson) {
        Log::Error("play end to {0}: no body could be built; it is sent without a result", request.Url);
        return false;
    }
    try {
        // All three values are computed before the first field is added, so a failure in any of
        // them leaves the form without a partial result.
        std::string userPlayData = Helper::DataEncryptor::AESEncrypt(*bodyJson);
        std::string encryptedKey = Helper::DataEncryptor::GetEncryptedKey(pubKey);
        std::string encryptedIV = Helper::DataEncryptor::GetEncryptedIV(pubKey);
        request.AddFieldText("userPlayData", std::move(userPlayData));
        request.AddFieldText("encryptedKey", std::move(encryptedKey));
        request.AddFieldText("encryptedIV", std::move(encryptedIV));
        return true;
    } catch (const std::exception& error) {
        Log::Error("play end to {0}: the result could not be encrypted ({1}); it is sent without a result", request.Url,
                   error.what());
        return false;
    }
}

PlayEndSteps::UpdatedItems PlayEndSteps::ReadUpdatedItems(const Models::JsonReader& data, const User* user, bool collectMaps,
                                                          std::span<const std::string> excludedKeys) {
    UpdatedItems items;
    for (Models::UpdatedUserItem& updated : data.OptionalRecords<Models::UpdatedUserItem>("updatedUserItems")) {
        const Models::Item* item = CatalogueItemOf(user, updated.UserItem.ItemID);
        // With a null user the lookup finds nothing, so both lists come back empty.
        if (item == nullptr) continue;
        // A map is copied here, ahead of the exclusion test, because the same entry may still be
        // moved into `shown` below. An excluded map item therefore still reaches `maps`.
        if (collectMaps && item->Category == Models::ItemCategoryType::MAP) items.maps.push_back(updated);
        if (std::find(excludedKeys.begin(), excludedKeys.end(), item->Key) != excludedKeys.end()) continue;
        if (Util::IsCanShowUpadtedItem(*item, updated.ItemAmount)) items.shown.push_back(std::move(updated));
    }
    return items;
}

std::optional<std::vector<Models::Achievement>> PlayEndSteps::ReadAchievements(const Models::JsonReader& data) {
    if (!data.HasArray("achievedList")) return std::nullopt;
    return data.Records<Models::Achievement>("achievedList");
}

void PlayEndSteps::DeductAchievementRewards(std::vector<Models::UpdatedUserItem>& shown, std::span<const Models::Achievement> achieved,
                                            const User* user) {
    for (const Models::Achievement& achievement : achieved) {
        std::size_t index = 0;
        // `index` moves on only when nothing was erased, since an erase brings the next entry to
        // the same position. Each matching entry is reduced, and reductions add up over the
        // achievements: a gain of 5 with two rewards of 3 and 2 for its key goes to 2, stays, then
        // goes to 0 and is erased.
        while (index < shown.size()) {
            const Models::Item* item = CatalogueItemOf(user, shown[index].UserItem.ItemID);
            if (item == nullptr || item->Key != achievement.RewardKey) {
                ++index;
                continue;
            }
            Models::ItemAmount& amount = shown[index].ItemAmount;
            amount.AddAmount(-achievement.RewardAmount);
            if (amount.TotalAmount < 1) {
                shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(index));
            } else {
                ++index;
            }
        }
    }
}

std::optional<Models::ItemAmount> PlayEndSteps::ReadTeamCompetitionPoint(const Models::JsonReader& data) {
    if (!data.Has("updatedUserPoint")) return std::nullopt;
    return data.Record<Models::ItemAmount>("updatedUserPoint");
}

void PlayEndSteps::ApplyTeamCompetitionPoint(User* user, const std::optional<Models::ItemAmount>& point) {
    if (user == nullptr || !point || !user->UserTeamCompetitionEvent) return;
    user->RefreshMyRank(point->TotalAmount);
}

std::optional<Models::Exp> PlayEndSteps::ReadExp(const Models::JsonReader& data) {
    // The flag decides: an "exp" record sent without a true "isExp" is not read.
    if (!data.Bool("isExp", false)) return std::nullopt;
    return data.Record<Models::Exp>("exp");
}

PlayEndSteps::FollowUpFlags PlayEndSteps::ReadFollowUpFlags(const Models::JsonReader& data) {
    FollowUpFlags flags;
    flags.missionResearchable = data.Bool("isMissionResearchable", false);
    flags.zoveStageRecallable = data.Bool("isZoveStageRecallable", false);
    return flags;
}

void PlayEndSteps::ApplyFollowUpFlags(User* user, FollowUpFlags flags) {
    if (user == nullptr) return;
    // Both flags overwrite the stored ones, so a reply without a key resets its flag to false.
    user->isMissionResearchable = flags.missionResearchable;
    user->isZoveStageRecallable = flags.zoveStageRecallable;
    user->isZoveStageClearEffect = flags.zoveStageRecallable;
}

}  // namespace Tonvale::Api
