/*
 * Gathers what a team offers and shows it as one strip of slots. SetupAsync walks the team's point
 * rewards and then its missions, passing each reward to AddRewardItem, which merges equal keys.
 * Only when the list is complete are the slots made, so each one shows the full amount.
 */
#include "features/events/teamcompetition/PopupCompetitionTeamRewardSimple.h"

#include <algorithm>

#include "features/events/teamcompetition/TeamCompetitionRows.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/events/CompetitionTeamMission.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void PopupCompetitionTeamRewardSimple::Awake() {
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { OnClickClosePopup(); }));
}

engine::Task<void> PopupCompetitionTeamRewardSimple::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamRewardSimple>> popupArgs) {
    const auto* args = dynamic_cast<const PopupCompetitionTeamRewardSimpleArgs*>(popupArgs.get());
    // Missing args, or args of another type, give team 0.
    const int32_t teamID = args ? args->TeamID : 0;
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    if (user->CompetitionTeams) {
        const auto found = std::find_if(user->CompetitionTeams->begin(), user->CompetitionTeams->end(), [teamID](const auto& team) { return team.ID == teamID; });
        // Team keeps a copy and stays empty if the ID is not found; the rewards below are matched
        // by ID and don't depend on it.
        if (found != user->CompetitionTeams->end()) Team = *found;
    }
    if (user->CompetitionTeamPointRewards)
        for (const auto& reward : *user->CompetitionTeamPointRewards)
            if (reward.CompetitionTeamID == teamID) AddRewardItem(reward.RewardItem);
    if (user->CompetitionTeamMissions)
        for (const auto& mission : *user->CompetitionTeamMissions)
            if (mission.CompetitionTeamID == teamID)
                for (const auto& reward : mission.RewardItems) AddRewardItem(reward);
    // Slots follow the order in which a key first appeared, so an item found in both sources
    // stands among the point rewards.
    for (const auto& entry : RewardItemList) {
        engine::Ref<ControlItem> slot = TeamCompetitionRows::MakeFromTemplate(ControlItemTemplate, RectContent);
        if (!slot) continue;
        slot->IsShowItemTooltip = true;
        slot->IsNotShowTooltipDetail = true;
        ControlItemList.push_back(slot);
        VodiVoza::LoomTaskExtension::Run(slot->SetupAsync(entry, Models::RewardState::REWARD, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
}

void PopupCompetitionTeamRewardSimple::AddRewardItem(const Models::RewardItem& rewardItem) {
    // Rewards of 5 and then 3 with the same key become one entry of 8. Value and ItemAmount both
    // hold the amount, so they have to be raised together.
    const auto found = std::find_if(RewardItemList.begin(), RewardItemList.end(), [&](const auto& entry) { return entry.Key() == rewardItem.Key(); });
    if (found != RewardItemList.end()) {
        found->Value += rewardItem.Value;
        found->ItemAmount.AddAmount(rewardItem.Value);
        return;
    }
    RewardItemList.emplace_back(rewardItem.Key(), rewardItem.Value);
}

void PopupCompetitionTeamRewardSimple::OnClickClosePopup() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

}  // namespace Tonvale::UI
