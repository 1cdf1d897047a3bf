#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Track.h"

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace Tonvale {
class SlidingRichText;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class Rotate;

// The parts a shop track row shows: its texts, its spinning thumbnail and its selected look.
class ShopTrackRowView {
public:
    virtual ~ShopTrackRowView() = default;

    engine::Ref<engine::RectTransform> RectMainRoot;
    engine::Ref<CButton> ButtonSelect;
    engine::Ref<engine::RawImage> RawImageThumbnailCover;
    engine::Ref<UI::Rotate> RotateCover;
    engine::Ref<engine::RectTransform> RectUnselect;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<engine::RectTransform> RectSelect;
    engine::Ref<Tonvale::SlidingRichText> SlidingTextTitle;
    engine::Ref<Tonvale::SlidingRichText> SlidingTextArtist;
    std::optional<Models::Track> CurrentTrack;

    // Selected: the selected mark shows and the thumbnail spins; unselected it stands at rest.
    void SetUISelect(bool isSelect);

protected:
    // The title and artist texts and their sliding copies.
    void SetTrackTexts(const Models::Track& track);
    // Makes the thumbnail transparent and downloads it; a picture that arrives after the row was bound
    // to another track is dropped. `alive` is the component the row lives on.
    engine::Task<void> LoadThumbnailAsync(Models::Track track, engine::Ref<engine::Component> alive);
};

}  // namespace Tonvale::UI
