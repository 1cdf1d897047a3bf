/*
 * Fills one reusable ranking row and opens the player's profile on a press. Setup stores the place
 * and the data, and RefreshUI draws from those two alone, so it can be repeated without new data.
 * The button is subscribed once in Awake; its handler reads Row at the moment of the press, so it
 * follows whatever player the view shows by then.
 */
#include "features/events/teamcompetition/ControlCompetitionTeamRankingScrollItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/events/teamcompetition/TeamCompetitionTexts.h"
#include "features/social/PopupOtherUserProfile.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;

void ControlCompetitionTeamRankingScrollItem::Awake() {
    if (ButtonSelf) AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] { OnClickShowUserProfile(); }));
}

void ControlCompetitionTeamRankingScrollItem::Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) {
    Index = index;
    // An entry of another type gives null here. RefreshUI then leaves the view as it was, and a
    // press does nothing.
    Row = std::dynamic_pointer_cast<CompetitionTeamRankingRow>(itemInfoBase);
    RefreshUI();
}

void ControlCompetitionTeamRankingScrollItem::RefreshUI() {
    if (!Row) return;
    const bool badge = Index < MaxRank;
    // One badge is on at a time: Index 1 lights entry 1, while Index 5 is past the own badges and
    // lights the last entry, 3.
    for (size_t i = 0; i < RectRankList.size(); ++i)
        if (RectRankList[i]) RectRankList[i]->GetGameObject().SetActive(badge ? static_cast<int32_t>(i) == Index : i == RectRankList.size() - 1);
    if (TextRank) {
        TextRank->GetGameObject().SetActive(!badge);
        // Index is 0-based and the shown place 1-based, so the first numbered row, Index 3, reads
        // as place 4.
        if (!badge) TextRank->SetText(TeamCompetitionTexts::PlaceText(Index + 1));
    }
    if (TextScore) TextScore->SetText(L::Get("popup.competitionteamrank.point", Row->Point));
    if (!ControlUserProfile) return;
    ControlUserProfile->SetNickname(TeamCompetitionTexts::EscapePlayerText(Row->NickName));
    // The five loads are started without being awaited, so RefreshUI returns at once and the title
    // and pictures may follow later.
    LoomTaskExtension::Run(ControlUserProfile->LoadTitle(Row->TitleKey, nullptr), LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(ControlUserProfile->LoadIcon(Row->IconKey, nullptr), LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(ControlUserProfile->LoadBorder(Row->IconBorderKey, nullptr), LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(ControlUserProfile->LoadAquaLevelThumb(Row->ThumbAquaLevel, nullptr), LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(ControlUserProfile->LoadAquaLevelMulti(Row->MultiAquaLevel, nullptr), LoomTaskLevel::LEVEL_0);
}

void ControlCompetitionTeamRankingScrollItem::OnClickShowUserProfile() {
    if (!Row) return;
    PopupManager::ShowPopup<PopupOtherUserProfile>(PopupOtherUserProfileArgs(Row->UserID), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::UI
