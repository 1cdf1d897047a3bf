/*
 * Fills one stage card from a dark moon and a stage index, and hands clicks to a callback set from
 * outside. SetupAsync stores the model and derives the chart id, then RefreshUI draws the state
 * and the cover is loaded last.
 */
#include "features/course/darkmoon/ControlDarkMoonDefaultStage.h"

#include "engine/core/GameObject.h"
#include "features/course/DarkMoonHelper.h"
#include "features/course/darkmoon/DarkMoonDisplay.h"
#include "models/course/DarkMoon.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::DarkMoonHelper;

void ControlDarkMoonDefaultStage::Awake() {
    // The callback is read at the click, so SetAction may come before or after Awake; with none
    // set, a click does nothing.
    if (ButtonSelf) AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
        if (actionPlayDarkMoon) actionPlayDarkMoon(*this);
    }));
}

engine::Task<void> ControlDarkMoonDefaultStage::SetupAsync(std::shared_ptr<const Models::DarkMoon> darkMoon, int32_t index) {
    currentDarkMoon = std::move(darkMoon);
    StageNum = index;
    // Must be set before RefreshUI, which passes it to the difficulty mark. Without a dark moon
    // the id is 0 and RefreshUI leaves the card as it is.
    mapID = currentDarkMoon ? DarkMoonHelper::GetDefaultStageMapID(*currentDarkMoon, index) : 0;
    RefreshUI();
    engine::Task<void> cover = DarkMoonDisplay::SetCoverAsync(ImageCover, mapID);
    co_await cover;
}

void ControlDarkMoonDefaultStage::RefreshUI() {
    if (!currentDarkMoon) return;
    const Models::DarkMoon& darkMoon = *currentDarkMoon;
    IsLock = !DarkMoonHelper::IsDefaultStageCanPlay(darkMoon.IsThumb, StageNum);
    if (RectLock) RectLock->SetActive(IsLock);
    if (RectPlayInfo) RectPlayInfo->SetActive(!IsLock);
    if (RectStepUnlock) RectStepUnlock->SetActive(DarkMoonHelper::IsDefaultStageSpecialUnlock(darkMoon, StageNum));
    if (TextBestRate) TextBestRate->SetText(DarkMoonDisplay::BestRateText(DarkMoonHelper::GetDefaultBestRate(darkMoon.IsThumb, StageNum)));
    if (TextBestScore) TextBestScore->SetText(DarkMoonDisplay::BestScoreText(DarkMoonHelper::GetDefaultBestScore(darkMoon.IsThumb, StageNum)));
    DarkMoonDisplay::SetDifficultyMark(ControlDifficultyMark.Get(), mapID);
    if (RectNotPossessed) RectNotPossessed->SetActive(!DarkMoonHelper::IsDefaultStageTrackUnlock(darkMoon, StageNum));
}

}  // namespace Tonvale::UI
