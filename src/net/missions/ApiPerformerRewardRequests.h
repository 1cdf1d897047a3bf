#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/items/RewardItem.h"
#include "models/items/UpdatedUserItem.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The claims of performer-level rewards. The server grants; a successful reply gives the granted items
// worth presenting and the extra cosmic-ticket rewards, and the level claims store their new records.
class ApiPerformerRewardRequest : public VodiVoza::WebRequestPost {
public:
    static constexpr int32_t TimeoutSeconds = 30;

    // The changed holdings worth presenting, in reply order: items of the catalogue, not reported as
    // duplicated, not packs, and allowed by Util::IsCanShowUpadtedItem.
    std::vector<Models::UpdatedUserItem> UpdatedUserItems;
    // The reply's "vovireTicketRewards"; empty without an array.
    std::vector<Models::RewardItem> VovireTickets;

protected:
    ApiPerformerRewardRequest(std::string url, const std::string& token);

    // The claim records of the reply, stored before the items are read; nothing by default.
    virtual void StoreRewardRecords() {}
    engine::Task<void> Finished() override;
};

// The reward of one reached level.
class ApiPerformerLevelReward : public ApiPerformerRewardRequest {
public:
    // {0}: the level's id.
    static constexpr std::string_view URL = "/api/performerlevel/receive/reward/level/{0}";

    ApiPerformerLevelReward(int32_t performerLevelID, const std::string& token);

protected:
    // Upserts the reply's "userPerformerLevelReward".
    void StoreRewardRecords() override;
};

// The reward of one cleared hurdle mission; the new mission records ride on the reply.
class ApiPerformerHurdleMissionReward : public ApiPerformerRewardRequest {
public:
    // {0}: the hurdle mission's id.
    static constexpr std::string_view URL = "/api/performerlevel/receive/reward/hurdlemission/{0}";

    ApiPerformerHurdleMissionReward(int32_t performerHurdleMissionID, const std::string& token);
};

// Everything claimable at once.
class ApiPerformerRewardAll : public ApiPerformerRewardRequest {
public:
    static constexpr std::string_view URL = "/api/performerlevel/receive/reward/all";

    explicit ApiPerformerRewardAll(const std::string& token);

protected:
    // Upserts every record of the reply's "userPerformerLevelRewards", in order.
    void StoreRewardRecords() override;
};

}  // namespace Tonvale::Api
