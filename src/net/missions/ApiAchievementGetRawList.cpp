/*
 * Reads the player's achievements through three GETs and posts one guide interaction. The lists
 * stay in the request that fetched them, so the caller decides what to do with them. Each is
 * filled in Finished, which leaves it untouched when the reply failed.
 */
#include "net/missions/ApiAchievementGetRawList.h"

#include "models/json/JsonReader.h"
#include "models/missions/Achievement.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiAchievementGetRawList::ApiAchievementGetRawList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiAchievementGetRawList::Finished() {
    if (!Response->IsSucceed) co_return;
    // The collection is a member of this request; storing it in User is left to the caller.
    Achievements = ReplyRecords<Models::Achievement>(*Response, "achievements");
}

ApiAchievementGetGroupedList::ApiAchievementGetGroupedList(const std::string& token)
    : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiAchievementGetGroupedList::Finished() {
    if (!Response->IsSucceed) co_return;
    // The key is the same "achievements" as in the other two replies, but here its elements are
    // groups, so the record type must follow the URL.
    AchievementGroups = Response->Data().Records<Models::AchievementGroup>("achievements");
}

ApiAchievementGetList::ApiAchievementGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiAchievementGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    Achievements = ReplyRecords<Models::Achievement>(*Response, "achievements");
}

ApiViziGuideMissionClientInteraction::ApiViziGuideMissionClientInteraction(const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
