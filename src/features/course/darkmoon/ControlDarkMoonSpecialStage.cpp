/*
 * Draws the special stage card, which has a moon face while locked and an album face once
 * unlocked. SetupAsync stores the model and its chart id, RefreshUI picks the face and fills in
 * the records, and the cover is loaded last.
 */
#include "features/course/darkmoon/ControlDarkMoonSpecialStage.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "features/course/DarkMoonHelper.h"
#include "features/course/darkmoon/DarkMoonDisplay.h"
#include "models/course/DarkMoon.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Helper::DarkMoonHelper;

engine::Task<void> ControlDarkMoonSpecialStage::SetupAsync(std::shared_ptr<const Models::DarkMoon> darkMoon) {
    currentDarkMoon = std::move(darkMoon);
    mapID = currentDarkMoon ? currentDarkMoon->SpecialMapID : 0;
    RefreshUI();
    engine::Task<void> cover = DarkMoonDisplay::SetCoverAsync(ImageCover, mapID);
    co_await cover;
}

void ControlDarkMoonSpecialStage::RefreshUI() {
    // Without a dark moon the card keeps its last look, although SetupAsync still asks for the
    // cover of id 0.
    if (!currentDarkMoon) return;
    const Models::DarkMoon& darkMoon = *currentDarkMoon;
    const int32_t count = DarkMoonHelper::GetDefaultStageSpecialUnlockCount(darkMoon);
    const bool unlocked = DarkMoonHelper::IsSpecialStageUnlcok(darkMoon);
    if (RectMoon) RectMoon->SetActive(!unlocked);
    if (RectAlbum) RectAlbum->SetActive(unlocked);
    // The count picks the picture directly, so two qualifying stages show SpriteStepList[2]. A
    // count outside the list leaves the picture unchanged.
    if (!unlocked && ImageMoon && count >= 0 && static_cast<std::size_t>(count) < SpriteStepList.size())
        ImageMoon->SetSprite(SpriteStepList[static_cast<std::size_t>(count)]);
    if (TextBestRate) TextBestRate->SetText(DarkMoonDisplay::BestRateText(DarkMoonHelper::GetSpecialBestRate(darkMoon.IsThumb)));
    if (TextBestScore) TextBestScore->SetText(DarkMoonDisplay::BestScoreText(DarkMoonHelper::GetSpecialBestScore(darkMoon.IsThumb)));
    // Cleared so far over required: 3 clears of 10 read \"3/10\".
    if (TextClearCount)
        TextClearCount->SetText(engine::Format("{0}/{1}", DarkMoonHelper::GetUserSpecialClearCount(darkMoon.IsThumb),
                                               DarkMoonHelper::GetSpecialRequiredClearCount(darkMoon)));
    DarkMoonDisplay::SetDifficultyMark(ControlDifficultyMark.Get(), mapID);
}

// Changes only the two faces and no stored state, so the next RefreshUI puts back the real one.
void ControlDarkMoonSpecialStage::CheatShowAlbum() {
    if (RectMoon) RectMoon->SetActive(false);
    if (RectAlbum) RectAlbum->SetActive(true);
}

}  // namespace Tonvale::UI
