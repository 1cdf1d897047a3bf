#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/events/teamcompetition/ControlCompetitionTeamRankingScrollItem.h"
#include "models/events/TeamCompetitionEnums.h"
#include "ui/kit/lists/ControlPlayListScrollViewBase.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"

namespace Tonvale::UI {

// The recycled list of one team's ranking. At set-up it orders both teams' rows by points and puts
// the player's current points into the player's own row (found by the user id), which gives the
// player's place; the other team's rows stay hidden until both rankings show.
class ControlCompetitionTeamRankingScrollView
    : public ControlPlayListScrollViewBase<CompetitionTeamRankingRow, ControlCompetitionTeamRankingScrollItem>,
      public Tonvale::UI::IInfiniteScrollAction {
public:
    using Rows = std::vector<std::shared_ptr<CompetitionTeamRankingRow>>;
    // The rows a team's list keeps.
    static constexpr int32_t MaxRanking = 100;

    Tonvale::UI::IInfiniteScrollAction* IInfiniteScrollAction() override { return this; }
    void ScrollTic() override {}
    void InfiniteScrollItemInit(int32_t index) override;
    void InfiniteScrollEnd(int32_t) override {}

    // Builds the lists, makes the item views once and shows the player's team.
    void Setup();
    // Both teams' lists; then, for a player with a team, the own row and place, written to the held ranking.
    void SetRankingList();
    // Shows one team's list from the top.
    void SetScroll(Models::CompetitionTeamType type);
    // The list shown.
    const Rows& ShownRows() const { return *InfoList; }

    Models::CompetitionTeamType CurrentCompetitionTeamType = Models::CompetitionTeamType::TEAM_1;
    std::shared_ptr<Rows> RankingTeam1 = std::make_shared<Rows>();
    std::shared_ptr<Rows> RankingTeam2 = std::make_shared<Rows>();
    // Shown for the other team before both rankings show; always empty.
    std::shared_ptr<Rows> RankingNotShow = std::make_shared<Rows>();

private:
    bool initialised = false;
};

}  // namespace Tonvale::UI
