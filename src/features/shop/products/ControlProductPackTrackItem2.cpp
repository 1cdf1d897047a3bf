/*
 * Fills one track row and runs its play toggle. Setup stores the track and its two collaborators,
 * writes the texts and starts the cover download. After that isPlaying is the state behind the
 * row: OnClickPlay and SetStatusDefault write it, the subscription made in Awake turns it into
 * sprites and starts the preview, and Update reads it to spin the cover. Pausing the player is
 * left to OnClickPlay, so a row that is merely reset changes its look and nothing else.
 */
#include "features/shop/products/ControlProductPackTrackItem2.h"

#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "features/shop/ITrackPlayList.h"
#include "features/shop/products/ITrackPreviewPlay.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace packrow {

std::optional<std::string> RowToken() {
    const auto user = Global::User();
    return user ? std::optional<std::string>(user->Token) : std::nullopt;
}

// The row's cover from the caching download; empty when it fails. A row set up again meanwhile keeps
// the newer track's picture.
engine::Task<void> RowLoadRowCover(engine::Ref<ControlProductPackTrackItem2> row, std::string fileName, int64_t trackID) {
    Api::ApiDownloadImageV2 download(std::move(fileName), RowToken());
    co_await download.Send();
    // The row may be gone or hold another track by the time the download returns: if it was
    // started for track 5 and the row now shows track 8, the result is dropped.
    if (!row || !row->RawImageCover || !row->TrackSelf || row->TrackSelf->TrackID != trackID) co_return;
    row->RawImageCover->texture = download.IsSucceed() ? download.Texture : nullptr;
}

}  // namespace packrow

using namespace packrow;

void ControlProductPackTrackItem2::Awake() {
    if (ButtonPlay) AddSubscription(ButtonPlay->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickPlay(); }));
    AddSubscription(isPlaying.Subscribe([this](const bool& playing) {
        if (ImagePlay) ImagePlay->SetSprite(playing ? SpritePause : SpritePlay);
        if (ImageBackground) ImageBackground->SetSprite(playing ? SpriteOn : SpriteOff);
        // A change to false ends here and leaves the player alone, because a reset from the list
        // comes through this path too.
        if (!playing || !iTrackPreviewPlay || !TrackSelf) return;
        VodiVoza::LoomTaskExtension::Run(iTrackPreviewPlay->PlayTrack(*TrackSelf), VodiVoza::LoomTaskLevel::LEVEL_0);
    }));
}

void ControlProductPackTrackItem2::Setup(const Models::Track& track, ITrackPreviewPlay* preview, ITrackPlayList* list,
                                         std::function<void(const Models::Track&)> onEnd, std::function<void(bool)>, bool useThumbnail,
                                         bool rotateCover) {
    TrackSelf = track;
    iTrackPreviewPlay = preview;
    iTrackPlayList = list;
    endCall = std::move(onEnd);
    rotate = rotateCover;
    if (TextTitle) TextTitle->SetText(track.Title);
    if (TextArtist) TextArtist->SetText(track.Artist.Name);
    if (RawImageCover) RawImageCover->texture = nullptr;
    VodiVoza::LoomTaskExtension::Run(RowLoadRowCover(engine::Ref<ControlProductPackTrackItem2>(*this),
                                                  useThumbnail ? track.ThumbnailFileName : track.CoverFileName, track.TrackID),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlProductPackTrackItem2::SetStatusDefault() { isPlaying.SetValue(false); }

void ControlProductPackTrackItem2::OnClickPlay() {
    // Read before the list reset, which can put this row back to false. On a playing row old is
    // true, so it ends at false and the preview is paused; a stopped row ends at true and the
    // subscription starts its track.
    const bool old = isPlaying.Value();
    if (iTrackPlayList) iTrackPlayList->SetTracksStatusDefault();
    isPlaying.SetValue(!old);
    if (!isPlaying.Value() && iTrackPreviewPlay) iTrackPreviewPlay->PauseTrack();
    if (endCall && TrackSelf) endCall(*TrackSelf);
}

void ControlProductPackTrackItem2::Update() {
    if (!rotate || !RawImageCover) return;
    engine::Transform& cover = RawImageCover->GetTransform();
    if (isPlaying.Value()) {
        engine::Vector3 angles = cover.LocalEulerAngles();
        // Scaled by the frame time: at -180 degrees a second a frame of 0.02 s adds -3.6 degrees,
        // one turn in 2 s at any frame rate.
        angles.z += ROTATION_SPEED_DEGREE * engine::Time::DeltaTime();
        cover.SetLocalEulerAngles(angles);
    } else if (cover.LocalEulerAngles().z != 0.0f) {
        cover.SetLocalEulerAngles(engine::Vector3{0, 0, 0});
    }
}

}  // namespace Tonvale::UI
