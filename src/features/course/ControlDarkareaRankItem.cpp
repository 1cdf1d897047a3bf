/*
 * Shows one player of the ranking list and opens that player's profile on a click. InitItem stores
 * the ranking entry and fills the row from it, and the click handler subscribed in Awake reads the
 * user from that stored entry. The profile pictures load in tasks of their own, so the row's texts
 * do not wait for them.
 */
#include "features/course/ControlDarkareaRankItem.h"

#include <string>

#include "engine/base/Format.h"
#include "features/course/ControlDarkAreaRank.h"
#include "features/social/PopupOtherUserProfile.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;

void ControlDarkareaRankItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
            LoomTaskExtension::Run(ClickButtonOtherUserProfile(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
}

void ControlDarkareaRankItem::SetDarkAreaRank(ControlDarkAreaRank* board) { DarkAreaRank = board; }

// The index counts from 0 and the text shows index + 1. Index 4 gives "5" in white on background
// 3, while index 0 gives "1" in the first podium colour on background 0.
void ControlDarkareaRankItem::InitItem(const Models::DarkAreaUserRanking& ranking, int32_t index) {
    DarkAreaUserRanking = ranking;
    static constexpr engine::Color colours[] = {ColorRank1, ColorRank2, ColorRank3};
    // This test also guards the lookup in colours, which has three entries; a negative index falls
    // to the plain look.
    const bool podium = index >= 0 && index < 3;
    const std::size_t background = podium ? static_cast<std::size_t>(index) : 3;
    // With fewer sprites than the background index needs, the image keeps the one it had.
    if (ImageBG && background < SpriteRankBG.size()) ImageBG->SetSprite(SpriteRankBG[background]);
    if (TextRanking) TextRanking->color = podium ? colours[index] : engine::Color::White();
    if (ControlUserProfile) {
        LoomTaskExtension::Run(ControlUserProfile->LoadIcon(ranking.Iconkey, nullptr));
        LoomTaskExtension::Run(ControlUserProfile->LoadBorder(ranking.IconBorderKey, nullptr));
        LoomTaskExtension::Run(ControlUserProfile->LoadTitle(ranking.Titlekey, nullptr));
        ControlUserProfile->SetNickname(ranking.NickName);
    }
    if (TextRanking) TextRanking->SetText(std::to_string(index + 1));
    if (TextBastScore) TextBastScore->SetText(engine::Format("{0:#,###}", ranking.BestTotalScore));
    if (TextRate) TextRate->SetText(ControlDarkAreaRank::RateText(ranking.BestAvgRate));
    // A total below 1 shows "-" instead of a number; the best score above has no such case.
    if (TextTotalScore)
        TextTotalScore->SetText(ranking.AccumulatedScore < 1 ? std::string(ControlDarkAreaRank::None)
                                                             : engine::Format("{0:#,###}", ranking.AccumulatedScore));
}

engine::Task<void> ControlDarkareaRankItem::ClickButtonOtherUserProfile() {
    engine::Ref<ControlDarkareaRankItem> self(*this);
    // A row that has not been filled has no user to show, so its click does nothing.
    if (!DarkAreaUserRanking) co_return;
    auto operation = PopupManager::ShowPopupAsync<PopupOtherUserProfile>(PopupOtherUserProfileArgs(DarkAreaUserRanking->UserID), true,
                                                                         VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // The popup can outlast the row, which is why self is tested after this wait.
    co_await operation;
    // The board stays open, so the top bar that the popup brought back goes again.
    if (self)
        if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeOutAllIndicator());
}

}  // namespace Tonvale::UI
