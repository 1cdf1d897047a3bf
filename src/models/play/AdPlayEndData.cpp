/*
 * Builds the end report of a play unlocked by an ad and writes it as JSON. EndForm and SaveForm
 * both check their ids first, fill the common fields through SetPlay and then add their own. A
 * field that a form does not set keeps its default from the header, and ToJson still hands it to
 * the writer. The default constructor is private, so a new body starts in one of the two forms.
 */
#include "models/play/AdPlayEndData.h"

#include <limits>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/core/Logger.h"
#include "models/json/BodyJsonWriter.h"
#include "models/play/PlayResultValues.h"

namespace Tonvale::Models {

namespace {

// Stores an id into its 32-bit field; false (logged) when it does not fit, instead of cutting it.
bool FitId(std::string_view key, int64_t id, int32_t& field) {
    // Both limits themselves fit: 2147483647 is stored, while 2147483648 is refused.
    if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) {
        engine::Logger::Error(engine::Format("ad play end: {0} {1} does not fit its 32-bit field; the body is not sent", key, id));
        return false;
    }
    field = static_cast<int32_t>(id);
    return true;
}

}  // namespace

// The rate is used here only to work out the rank and is not stored, so the "rate" field stays 0
// unless the caller sets it.
void AdPlayEndData::SetPlay(GameMode gameMode, Tonvale::RestrictionMode restrictionMode, int32_t mode, double rate,
                            IngameEndState endState, int32_t score, int32_t gradeCount0, int32_t gradeCount1,
                            int32_t gradeCount2, float hp, Tonvale::EventType eventType,
                            std::optional<std::string> playToken) {
    noteMode = static_cast<int32_t>(gameMode);
    playMode = static_cast<int32_t>(restrictionMode);
    // The parameter hides the field of the same name, so "this->" is needed here and on the
    // like-named fields below.
    this->mode = mode;
    rank = PlayResultValues::RankOfTruncated(rate);
    this->endState = endState;
    this->score = score;
    // Grade count 0 is perfect, 1 is great and 2 is good: counts of 300, 20 and 5 give perfect
    // 300, great 20 and good 5.
    good = gradeCount2;
    great = gradeCount1;
    perfect = gradeCount0;
    // The field holds the result of HpPercent, not the hp passed in.
    this->hp = PlayResultValues::HpPercent(hp);
    this->eventType = static_cast<int32_t>(eventType);
    this->playToken = std::move(playToken);
}

// Leaves lunaticMode, playType, category, rate, miss, maxCombo and packPk at 0. The score comes
// after the grade counts here but before them in SaveForm; all are int32_t, so the compiler does
// not notice a mix-up.
std::optional<AdPlayEndData> AdPlayEndData::EndForm(GameMode gameMode, Tonvale::RestrictionMode restrictionMode,
                                                    int64_t trackID, int64_t mapID, int32_t mode, double rate,
                                                    IngameEndState endState, int32_t gradeCount0, int32_t gradeCount1,
                                                    int32_t gradeCount2, int32_t score, Tonvale::EventType eventType,
                                                    int64_t eventID, std::optional<std::string> playToken,
                                                    std::optional<std::string> skillTriggered, float hp) {
    AdPlayEndData body;
    // The checks stop at the first id that does not fit, so at most one error is logged, and the
    // half-filled body is dropped.
    if (!FitId("trackPk", trackID, body.trackPk) || !FitId("mapPk", mapID, body.mapPk) ||
        !FitId("eventPk", eventID, body.eventPk)) {
        return std::nullopt;
    }
    body.SetPlay(gameMode, restrictionMode, mode, rate, endState, score, gradeCount0, gradeCount1, gradeCount2, hp,
                 eventType, std::move(playToken));
    body.skillShownList = std::move(skillTriggered);
    return body;
}

// Takes neither an event id nor the triggered skills, so eventPk stays 0 and skillShownList stays
// without a value, though the event type is set.
std::optional<AdPlayEndData> AdPlayEndData::SaveForm(GameMode gameMode, Tonvale::RestrictionMode restrictionMode,
                                                     bool isLunatic, Models::PlayType playType, int32_t mode,
                                                     double rate, IngameEndState endState, int32_t score,
                                                     int32_t missCount, int32_t gradeCount0, int32_t gradeCount1,
                                                     int32_t gradeCount2, int32_t maxCombo, float hp, int64_t packID,
                                                     int64_t trackID, int64_t mapID, Tonvale::EventType eventType,
                                                     std::optional<std::string> playToken) {
    AdPlayEndData body;
    if (!FitId("packPk", packID, body.packPk) || !FitId("trackPk", trackID, body.trackPk) ||
        !FitId("mapPk", mapID, body.mapPk)) {
        return std::nullopt;
    }
    body.SetPlay(gameMode, restrictionMode, mode, rate, endState, score, gradeCount0, gradeCount1, gradeCount2, hp,
                 eventType, std::move(playToken));
    body.lunaticMode = isLunatic ? 1 : 0;
    body.playType = static_cast<int32_t>(playType);
    body.category = 0;
    // SetPlay has used this rate only for the rank, so the unrounded value is stored here for the
    // report.
    body.rate = rate;
    body.miss = missCount;
    body.maxCombo = maxCombo;
    return body;
}

// Both forms write the same set of keys, whichever fields they filled. The two optional texts go
// to the writer as they are, with no replacement for a missing value.
std::string AdPlayEndData::ToJson() const {
    return BodyJsonWriter()
        .Int("noteMode", noteMode)
        .Int("playMode", playMode)
        .Int("lunaticMode", lunaticMode)
        .Int("playType", playType)
        .Int("category", category)
        .Int("mode", mode)
        .Int("rank", rank)
        .Int("endState", static_cast<int32_t>(endState))
        .Number("rate", rate)
        .Int("score", score)
        .Int("miss", miss)
        .Int("good", good)
        .Int("great", great)
        .Int("perfect", perfect)
        .Int("maxCombo", maxCombo)
        .Number("hp", hp)
        .Int("packPk", packPk)
        .Int("trackPk", trackPk)
        .Int("mapPk", mapPk)
        .Int("eventType", eventType)
        .Int("eventPk", eventPk)
        .Text("playToken", playToken)
        .Text("skillShownList", skillShownList)
        .ToString();
}

}  // namespace Tonvale::Models
