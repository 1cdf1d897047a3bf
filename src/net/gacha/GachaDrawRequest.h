#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/gacha/SelectedGachaItemInfo.h"
#include "models/items/RewardItem.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// What the draw requests share: a POST to one lottery's path, and a reply with the player's new
// counters of the lottery, the drawn prizes and the bonus lines. A successful reply replaces the
// counters of that lottery in the current User, or appends them; any other changes nothing.
class GachaDrawRequest : public VodiVoza::WebRequestPost {
public:
    static constexpr int32_t TimeoutSeconds = 30;
    // The most prizes one draw gives: a ten-draw's (a step-up step draws as one). A reply of more fails whole.
    static constexpr std::size_t MostPrizes = 10;

    // None until a successful reply: then the prizes in reply order.
    std::optional<std::vector<Models::SelectedGachaItemInfo>> SelectedGachaItemInfos;

protected:
    // `url`: a path with {0} for the lottery's ID. A one-draw reply carries its prize in
    // "selectedGachaItemInfo", the others in the array "selectedGachaItemInfos".
    GachaDrawRequest(std::string_view url, int32_t gachaID, const std::string& token, bool isDrawOne);

    engine::Task<void> Finished() final;
    // Receives the bonus lines of a successful reply; none when "bonusSimpleItems" is absent or no array.
    virtual void KeepBonusRewardItems(std::vector<Models::RewardItem> bonusRewardItems) = 0;

private:
    bool isDrawOne = false;
};

}  // namespace Tonvale::Api
