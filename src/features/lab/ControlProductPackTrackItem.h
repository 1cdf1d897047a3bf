#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

class CRichText;
class ITrackPlayList;

// Stand-in until the lab cards land: one track of a product's pack in the lab's track preview, with its
// title and artist. It lacks the cover, the audio preview and the spinning cover.
class ControlProductPackTrackItem : public engine::Component {
public:
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;

    std::shared_ptr<const Models::Track> track;
    ITrackPlayList* iTrackPlayList = nullptr;
    bool rotate = false;

    void Setup(const Models::Track& value, ITrackPlayList* owner, bool useThumbnail, bool rotateCover);
    // Preview off.
    void SetStatusDefault() {}
};

}  // namespace Tonvale::UI
