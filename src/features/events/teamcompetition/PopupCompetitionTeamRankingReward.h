#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/events/CompetitionTeamRankingReward.h"
#include "models/items/RewardItem.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlItem;
class PopupCompetitionTeamRankingReward;

// One band of places and its rewards: the badge of a top-three band, else the plain badge with the
// band's places.
class ControlCompetitionTeamRankingRewardItem : public engine::Component {
public:
    static constexpr int32_t MaxRank = 3;

    engine::Task<void> Setup(Models::CompetitionTeamRankingReward band);
    void RefreshUI();
    // One slot a reward, in the band's order; waits for every slot.
    engine::Task<void> LoadRewards(std::vector<Models::RewardItem> list);

    // First, second and third place, then the plain badge.
    std::array<engine::Ref<engine::RectTransform>, 4> RectRankList;
    engine::Ref<CRichText> TextRank;
    // The reward strip: slots are made from the template under the content.
    engine::Ref<engine::RectTransform> RectRewardContent;
    engine::Ref<ControlItem> ControlItemTemplate;
    std::vector<engine::Ref<ControlItem>> ControlItemList;
    std::optional<Models::CompetitionTeamRankingReward> Band;
};

struct PopupCompetitionTeamRankingRewardArgs : VodiVoza::IPopupArgs<PopupCompetitionTeamRankingReward> {
    explicit PopupCompetitionTeamRankingRewardArgs(int32_t teamID) : TeamID(teamID) {}
    int32_t TeamID = 0;
};

// The rewards of one team per band of places, the first places first.
class PopupCompetitionTeamRankingReward : public Popup, public VodiVoza::IPopupSetupAsync<PopupCompetitionTeamRankingReward> {
public:
    static constexpr std::string_view TypeName = "PopupCompetitionTeamRankingReward";

    std::string PopupTitle() const override { return "competitionteam_ranking_reward"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamRankingReward>> popupArgs) override;
    void RefreshReward();
    void OnClickClosePopup();

    engine::Ref<ControlCompetitionTeamRankingRewardItem> ItemTemplate;
    engine::Ref<engine::RectTransform> RectContent;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CButton> ButtonClose;
    std::vector<engine::Ref<ControlCompetitionTeamRankingRewardItem>> ItemList;
    int32_t currentTeamID = 0;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
