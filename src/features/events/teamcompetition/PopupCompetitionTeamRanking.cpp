/*
 * Loads the ranking of both teams, fills the texts and lets the player switch between two tabs.
 * SetupAsync waits for the user's ranking refresh and closes the popup if that fails; otherwise it
 * sets up the scroll view before anything reads the current tab. The scroll view holds the tab
 * state, so a tab click first changes it there and then calls RefreshUI, which derives the tab
 * look, the player's place and the cover from it.
 */
#include "features/events/teamcompetition/PopupCompetitionTeamRanking.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/events/teamcompetition/ControlCompetitionTeamRankingScrollView.h"
#include "features/events/teamcompetition/PopupCompetitionTeamRankingReward.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::TeamCompetitionEventHelper;
using Models::CompetitionTeamType;
using VodiVoza::UI::SceneManager;

void PopupCompetitionTeamRanking::Awake() {
    if (ButtonTeam1) AddSubscription(ListenTo(*ButtonTeam1, ButtonTeam1->onClick, [this] { OnClickTeam1(); }));
    if (ButtonTeam2) AddSubscription(ListenTo(*ButtonTeam2, ButtonTeam2->onClick, [this] { OnClickTeam2(); }));
    if (ButtonReward) AddSubscription(ListenTo(*ButtonReward, ButtonReward->onClick, [this] { OnClickReward(); }));
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { OnClickClose(); }));
}

engine::Task<void> PopupCompetitionTeamRanking::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamRanking>>) {
    engine::Ref<PopupCompetitionTeamRanking> self = this;
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    // The flag is shared with the callback, so it stays valid even if the callback outlives this
    // coroutine's frame. It remains false when there is no user.
    auto succeeded = std::make_shared<bool>(false);
    const std::shared_ptr<User> user = Global::User();
    if (user) {
        auto refresh = user->RefreshCompetitionTeamRankingInfo([succeeded](bool ok) { *succeeded = ok; });
        co_await refresh;
    }
    // The popup can be destroyed while the refresh is awaited, so no member may be touched before
    // this test.
    if (!self) co_return;
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    // The flag can be true only if there was a user, so the test order keeps a null user from
    // being dereferenced here and further down.
    if (!*succeeded || !user->TeamCompetitionEventRankingInfo) {
        Close();
        co_return;
    }
    if (ScrollView) ScrollView->Setup();
    if (TextTeam1)
        TextTeam1->SetText(L::Get("popup.competitionteamrank.team",
                                  Util::RemoveColorFromText(TeamCompetitionEventHelper::GetTeamCharacterNameFromTeamType(CompetitionTeamType::TEAM_1))));
    if (TextTeam2)
        TextTeam2->SetText(L::Get("popup.competitionteamrank.team",
                                  Util::RemoveColorFromText(TeamCompetitionEventHelper::GetTeamCharacterNameFromTeamType(CompetitionTeamType::TEAM_2))));
    if (TextShowDate && user->TeamCompetitionEvent) {
        // The date is turned into the device's local time before it is split up. The clock part is
        // padded to two digits, so 9:05 reads as 09:05.
        const engine::DateTime shown = user->TeamCompetitionEvent->BothPointRankingShowDate.ToLocalTime();
        TextShowDate->SetText(L::Get("popup.competitionteamrank.bothshowdatetime", shown.Month(), shown.Day(),
                                     engine::Format("{0:D2}:{1:D2}", shown.Hour(), shown.Minute())));
    }
    RefreshUI();
}

// The tab is read from the scroll view rather than kept in a second field, so the two can't
// disagree.
CompetitionTeamType PopupCompetitionTeamRanking::CurrentTab() const {
    return ScrollView ? ScrollView->CurrentCompetitionTeamType : CompetitionTeamType::TEAM_1;
}

void PopupCompetitionTeamRanking::RefreshUI() {
    // The cover is hidden first and shown again at the end only on the other team's tab, so
    // returning to the player's own tab clears it.
    if (RectNotMyTeam) RectNotMyTeam->GetGameObject().SetActive(false);
    const bool team1 = CurrentTab() == CompetitionTeamType::TEAM_1;
    if (ImageTeam1) ImageTeam1->SetSprite(team1 ? SpriteSelectedTab : SpriteUnselectedTab);
    if (ImageTeam2) ImageTeam2->SetSprite(team1 ? SpriteUnselectedTab : SpriteSelectedTab);
    if (TextTeam1) TextTeam1->color = team1 ? colorSelectedTab : colorUnselectedTab;
    if (TextTeam2) TextTeam2->color = team1 ? colorUnselectedTab : colorSelectedTab;

    const std::shared_ptr<User> user = Global::User();
    const bool myTab = CurrentTab() == TeamCompetitionEventHelper::GetMyTeamType();
    if (TextMyRank) {
        std::string text;
        if (user && user->UserTeamCompetitionEvent && myTab) {
            // A missing ranking counts as place 0, and 0 is written as a dash: place 12 gives 12,
            // place 0 gives -. On the other team's tab the text is emptied instead.
            const int32_t rank = user->TeamCompetitionEventRankingInfo ? user->TeamCompetitionEventRankingInfo->MyRanking : 0;
            text = L::Get("popup.competitionteamrank.myrank", rank != 0 ? std::to_string(rank) : std::string("-"));
        }
        TextMyRank->SetText(text);
    }
    if (!myTab && RectNotMyTeam) RectNotMyTeam->GetGameObject().SetActive(!TeamCompetitionEventHelper::IsTeamCompetitionShowOtherRank());
}

void PopupCompetitionTeamRanking::OnClickTeam1() { OnClickTab(CompetitionTeamType::TEAM_1); }
void PopupCompetitionTeamRanking::OnClickTeam2() { OnClickTab(CompetitionTeamType::TEAM_2); }

void PopupCompetitionTeamRanking::OnClickTab(CompetitionTeamType type) {
    // A click on the open tab does nothing and plays no sound.
    if (CurrentTab() == type || !ScrollView) return;
    SceneManager::PlaySfx("sfx/sfx_tab");
    // This must come before RefreshUI, which reads the new tab back from the scroll view.
    ScrollView->SetScroll(type);
    RefreshUI();
}

void PopupCompetitionTeamRanking::OnClickReward() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->TeamCompetitionEvent) return;
    SceneManager::PlaySfx("sfx/sfx_open");
    // The rewards opened are those of the tab shown, which need not be the player's own team.
    const int32_t teamID = CurrentTab() == CompetitionTeamType::TEAM_1 ? user->TeamCompetitionEvent->CompetitionTeam1ID
                                                                        : user->TeamCompetitionEvent->CompetitionTeam2ID;
    PopupManager::ShowPopup<PopupCompetitionTeamRankingReward>(PopupCompetitionTeamRankingRewardArgs(teamID), true,
                                                               VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

void PopupCompetitionTeamRanking::OnClickClose() {
    SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

}  // namespace Tonvale::UI
