/*
 * Draws one ranking row from a copy of its entry and its index. InitRanking stores both and
 * RefreshUI redraws the row, starting the profile images without waiting for them.
 */
#include "features/course/darkmoon/ControlDarkMoonRankItem.h"

#include <string>

#include "features/course/darkmoon/DarkMoonDisplay.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;

void ControlDarkMoonRankItem::InitRanking(Models::RankingDarkMoon ranking, int32_t index) {
    RankingDarkMoon = std::move(ranking);
    Index = index;
    RefreshUI();
}

void ControlDarkMoonRankItem::RefreshUI() {
    if (!RankingDarkMoon) return;
    const Models::RankingDarkMoon& row = *RankingDarkMoon;
    if (ControlUserProfile) {
        ControlUserProfile->SetNickname(row.Nickname);
        LoomTaskExtension::Run(ControlUserProfile->LoadIcon(row.IconKey, nullptr));
        LoomTaskExtension::Run(ControlUserProfile->LoadBorder(row.IconBorderKey, nullptr));
        LoomTaskExtension::Run(ControlUserProfile->LoadTitle(row.TitleKey, nullptr));
    }
    // Index starts at 0: index 2 shows place 3 with the third background and colour, while index 3
    // shows place 4 with background 3 and white.
    const bool podium = Index >= 0 && Index < 3;
    const std::size_t background = podium ? static_cast<std::size_t>(Index) : 3;
    if (ImageBG && background < SpriteBGList.size()) ImageBG->SetSprite(SpriteBGList[background]);
    if (TextRank) {
        // White is set explicitly, because a row that showed a top place before would otherwise
        // keep that colour.
        TextRank->color = podium ? COLOR_RANKING[static_cast<std::size_t>(Index)] : engine::Color::White();
        TextRank->SetText(std::to_string(Index + 1));
    }
    if (TextScore) TextScore->SetText(DarkMoonDisplay::BestScoreText(row.BestTotalScore));
}

}  // namespace Tonvale::UI
