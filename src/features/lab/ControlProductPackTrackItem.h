#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "features/lab/LabCardParts.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ITrackPlayList;

// One track of a product's pack in the lab's track preview: cover, title and artist, and an audio
// preview during which the cover spins.
class ControlProductPackTrackItem : public engine::Component {
public:
    // Degrees per second of the spinning cover.
    static constexpr float ROTATION_SPEED_DEGREE = -180.0f;

    engine::Ref<engine::RawImage> RawImageCover;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<engine::Image> ImagePlay;
    std::shared_ptr<engine::Sprite> SpritePlay;
    std::shared_ptr<engine::Sprite> SpritePause;

    std::shared_ptr<const Models::Track> track;
    ITrackPlayList* iTrackPlayList = nullptr;
    bool rotate = false;
    LabCards::PreviewSwitch preview;

    void Setup(const Models::Track& value, ITrackPlayList* owner, bool useThumbnail, bool rotateCover);
    // Preview off.
    void SetStatusDefault();

protected:
    void Awake() override;
    void OnDisable() override;
    // Spins the cover while the preview plays.
    void Update() override;

private:
    engine::Subscription clickPlay;
};

}  // namespace Tonvale::UI
