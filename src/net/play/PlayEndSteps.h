#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/items/ItemAmount.h"
#include "models/items/UpdatedUserItem.h"
#include "models/missions/Achievement.h"
#include "models/play/Exp.h"

namespace VodiVoza {
class WebRequestPost;
}

namespace Tonvale {
class User;
}

namespace Tonvale::Models {
class JsonReader;
}

namespace Tonvale::Api {

// What the play-end requests share: the encrypted form and the reading of the rewards, achievements,
// experience and team points of their replies. Every reader only reads (it throws RecordReadError on a
// malformed key); what changes User is applied by the caller once the whole reply has been read.
class PlayEndSteps {
public:
    // Adds "userPlayData" (the body under the run's AES key), "encryptedKey" and "encryptedIV" (the
    // key and IV under `pubKey`). False, with an error in the log and no field added, when the body is
    // missing or the key text or the run's key cannot encrypt.
    static bool AddEncryptedBody(VodiVoza::WebRequestPost& request, const std::optional<std::string>& bodyJson,
                                 std::string_view pubKey);

    // The changed holdings of data "updatedUserItems" split for presentation: `shown` holds what the
    // result presents, `maps` the chart items (filled only when asked). An element whose item is not in
    // the catalogue is in neither; one whose item key is in `excludedKeys` is not shown.
    struct UpdatedItems {
        std::vector<Models::UpdatedUserItem> shown;
        std::vector<Models::UpdatedUserItem> maps;
    };
    static UpdatedItems ReadUpdatedItems(const Models::JsonReader& data, const User* user, bool collectMaps,
                                         std::span<const std::string> excludedKeys = {});

    // The achievements of data "achievedList"; none when the key is absent or holds no array.
    static std::optional<std::vector<Models::Achievement>> ReadAchievements(const Models::JsonReader& data);
    // Takes the rewards of the achievements out of the shown list: they are presented by the achievement
    // notices. An entry whose gain falls below 1 leaves the list.
    static void DeductAchievementRewards(std::vector<Models::UpdatedUserItem>& shown,
                                         std::span<const Models::Achievement> achieved, const User* user);

    // Data "updatedUserPoint", when present.
    static std::optional<Models::ItemAmount> ReadTeamCompetitionPoint(const Models::JsonReader& data);
    // Adds the points to the user's team-competition total when the user takes part in one.
    static void ApplyTeamCompetitionPoint(User* user, const std::optional<Models::ItemAmount>& point);

    // Data "exp" when data "isExp" is true. Reading it also stores the character's new awakening record.
    static std::optional<Models::Exp> ReadExp(const Models::JsonReader& data);

    // The follow-up flags of the single-play and course replies, each false when absent.
    struct FollowUpFlags {
        bool missionResearchable = false;
        bool zoveStageRecallable = false;
    };
    static FollowUpFlags ReadFollowUpFlags(const Models::JsonReader& data);
    // The reply has no key of its own for the clear effect: it follows the recall flag.
    static void ApplyFollowUpFlags(User* user, FollowUpFlags flags);
};

}  // namespace Tonvale::Api
