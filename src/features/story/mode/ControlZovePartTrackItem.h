#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/story/ZovePart.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
class UiEffect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;

// One card of the part carousel: the part's cover, locked and dimmed until the part is complete; its
// content grows towards the carousel's full-size point and shows a highlight while it is the focus.
class ControlZovePartTrackItem : public engine::Component {
public:
    // Keeps the part, loads its track's cover and calls `onFinished`, also when the cover fails.
    engine::Task<void> SetupAsync(Models::ZovePart zovePart, int32_t index, float targetPoint, std::function<void()> onFinished);
    // Highlight on and border off for the focused card; the reverse for the others.
    void SetUISelected(bool selected);

    // The scale of content at screen x, with c = screen width / 2 + targetPoint × screen width / canvas width:
    // 1 − |c − x| / c, within 0.5 and 1.
    static float ScaleAt(float x, float screenWidth, float canvasWidth, float targetPoint);

    Models::ZovePart ZovePart;
    int64_t TrackID = 0;
    int32_t Index = 0;
    // The local x of the scene's full-size point, in canvas units.
    float targetPoint = 0.0f;

    engine::Ref<CButton> Button;
    engine::Ref<engine::Image> ImageBorder, ImageSelected, ImageLocked;
    engine::Ref<engine::RawImage> RawImageAlbumCover;
    // Dims the cover until the part is complete.
    engine::Ref<engine::UiEffect> CoverEffect;
    // The scaled content.
    engine::Ref<engine::RectTransform> RectChild;

protected:
    void LateUpdate() override;
};

}  // namespace Tonvale::UI
