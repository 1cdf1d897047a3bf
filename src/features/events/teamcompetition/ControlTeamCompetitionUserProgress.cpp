/*
 * Redraws the player's points, the reward to show and the distance to it from the current user in
 * one synchronous pass; only the reward slot's own setup runs on as a task.
 */
#include "features/events/teamcompetition/ControlTeamCompetitionUserProgress.h"

#include <optional>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using Helper::TeamCompetitionEventHelper;

void ControlTeamCompetitionUserProgress::Setup() {
    const std::shared_ptr<User> user = Global::User();
    // Leaving here keeps whatever the texts and the slot showed before.
    if (!user || !user->UserTeamCompetitionEvent) return;
    const int64_t points = user->UserTeamCompetitionEvent->Point;
    if (NextRewardItem) NextRewardItem->IsShowItemTooltip = true;
    if (TextCurrentPoint) TextCurrentPoint->SetText(engine::Format("{0:N0}", points));

    std::optional<Models::CompetitionTeamPointReward> shown;
    std::string remaining = "-";
    if (TeamCompetitionEventHelper::IsNextRewardAvailability()) {
        shown = TeamCompetitionEventHelper::GetNextCompetitionTeamPointReward();
        // With 850 points and a next reward at 1000 this shows 150. If the helper finds no reward,
        // the dash stays and the slot is hidden below.
        if (shown) remaining = L::Get("popup.competitionteamrank.point", std::to_string(shown->RequiredPoint - points));
    } else if (user->CompetitionTeamPointRewards) {
        // Every reward reached: the highest one, the first of equals in catalogue order.
        const int32_t team = user->UserTeamCompetitionEvent->SelectedTeamID;
        // For a team with rewards at 500, 2000 and 1000, shown moves from 500 to 2000 and stays
        // there; remaining is still the dash.
        for (const auto& reward : *user->CompetitionTeamPointRewards)
            if (reward.CompetitionTeamID == team && (!shown || reward.RequiredPoint > shown->RequiredPoint)) shown = reward;
    }
    if (TextRemainPoint) TextRemainPoint->SetText(remaining);
    if (!NextRewardItem) return;
    // A team without point rewards shows no slot.
    NextRewardItem->GetGameObject().SetActive(shown.has_value());
    if (shown)
        VodiVoza::LoomTaskExtension::Run(NextRewardItem->SetupAsync(shown->RewardItem, Models::RewardState::PROCEEDING, nullptr),
                                         VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
