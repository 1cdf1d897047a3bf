/*
 * Draws one chart of an album and loads its cover and preview sound. SetupAsync activates the
 * object, stores copies of the album and chart, draws the number, badge and lock state, and only
 * then waits for the cover, so the rest is visible earlier. Cover and sound both ask IsCoverHidden
 * first, so a chart the album hides gives away neither. The preview button only calls
 * actionPreview; playing the sound and switching the button's sprite are left to whoever calls
 * LoadAudio and SetUIAudioState.
 */
#include "features/album/list/ControlReziAlbumMapItem.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace Tonvale::UI {

using Helper::ReziAlbumHelper;

namespace {

bool AlbumMapListed(const std::vector<int32_t>& ids, int64_t mapID) {
    return std::find(ids.begin(), ids.end(), mapID) != ids.end();
}

// Null without a user or a matching track; SetUI then treats the chart as not owned, and LoadCover
// leaves the picture unchanged.
const Models::Track* AlbumMapTrack(const Models::Map& map) {
    const auto user = Global::User();
    if (!user) return nullptr;
    return FirstOf(user->Tracks, [&map](const Models::Track& track) { return track.TrackID == map.TrackID(); });
}

}  // namespace

void ControlReziAlbumMapItem::Awake() {
    if (!ButtonPlayPreview) return;
    AddSubscription(ButtonPlayPreview->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        if (actionPreview) actionPreview(*this);
    }));
}

engine::Task<void> ControlReziAlbumMapItem::SetupAsync(Models::Album shown, int32_t index) {
    engine::Ref<ControlReziAlbumMapItem> self = this;
    GetGameObject().SetActive(true);
    album = std::move(shown);
    mapIndex = index;
    // Cleared first so that a failed lookup does not leave the previous chart in place. With two
    // ids and index 2, the range test fails, SetUI writes the number 3 and stops there.
    map.reset();
    const auto user = Global::User();
    if (user && index >= 0 && static_cast<std::size_t>(index) < album->MapIDList.size()) {
        const int64_t mapID = album->MapIDList[static_cast<std::size_t>(index)];
        if (const Models::Map* found = FirstOf(user->Maps, [mapID](const Models::Map& m) { return m.MapID() == mapID; })) map = *found;
    }
    SetUI();
    co_await LoadCover();
    (void)self;
}

void ControlReziAlbumMapItem::SetUI() {
    if (TextIndex) TextIndex->SetText(std::to_string(mapIndex + 1));
    if (!map) return;
    DifficultyMarkHelper::SetMark(ControlDifficultyMark.Get(), *map, false, RestrictionMode::NONE);
    const auto user = Global::User();
    const Models::Track* track = AlbumMapTrack(*map);
    const bool owned = user && track && user->GetPackUnlock(track->PackID);
    if (RectlockMap) RectlockMap->SetActive(!owned);
    isExtra = ReziAlbumHelper::IsExtra(map->Mode());
    const int64_t id = map->MapID();
    // An extra chart hides its difficulty whatever the album's list says, and its cover keeps full
    // colour even while the lock mark is shown. Other charts follow the album's lists and are
    // dimmed when not owned.
    if (isExtra) {
        DifficultyMarkHelper::SetHiddenDifficulty(ControlDifficultyMark.Get(), true);
        DifficultyMarkHelper::SetHiddenMode(ControlDifficultyMark.Get(), AlbumMapListed(album->HiddenModeMapIDs, id));
        SetCoverColorByLock(true);
    } else {
        DifficultyMarkHelper::SetHiddenDifficulty(ControlDifficultyMark.Get(), AlbumMapListed(album->HiddenDifficultyMapIDs, id));
        DifficultyMarkHelper::SetHiddenMode(ControlDifficultyMark.Get(), AlbumMapListed(album->HiddenModeMapIDs, id));
        SetCoverColorByLock(owned);
    }
    // A row set up again may still carry the stop sprite of its earlier chart, so the button goes
    // back to play.
    SetUIAudioState(false);
}

bool ControlReziAlbumMapItem::IsCoverHidden() const { return album && map && AlbumMapListed(album->HiddenCoverMapIDs, map->MapID()); }

engine::Task<void> ControlReziAlbumMapItem::LoadCover() {
    engine::Ref<ControlReziAlbumMapItem> self = this;
    // The hidden picture needs no loading, so the indicator is switched off in case an earlier
    // load left it on. Without a hidden sprite the texture is cleared, so the previous cover does
    // not stay.
    if (IsCoverHidden()) {
        if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
        if (ImageAlbumCover) ImageAlbumCover->texture = SpriteHidden ? SpriteHidden->GetTexture() : nullptr;
        co_return;
    }
    const Models::Track* track = map ? AlbumMapTrack(*map) : nullptr;
    if (!track) co_return;
    // The file name and chart id are copied before the wait because the member may change during
    // it. If chart 12 is loading when the row is given chart 15, the ids differ afterwards and the
    // cover of 12 is not applied.
    const std::string cover = track->CoverFileName;
    const int64_t shownMap = map->MapID();
    if (ControlLoading) ControlLoading->SetLoading(true, LoadingType::BASIC);
    co_await PlayPoolingHelper::LoadCover(cover);
    if (!self) co_return;
    if (ControlLoading) ControlLoading->SetLoading(false, LoadingType::BASIC);
    // The row may have been set up for another chart meanwhile.
    if (!map || map->MapID() != shownMap || !ImageAlbumCover) co_return;
    ImageAlbumCover->texture = PlayPoolingHelper::GetCoverTexture2D(cover);
}

void ControlReziAlbumMapItem::HideItem() { GetGameObject().SetActive(false); }

// The default lock colour is 0.5 in red, green and blue with full alpha, so a locked cover darkens
// without becoming transparent.
void ControlReziAlbumMapItem::SetCoverColorByLock(bool unlocked) {
    if (ImageAlbumCover) ImageAlbumCover->color = unlocked ? engine::Color::White() : colorLock;
}

void ControlReziAlbumMapItem::SetUIAudioState(bool playing) {
    if (ImagePlay) ImagePlay->SetSprite(playing ? SpriteStop : SpritePlay);
}

engine::Task<void> ControlReziAlbumMapItem::LoadAudio() {
    if (IsCoverHidden()) {
        VodiVoza::UI::SceneManager::PlayPreview(engine::Content::LoadResource<engine::AudioClip>("sfx/sfx_lanaalbum_noise"));
        co_return;
    }
    const Models::Track* track = map ? AlbumMapTrack(*map) : nullptr;
    if (!track) co_return;
    co_await PlayPoolingHelper::LoadAudioPreview(*track);
}

}  // namespace Tonvale::UI
