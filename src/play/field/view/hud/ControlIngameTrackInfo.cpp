/*
 * Writes a track's title and artist into whichever of the two texts is set; ControlDifficultyMark
 * is left untouched here.
 */
#include "play/field/view/hud/ControlIngameTrackInfo.h"

#include "engine/ui/Text.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"

namespace Tonvale::UI {

void ControlIngameTrackInfo::SetUI(const Models::Track& track) {
    if (TextTitle) Util::ClampString(track.Title, *TextTitle);
    if (TextArtist) TextArtist->SetText(track.Artist.Name);
}

}  // namespace Tonvale::UI
