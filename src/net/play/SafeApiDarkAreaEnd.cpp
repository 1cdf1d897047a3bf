/*
 * Encrypts a course run's result into the request at construction, then turns the reply into
 * public fields and changes to the current User. Finished works in three stages: it reads the
 * reply into locals, moves the locals into the fields, and then applies the team point, the
 * achievements and the follow-up flags to the User. Reading and applying go through PlayEndSteps,
 * which the single-track play end shares, so a change there reaches both.
 */
#include "net/play/SafeApiDarkAreaEnd.h"

#include <memory>

#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "models/missions/Achievement.h"
#include "models/play/DarkAreaPlayEndData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/play/PlayEndSteps.h"

namespace Tonvale::Api {

SafeApiDarkAreaEnd::SafeApiDarkAreaEnd(std::span<const std::string> packKeys, IngameEndState endState,
                                       std::span<const Models::DarkAreaStageData> courseStages, GameMode gameMode, int32_t mode,
                                       int64_t courseEndAt, int64_t rank, int64_t rate, int64_t courseMaxCombo, int64_t score,
                                       const std::optional<Models::Skills>& skillTriggered, int32_t astralBonusIndex,
                                       int32_t isAstralInjected, std::optional<std::string> playId, const std::string& pubKey,
                                       const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, true), endState(endState) {
    ShowsLoading = true;
    const Models::DarkAreaPlayEndData body(packKeys, endState, Models::DarkAreaStageData::ToJson(courseStages), gameMode, mode, courseEndAt,
                                           rank, rate, courseMaxCombo, score, Models::Skills::ToJson(skillTriggered), std::move(playId),
                                           astralBonusIndex, isAstralInjected);
    // A failed encryption is only recorded here for IsBodyBuilt; the constructor itself reports
    // nothing.
    bodyBuilt = PlayEndSteps::AddEncryptedBody(*this, body.ToJson(), pubKey);
}

engine::Task<void> SafeApiDarkAreaEnd::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // The shared pointer keeps the User alive while GetAchievement suspends this coroutine. It may
    // be null, so the steps below test it or hand on the raw pointer.
    const std::shared_ptr<User> user = Global::User();

    // The whole reply is read before anything is kept, so a key that does not read changes nothing.
    std::optional<Models::DarkAreaRecord> bestRecord;
    bool isNewBest = false;
    std::optional<Models::Skills> endSkills;
    if (endState >= IngameEndState::CLEAR) {
        bestRecord = data.OptionalRecord<Models::DarkAreaRecord>("darkAreaBestRecord");
        const Models::DarkAreaRecord* before = user ? user->DarkAreaBestRecord.get() : nullptr;
        // With no stored record the run counts as a new best. Otherwise the total must be strictly
        // higher: 900 before and 950 now is new, 900 and 900 is not, and neither is a reply
        // without a record.
        isNewBest = before == nullptr || (bestRecord && before->TotalScore < bestRecord->TotalScore);
        endSkills = data.OptionalRecord<Models::Skills>("skills");
    }
    std::vector<Models::ChallengeRecord> records = data.OptionalRecords<Models::ChallengeRecord>("bestRecords");
    std::vector<bool> recordIsNew;
    // One flag is pushed for each record, so both lists keep the same length and index. Without a
    // User every flag is false.
    for (const Models::ChallengeRecord& record : records) recordIsNew.push_back(user && user->CheckIsNewRecord(record));
    const int64_t accScore = data.Long("totalAccScore", 0);
    std::vector<Models::UnlockedChart> unlockedCharts = data.OptionalRecords<Models::UnlockedChart>("unlockedCharts");
    PlayEndSteps::UpdatedItems items = PlayEndSteps::ReadUpdatedItems(data, user.get(), false);
    std::optional<std::vector<Models::Achievement>> achieved = PlayEndSteps::ReadAchievements(data);
    // This needs the achievements still whole, so it must stay ahead of the move into
    // GetAchievement below.
    if (achieved) PlayEndSteps::DeductAchievementRewards(items.shown, *achieved, user.get());
    std::optional<Models::ItemAmount> teamPoint = PlayEndSteps::ReadTeamCompetitionPoint(data);
    const int32_t season = data.Int("season", 0);
    std::optional<Models::DarkAreaRankingInfoList> rankingInfo;
    // Season 0 means no season: a ranking sent with it is ignored and RankingInfoList ends up
    // empty.
    if (season != 0 && data.Has("rankingInfo")) rankingInfo = data.Record<Models::DarkAreaRankingInfoList>("rankingInfo");
    const Models::AstralRating astralRating(data);
    const PlayEndSteps::FollowUpFlags flags = PlayEndSteps::ReadFollowUpFlags(data);
    // Last: reading the experience also stores the character's new awakening record.
    std::optional<Models::Exp> exp = PlayEndSteps::ReadExp(data);

    DarkAreaBestRecord = std::move(bestRecord);
    DarkAreaIsNewRecord = isNewBest;
    EndTriggeredSkills = std::move(endSkills);
    ChallengeRecords = std::move(records);
    ChallengeRecordIsNews = std::move(recordIsNew);
    totalAccScore = accScore;
    UnlockedCharts = std::move(unlockedCharts);
    UpdatedUserItems = std::move(items.shown);
    TeamCompetitionPoint = teamPoint;
    CurrentSeason = season;
    RankingInfoList = std::move(rankingInfo);
    AstralRating = astralRating;
    Exp = std::move(exp);

    PlayEndSteps::ApplyTeamCompetitionPoint(user.get(), TeamCompetitionPoint);
    if (user && achieved) co_await user->GetAchievement(std::move(*achieved));
    // The flags go last, once the wait for the achievements is over.
    PlayEndSteps::ApplyFollowUpFlags(user.get(), flags);
}

}  // namespace Tonvale::Api
