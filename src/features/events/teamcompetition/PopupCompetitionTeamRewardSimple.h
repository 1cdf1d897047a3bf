#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/events/CompetitionTeam.h"
#include "models/items/RewardItem.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlItem;
class PopupCompetitionTeamRewardSimple;

struct PopupCompetitionTeamRewardSimpleArgs : VodiVoza::IPopupArgs<PopupCompetitionTeamRewardSimple> {
    explicit PopupCompetitionTeamRewardSimpleArgs(int32_t teamID) : TeamID(teamID) {}
    int32_t TeamID = 0;
};

// Everything a team offers, read only: its point rewards, then its team missions' rewards, one slot an
// item with the amounts added up. Only its button closes it.
class PopupCompetitionTeamRewardSimple : public Popup, public VodiVoza::IPopupSetupAsync<PopupCompetitionTeamRewardSimple> {
public:
    static constexpr std::string_view TypeName = "PopupCompetitionTeamRewardSimple";

    std::string PopupTitle() const override { return "competitionteam_reward_simple"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamRewardSimple>> popupArgs) override;
    void ClosePopup() override {}
    // Adds to the entry of the same key, else appends a copy.
    void AddRewardItem(const Models::RewardItem& rewardItem);
    void OnClickClosePopup();

    engine::Ref<engine::RectTransform> RectContent;
    engine::Ref<ControlItem> ControlItemTemplate;
    engine::Ref<CButton> ButtonClose;
    std::optional<Models::CompetitionTeam> Team;
    std::vector<Models::RewardItem> RewardItemList;
    std::vector<engine::Ref<ControlItem>> ControlItemList;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
