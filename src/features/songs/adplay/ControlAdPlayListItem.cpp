/*
 * Draws one track row and reports taps on it. Setup stores the row, its position and the lunatic
 * flag, and RefreshUI paints from those stored values, so it can be called again by itself once
 * the row's data has changed.
 */
#include "features/songs/adplay/ControlAdPlayListItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/PlayListTrack.h"
#include "models/catalogue/Track.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlAdPlayListItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
            // Looked up at the tap, so SetActionClick may set or replace the action after Awake.
            if (actionOnClickSelf) actionOnClickSelf(*this);
        }));
}

void ControlAdPlayListItem::Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>&, int32_t) {}

void ControlAdPlayListItem::Setup(std::shared_ptr<Tonvale::PlayListTrack> itemInfoBase, int32_t index, bool lunatic) {
    PlayListTrack = std::move(itemInfoBase);
    Index = index;
    isLunatic = lunatic;
    RefreshUI();
}

void ControlAdPlayListItem::RefreshUI() {
    // Without a row or track the previous drawing stays as it was.
    if (!PlayListTrack || !PlayListTrack->Track) return;
    const Tonvale::PlayListTrack& row = *PlayListTrack;
    const Models::Track& track = *row.Track;
    const int32_t mode = row.CurrentMode;
    ControlPlayListItem::DrawTrackTexts(row, mode, TextTitle.Get(), TextArtist.Get(), TextLevel.Get());
    ControlPlayListItem::DrawLamp(row, mode, isLunatic, RectLamp.Get(), ImageLamp.Get(), SpriteLampList);
    // The lock follows the row's current mode, so the same track can be locked in one mode and
    // open in another.
    if (RectLock) RectLock->SetActive(!AdPlayListHelper::IsCanPlay(track, mode));
    if (RectFinal) RectFinal->SetActive(row.IsAdFianlWeek);
    if (RectOriginal) RectOriginal->SetActive(track.HasColumn("original"));
    if (RectAd) RectAd->SetActive(AdPlayListHelper::IsAdMap(track, mode));
}

}  // namespace Tonvale::UI
