/*
 * Orders the rankings of both teams and shows one of them in a recycled list. Setup builds the
 * lists before SetScroll chooses between them, and makes the item views on its first call only.
 * SetRankingList works on copies of the user's held rankings, but also writes the player's points
 * and place back to the held data. Every list pointer stays non-null, which the emptiness checks
 * on InfoList rely on.
 */
#include "features/events/teamcompetition/ControlCompetitionTeamRankingScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/events/CompetitionTeamRankingInfo.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/User.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"

namespace Tonvale::UI {

using Helper::TeamCompetitionEventHelper;
using Models::CompetitionTeamType;
using Models::RankingTeamCompetitionEvent;

namespace {

// Highest points first; equal points keep their order.
void SortByPoint(ControlCompetitionTeamRankingScrollView::Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Point > b->Point; });
}

// Each row becomes a new object, so sorting the result leaves the source's order alone. The extra
// reserved slot is for the one row SetRankingList may append.
std::shared_ptr<ControlCompetitionTeamRankingScrollView::Rows> RowsOf(const std::vector<RankingTeamCompetitionEvent>& source) {
    auto rows = std::make_shared<ControlCompetitionTeamRankingScrollView::Rows>();
    rows->reserve(source.size() + 1);
    for (const auto& row : source) rows->push_back(std::make_shared<CompetitionTeamRankingRow>(row));
    SortByPoint(*rows);
    return rows;
}

// The 0-based place of the user's row, or -1.
int32_t PlaceOf(const ControlCompetitionTeamRankingScrollView::Rows& rows, int64_t userID) {
    const auto found = std::find_if(rows.begin(), rows.end(), [userID](const auto& row) { return row->UserID == userID; });
    return found == rows.end() ? -1 : static_cast<int32_t>(found - rows.begin());
}

}  // namespace

void ControlCompetitionTeamRankingScrollView::Setup() {
    SetRankingList();
    if (!initialised) {
        initialised = true;
        InitScroll();
    }
    SetScroll(CurrentCompetitionTeamType);
}

void ControlCompetitionTeamRankingScrollView::SetRankingList() {
    // Set before the early returns, because Setup passes it to SetScroll even when there is no
    // ranking data.
    CurrentCompetitionTeamType = TeamCompetitionEventHelper::GetMyTeamType();
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->TeamCompetitionEventRankingInfo) {
        // Without data the lists become empty, not null, and rows from an earlier call are
        // dropped.
        RankingTeam1 = std::make_shared<Rows>();
        RankingTeam2 = std::make_shared<Rows>();
        return;
    }
    Models::TeamCompetitionEventRankingInfo& info = *user->TeamCompetitionEventRankingInfo;
    RankingTeam1 = RowsOf(info.CompetitionTeamRanking.Team1Rankings);
    RankingTeam2 = RowsOf(info.CompetitionTeamRanking.Team2Rankings);
    if (!user->UserTeamCompetitionEvent || !user->Profile()) return;

    const bool team1 = CurrentCompetitionTeamType == CompetitionTeamType::TEAM_1;
    Rows& rows = team1 ? *RankingTeam1 : *RankingTeam2;
    std::vector<RankingTeamCompetitionEvent>& held = team1 ? info.CompetitionTeamRanking.Team1Rankings : info.CompetitionTeamRanking.Team2Rankings;
    const int64_t userID = user->Profile()->UserID;
    const int64_t points = user->UserTeamCompetitionEvent->Point;
    // Found by the user id: another player may share the nickname.
    const int32_t place = PlaceOf(rows, userID);
    // The shown rows are copies, so the points go into the held list as well. The place is looked
    // up again after sorting because new points can move the row: from index 4 up to index 2 gives
    // MyRanking 3.
    if (place >= 0) {
        rows[static_cast<size_t>(place)]->Point = points;
        for (auto& row : held)
            if (row.UserID == userID) row.Point = points;
        SortByPoint(rows);
        info.MyRanking = PlaceOf(rows, userID) + 1;
        return;
    }
    rows.push_back(std::make_shared<CompetitionTeamRankingRow>(RankingTeamCompetitionEvent()));
    SortByPoint(rows);
    if (static_cast<int32_t>(rows.size()) > MaxRanking) rows.pop_back();
    const int32_t newPlace = PlaceOf(rows, userID);
    if (newPlace >= 0) info.MyRanking = newPlace + 1;
}

void ControlCompetitionTeamRankingScrollView::SetScroll(CompetitionTeamType type) {
    CurrentCompetitionTeamType = type;
    // The player's own team is not held back. A TEAM_2 player who picks TEAM_1 gets the empty list
    // until the helper lets the other ranking show.
    if (type != TeamCompetitionEventHelper::GetMyTeamType() && !TeamCompetitionEventHelper::IsTeamCompetitionShowOtherRank())
        SetScrollList(RankingNotShow);
    else
        SetScrollList(type == CompetitionTeamType::TEAM_2 ? RankingTeam2 : RankingTeam1);
    RefreshScroll(0);
    // An empty list binds no item, so views filled for the previous list would keep showing its
    // rows if they weren't switched off here.
    if (InfoList->empty())
        for (const auto& item : controlScrollItemList)
            if (item) item->GetGameObject().SetActive(false);
}

void ControlCompetitionTeamRankingScrollView::InfiniteScrollItemInit(int32_t index) {
    // The scroll may ask for an index while the list is empty, and then there is no row to bind.
    if (!InfoList->empty()) SetupItem(index);
}

}  // namespace Tonvale::UI
