/*
 * Paints the difficulty selector from one row: the row's levels set the text, tint and locks of
 * the mode items, and the row's current mode places the selection marker. The class never picks a
 * mode itself; the owner changes the row's mode and passes the row in again. The marker, the
 * handle and the toast are left to static helpers of ControlPlayListDifficultyMode.
 */
#include "features/songs/adplay/ControlAdPlayListDifficultyMode.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/PlayListTrack.h"

namespace Tonvale::UI {

void ControlAdPlayListDifficultyMode::SetUIFromPlayList(std::shared_ptr<PlayListTrack> playListTrack) {
    currentPlayListTrack = std::move(playListTrack);
    if (!currentPlayListTrack) return;
    const PlayListTrack& row = *currentPlayListTrack;
    currentMode = row.CurrentMode;
    // Stops at the shorter of the layout's items and the row's slots, so neither is read past its
    // end.
    for (std::size_t i = 0; i < ControlPlayListDifficultyModeItemList.size() && i < PlayListTrack::SlotCount; ++i) {
        ControlPlayListDifficultyModeItem* item = ControlPlayListDifficultyModeItemList[i].Get();
        if (!item) continue;
        const int32_t level = row.Difficultys[i];
        // Level 7 shows the mode's title in white, level 0 shows the NONE text dimmed, and level
        // -1 is dimmed too and also gets the unpurchased lock below.
        const engine::Color color = level <= 0 ? colorUnselected : engine::Color::White();
        if (item->TextTitle) {
            item->TextTitle->SetText(level < 1 ? std::string(PlayListHelper::NONE) : std::string(difficultyTitle[i]));
            item->TextTitle->color = color;
        }
        if (item->Image) item->Image->color = color;
        // A mode without a released chart shows it is not available; a chart ad play does not allow, its level lock.
        const bool released = level >= 0;
        item->SetLockUnPurchased(!released);
        // Tied to released, so one item never shows both locks at once.
        item->SetLockLevel(released && row.Track && !AdPlayListHelper::IsCanPlay(*row.Track, static_cast<int32_t>(i)));
    }
    ControlPlayListDifficultyMode::DrawSelection({ControlPlayListDifficultyModeItemList, RectSelected.Get(), RectThumbList.Get(),
                                                  RectMultiList.Get(), ImageFingerModeHandle.Get(), ImageFingerThumb.Get(),
                                                  ImageFingerMulti.Get(), colorUnselected},
                                                 currentMode);
}

void ControlAdPlayListDifficultyMode::MoveFingerModeHandle(bool isThumb) {
    ControlPlayListDifficultyMode::MoveHandle(ImageFingerModeHandle.Get(), (isThumb ? ImageFingerThumb : ImageFingerMulti).Get());
}

void ControlAdPlayListDifficultyMode::ShowToastMessageFingerMode(bool isThumb) {
    ControlPlayListDifficultyMode::ShowToastMessageFingerMode(isThumb);
}

}  // namespace Tonvale::UI
