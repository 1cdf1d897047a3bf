#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

// One cover of the linked-melody list: it grows towards the screen's centre (or a point beside it) and
// shows a selected frame while it is the list's target.
class ControlLinkedMelodyTrackItem : public engine::Component {
public:
    engine::Ref<engine::Image> ImageBorder;
    engine::Ref<engine::Image> ImageSelected;
    engine::Ref<engine::RawImage> RawImageAlbumCover;
    engine::Ref<engine::RectTransform> RectSelf;
    // The part that is scaled.
    engine::Ref<engine::RectTransform> RectChild;
    int64_t TrackID = 0;
    int32_t Index = 0;
    // Horizontal offset of the centre, in reference pixels of a 1280-wide screen.
    float targetPoint = 0.0f;

    // Keeps the values and loads the track's cover; a failed download keeps the cover's picture.
    engine::Task<void> SetupAsync(int64_t trackID, int32_t index, float point);
    // Only moves the centre.
    engine::Task<void> SetupAsync(float point);
    void SetUISelected(bool selected);

    // The scale of a card at screen x: 1 at the centre T, falling with the distance to 0.5 at T away.
    static float ScaleAt(float x, float screenWidth, float targetPoint);

protected:
    void Update() override;
};

}  // namespace Tonvale::UI
