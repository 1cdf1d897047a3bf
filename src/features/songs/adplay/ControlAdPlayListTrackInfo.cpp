/*
 * Replaces the base panel's lock drawing with one test of the ad-play rules, made for the panel's
 * current mode.
 */
#include "features/songs/adplay/ControlAdPlayListTrackInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/PlayListTrack.h"

namespace Tonvale::UI {

void ControlAdPlayListTrackInfo::SetUILock() {
    // Without a row or track the cover and lock mark keep their last state.
    if (!currentPlayListTrack || !currentPlayListTrack->Track) return;
    const bool canPlay = AdPlayListHelper::IsCanPlay(*currentPlayListTrack->Track, currentMode);
    if (RawImageCover) RawImageCover->color = canPlay ? engine::Color::White() : colorLock;
    if (RectLockMain) RectLockMain->SetActive(!canPlay);
}

}  // namespace Tonvale::UI
