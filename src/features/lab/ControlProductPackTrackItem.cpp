/*
 * Shows a track with a play button and turns its cover while the preview plays. The preview switch
 * is bound once in Awake and holds the playing state, which the frame update reads; Setup can then
 * be repeated to put another track on the same item.
 */
#include "features/lab/ControlProductPackTrackItem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "models/catalogue/Track.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlProductPackTrackItem::Awake() {
    // The file name is looked up through the lambda when it is asked for, so binding works before
    // Setup and follows later track changes.
    preview.Bind(*this, ImagePlay, SpritePlay, SpritePause, [this] { return track ? track->AudioPreviewFileName : std::string(); });
}

void ControlProductPackTrackItem::OnDisable() { preview.Stop(); }

void ControlProductPackTrackItem::SetStatusDefault() { preview.isPlaying.SetValue(false); }

void ControlProductPackTrackItem::Setup(const Models::Track& value, ITrackPlayList* owner, bool useThumbnail, bool rotateCover) {
    track = std::make_shared<const Models::Track>(value);
    iTrackPlayList = owner;
    rotate = rotateCover;
    if (TextTitle) TextTitle->SetText(track->Title);
    if (TextArtist) TextArtist->SetText(track->Artist.Name);
    if (RawImageCover)
        StartTask(LabCards::LoadCover(engine::Ref<engine::Component>(*this), RawImageCover,
                                      useThumbnail ? track->ThumbnailFileName : track->CoverFileName, true));
    clickPlay.Dispose();
    if (ButtonPlay)
        clickPlay = ButtonPlay->OnClickAsObservable().Subscribe([this](const engine::Unit&) { preview.Toggle(iTrackPlayList); });
}

void ControlProductPackTrackItem::Update() {
    if (!rotate || !RawImageCover) return;
    engine::Transform& cover = RawImageCover->GetTransform();
    if (preview.isPlaying.Value()) {
        engine::Vector3 angles = cover.LocalEulerAngles();
        // At 60 frames per second this adds -3 degrees a frame, one full turn in two seconds.
        angles.z += ROTATION_SPEED_DEGREE * engine::Time::DeltaTime();
        cover.SetLocalEulerAngles(angles);
    } else {
        // A stopped cover returns upright at once.
        cover.SetLocalEulerAngles(engine::Vector3{0, 0, 0});
    }
}

}  // namespace Tonvale::UI
