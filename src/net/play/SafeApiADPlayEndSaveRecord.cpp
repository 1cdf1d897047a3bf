/*
 * Sends the detailed result of an ad play for saving and takes over the record data of the reply.
 * The constructor encrypts the body as the play end does and adds one plain field. Finished reads
 * four values into locals and assigns them together at the end, so a malformed key leaves the
 * public members at their initial values.
 */
#include "net/play/SafeApiADPlayEndSaveRecord.h"

#include "models/json/JsonReader.h"
#include "models/play/AdPlayEndData.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"
#include "net/play/PlayEndSteps.h"

namespace Tonvale::Api {

SafeApiADPlayEndSaveRecord::SafeApiADPlayEndSaveRecord(GameMode gameMode, RestrictionMode restrictionMode, bool isLunatic,
                                                       Models::PlayType playType, int32_t mode, double rate, IngameEndState endState,
                                                       int32_t score, int32_t missCount, int32_t gradeCount0, int32_t gradeCount1,
                                                       int32_t gradeCount2, int32_t maxCombo, float hp, int32_t packID, int32_t trackID,
                                                       int32_t mapID, std::optional<std::string> playToken, const std::string& pubKey,
                                                       const std::string& token, EventType eventType)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, true) {
    const std::optional<Models::AdPlayEndData> body =
        Models::AdPlayEndData::SaveForm(gameMode, restrictionMode, isLunatic, playType, mode, rate, endState, score, missCount, gradeCount0,
                                        gradeCount1, gradeCount2, maxCombo, hp, packID, trackID, mapID, eventType, std::move(playToken));
    bodyBuilt = PlayEndSteps::AddEncryptedBody(*this, body ? std::optional(body->ToJson()) : std::nullopt, pubKey);
    // Stays outside the encrypted body and is added even when that body could not be built.
    AddField("isADViewed", 1);
}

engine::Task<void> SafeApiADPlayEndSaveRecord::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Read whole before anything is kept.
    std::vector<Models::UnlockedChart> unlockedCharts = data.OptionalRecords<Models::UnlockedChart>("unlockedCharts");
    // Built from the whole data object rather than one key, so the rating is set after any reply
    // that reads, while the best record stays unset when its key is absent.
    Models::AstralRating astralRating(data);
    std::optional<Models::ChallengeRecord> bestRecord = data.OptionalRecord<Models::ChallengeRecord>("bestRecord");
    const bool isNewRecord = data.Bool("isNewRecord", false);
    UnlockedCharts = std::move(unlockedCharts);
    AstralRating = astralRating;
    BestRecord = std::move(bestRecord);
    IsNewRecord = isNewRecord;
}

}  // namespace Tonvale::Api
