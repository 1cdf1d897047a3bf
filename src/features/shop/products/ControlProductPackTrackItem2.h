#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "models/catalogue/Track.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ITrackPlayList;
class ITrackPreviewPlay;

// A track of a pack's list: its cover, title and artist and a play toggle. A tap stops every row of
// the list and turns this one the other way; a playing row shows the pause mark and its lit background,
// spins its cover and has the preview player play its track.
class ControlProductPackTrackItem2 : public engine::Component {
public:
    static constexpr float ROTATION_SPEED_DEGREE = -180.0f;

    // `loadingCall` is kept for callers that pass one; nothing calls it.
    void Setup(const Models::Track& track, ITrackPreviewPlay* iTrackPreviewPlay, ITrackPlayList* iTrackPlayList,
               std::function<void(const Models::Track&)> endCall, std::function<void(bool)> loadingCall, bool useThumbnail, bool rotate);
    void SetStatusDefault();
    // What a tap on the play toggle does.
    void OnClickPlay();
    bool IsPlaying() const { return isPlaying.Value(); }

    engine::Ref<engine::RawImage> RawImageCover;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<engine::Image> ImagePlay;
    engine::Ref<engine::Image> ImageBackground;
    std::shared_ptr<engine::Sprite> SpritePlay;
    std::shared_ptr<engine::Sprite> SpritePause;
    std::shared_ptr<engine::Sprite> SpriteOn;
    std::shared_ptr<engine::Sprite> SpriteOff;
    std::optional<Models::Track> TrackSelf;
    ITrackPlayList* iTrackPlayList = nullptr;
    ITrackPreviewPlay* iTrackPreviewPlay = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::ReactiveProperty<bool> isPlaying{false};
    bool rotate = false;
    std::function<void(const Models::Track&)> endCall;
};

}  // namespace Tonvale::UI
