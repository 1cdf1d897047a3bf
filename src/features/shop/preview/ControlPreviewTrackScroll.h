#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/shop/PreviewTrackType.h"
#include "models/catalogue/Track.h"

namespace engine {
class ScrollRect;
}

namespace Tonvale::UI {

class ControlPreviewTrackItem;

// A scrolling list of track rows, set up a few at a time, with one selected row.
class ControlPreviewTrackScroll : public engine::Component {
public:
    // Rows whose covers load together.
    static constexpr int MaxLoadCount = 5;

    engine::Ref<engine::ScrollRect> ScrollTrack;
    engine::Ref<ControlPreviewTrackItem> TrackItemTemplate;
    // The membership row (a subclass of the plain one).
    engine::Ref<ControlPreviewTrackItem> SubscriptionTrackItemTemplate;
    std::vector<engine::Ref<ControlPreviewTrackItem>> ControlPreviewTrackItemList;

    // One row per track, in order; ends when every row is set up. Meant to run once.
    engine::Task<void> Setup(std::vector<Models::Track> trackList, PreviewTrackType previewTrackType,
                             std::function<void(ControlPreviewTrackItem&)> actionSelectItem);
    // Selects the rows of that track and no other.
    void SelectTrackItem(const Models::Track& track);
};

}  // namespace Tonvale::UI
