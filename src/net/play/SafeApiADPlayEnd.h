#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/events/EventType.h"
#include "models/characters/Skills.h"
#include "models/items/ItemAmount.h"
#include "models/items/UpdatedUserItem.h"
#include "models/play/Exp.h"
#include "net/WebRequest.h"
#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"
#include "models/play/RestrictionMode.h"

namespace Tonvale::Api {

// The end of an ad play, its result encrypted under the key of the play's start; the reply comes
// compressed. It reads the experience, tells of a lab research that became possible, records the
// achievements and keeps the rewards to show. A failed or malformed reply fills nothing and leaves User
// as it was.
class SafeApiADPlayEnd : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/adplay/end";
    static constexpr int32_t TimeoutSeconds = 60;

    // `rate` feeds only the body's rank.
    SafeApiADPlayEnd(GameMode gameMode, RestrictionMode restrictionMode, int64_t trackID, int64_t mapID, int32_t mode, int64_t rate,
                     IngameEndState endState, int32_t gradeCount0, int32_t gradeCount1, int32_t gradeCount2,
                     std::optional<std::string> playToken, const std::optional<Models::Skills>& triggeredSkills, float hp,
                     const std::string& pubKey, const std::string& token, int64_t score, EventType eventType, int32_t eventID);

    // False when no body could be built (an id too wide for its field, a bad public key): the request then
    // carries no result and the server refuses it.
    bool IsBodyBuilt() const { return bodyBuilt; }

    std::vector<Models::UpdatedUserItem> UpdatedUserItems;
    std::optional<Models::ItemAmount> TeamCompetitionPoint;
    std::optional<Models::Exp> Exp;

protected:
    engine::Task<void> Finished() override;

private:
    bool bodyBuilt = false;
};

}  // namespace Tonvale::Api
