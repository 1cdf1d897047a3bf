#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/UnlockedChart.h"
#include "models/characters/Skills.h"
#include "models/course/DarkAreaRankingInfoList.h"
#include "models/course/DarkAreaRecord.h"
#include "models/course/DarkAreaStageData.h"
#include "models/items/ItemAmount.h"
#include "models/items/UpdatedUserItem.h"
#include "models/play/AstralRating.h"
#include "models/play/Exp.h"
#include "net/WebRequest.h"
#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"

namespace Tonvale::Api {

// The end of a course run, its result encrypted under the key of the course's start; the reply comes
// compressed. It reads the course record, the charts' records, the rewards, the season's ranking, the
// experience and the ratings, records the achievements and sets the follow-up flags. A failed or malformed
// reply fills nothing and leaves User as it was.
class SafeApiDarkAreaEnd : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/darkarea/end";
    static constexpr int32_t TimeoutSeconds = 60;

    SafeApiDarkAreaEnd(std::span<const std::string> packKeys, IngameEndState endState, std::span<const Models::DarkAreaStageData> courseStages,
                       GameMode gameMode, int32_t mode, int64_t courseEndAt, int64_t rank, int64_t rate, int64_t courseMaxCombo,
                       int64_t score, const std::optional<Models::Skills>& skillTriggered, int32_t astralBonusIndex,
                       int32_t isAstralInjected, std::optional<std::string> playId, const std::string& pubKey, const std::string& token);

    // False when the result could not be encrypted (a bad public key): the request then carries no result
    // and the server refuses it.
    bool IsBodyBuilt() const { return bodyBuilt; }
    IngameEndState EndState() const { return endState; }

    std::optional<Models::DarkAreaRecord> DarkAreaBestRecord;
    bool DarkAreaIsNewRecord = false;
    std::optional<Models::AstralRating> AstralRating;
    std::vector<Models::ChallengeRecord> ChallengeRecords;
    // One a record, in the same order: whether it beats the player's record of its chart.
    std::vector<bool> ChallengeRecordIsNews;
    std::vector<Models::UnlockedChart> UnlockedCharts;
    std::optional<Models::ItemAmount> TeamCompetitionPoint;
    int64_t totalAccScore = 0;
    std::optional<Models::Exp> Exp;
    int32_t CurrentSeason = 0;
    std::optional<Models::DarkAreaRankingInfoList> RankingInfoList;
    std::vector<Models::UpdatedUserItem> UpdatedUserItems;
    std::optional<Models::Skills> EndTriggeredSkills;

protected:
    engine::Task<void> Finished() override;

private:
    IngameEndState endState;
    bool bodyBuilt = false;
};

}  // namespace Tonvale::Api
