#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/album/ReziAlbumStageData.h"
#include "models/album/UserAlbum.h"
#include "models/items/ItemAmount.h"
#include "models/items/RewardItem.h"
#include "models/items/UpdatedUserItem.h"
#include "net/WebRequest.h"
#include "models/play/GameMode.h"
#include "models/play/IngameEndState.h"

namespace Tonvale::Api {

// The end of an album run, its result encrypted under the key of the album's start; the reply comes
// compressed. A cleared run stores the album's new record and the albums it unlocked, raises the aqua
// level it reached and keeps the rewards to show; a run that did not clear changes nothing. A failed or
// malformed reply fills nothing and leaves User as it was.
class SafeApiAlbumPlayEnd : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/album/play/end";
    static constexpr int32_t TimeoutSeconds = 60;

    SafeApiAlbumPlayEnd(int32_t albumID, int32_t endAt, IngameEndState endState, int32_t totalMaxCombo, int32_t totalScore, int64_t avgRate,
                        GameMode gameMode, bool isLunatic, int32_t hp, std::span<const Models::ReziAlbumStageData> reziStages,
                        int32_t speed, int64_t avgRank, const std::string& pubKey, const std::string& token);

    // False when the result could not be encrypted (a bad public key): the request then carries no result
    // and the server refuses it.
    bool IsBodyBuilt() const { return bodyBuilt; }
    IngameEndState EndState() const { return endState; }
    int32_t AlbumID() const { return albumID; }

    // The player's record of the album before this run.
    std::optional<Models::UserAlbum> OldUserAlbum;
    bool IsNewRecored = false;
    std::vector<Models::UserAlbum> UnlockedUserAlbums;
    std::vector<Models::UpdatedUserItem> UpdatedUserItems;
    std::optional<Models::ItemAmount> TeamCompetitionPoint;
    int32_t OldLampCount = 0;
    int32_t NewOpenLampCount = 0;
    int32_t UpdatedLevel = 0;
    // Shown as level rewards, so never among UpdatedUserItems.
    std::vector<Models::RewardItem> LevelRewardItems;

protected:
    engine::Task<void> Finished() override;

private:
    IngameEndState endState;
    int32_t albumID;
    bool bodyBuilt = false;
};

}  // namespace Tonvale::Api
