/*
 * Fills one ranking row from a stored copy of its data, then starts the profile's title, icon and
 * border loads side by side without waiting for them.
 */
#include "features/events/teamcompetition/ControlTeamCompetitionRankingItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/events/teamcompetition/TeamCompetitionTexts.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;

void ControlTeamCompetitionRankingItem::Setup(Models::RankingTeamCompetitionEvent row, int32_t index) {
    // Row and Index must be stored before the task starts, because RefreshAsync reads them from
    // the members.
    Row = std::move(row);
    Index = index;
    StartTask(RefreshAsync());
}

engine::Task<void> ControlTeamCompetitionRankingItem::RefreshAsync() {
    if (!Row) co_return;
    if (TextPoint) TextPoint->SetText(L::Get("popup.competitionteamrank.point", Row->Point));
    // Index counts from 0. With three sprites, Index 2 gives 3 >= 3 and shows a picture, while
    // Index 3 gives 3 >= 4, which fails, so the text "4" is shown instead.
    const bool pictured = static_cast<int32_t>(SpriteRankList.size()) >= Index + 1;
    if (ImageRank) {
        ImageRank->GetGameObject().SetActive(pictured);
        if (pictured) ImageRank->SetSprite(SpriteRankList[static_cast<size_t>(Index)]);
    }
    if (TextRank) {
        TextRank->GetGameObject().SetActive(!pictured);
        if (!pictured) TextRank->SetText(std::to_string(Index + 1));
    }
    if (!ControlUserProfile) co_return;
    LoomTaskExtension::Run(ControlUserProfile->LoadTitle(Row->TitleKey, nullptr), LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(ControlUserProfile->LoadIcon(Row->IconKey, nullptr), LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(ControlUserProfile->LoadBorder(Row->IconBorderKey, nullptr), LoomTaskLevel::LEVEL_0);
    // The nickname is text chosen by a player, so it goes through EscapePlayerText before it is
    // displayed.
    ControlUserProfile->SetNickname(TeamCompetitionTexts::EscapePlayerText(Row->NickName));
}

}  // namespace Tonvale::UI
