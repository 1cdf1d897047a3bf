/*
 * Writes a track's levels into its labels, where a label's index in the list is the mode number
 * passed to the helper, so the list order decides which level each one shows.
 */
#include "features/shop/preview/ControlPreviewTrackLevel.h"

#include <string>

#include "features/shop/music/ShopMusicHelper.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlPreviewTrackLevel::Init() {
    for (const engine::Ref<CRichText>& text : TextLevelList)
        if (text) text->SetText(std::string());
}

void ControlPreviewTrackLevel::SetUILevel(const Models::Track& track) {
    Init();
    for (std::size_t i = 0; i < TextLevelList.size(); ++i)
        if (TextLevelList[i]) TextLevelList[i]->SetText(Shop::ShopMusicHelper::TrackLevelText(track, static_cast<int32_t>(i)));
}

}  // namespace Tonvale::UI
