#include "features/lab/ControlProductPackTrackItem.h"

#include "models/catalogue/Track.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlProductPackTrackItem::Setup(const Models::Track& value, ITrackPlayList* owner, bool, bool rotateCover) {
    track = std::make_shared<const Models::Track>(value);
    iTrackPlayList = owner;
    rotate = rotateCover;
    if (TextTitle) TextTitle->SetText(track->Title);
    if (TextArtist) TextArtist->SetText(track->Artist.Name);
}

}  // namespace Tonvale::UI
