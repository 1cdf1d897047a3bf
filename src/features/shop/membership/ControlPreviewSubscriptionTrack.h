#pragma once

#include "engine/render/Color.h"
#include "engine/core/Ref.h"
#include "features/shop/preview/ControlPreviewTrackItem.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CImage;
class CRichText;

// A membership song of the track preview, labelled with the way it belongs to the membership: the
// cosmic tier's own pack, the cosmic rotation or the basic rotation (the basic pack has no label).
class ControlPreviewSubscriptionTrack : public ControlPreviewTrackItem {
public:
    void RefreshUI() override;

    engine::Ref<engine::GameObject> RectType;
    engine::Ref<CImage> ImageType;
    engine::Ref<CRichText> TextType;
    engine::Color colorVovireRotation{0.78f, 0.47f, 1.0f, 1.0f};
    engine::Color colorBasicRotation{0.0f, 91.0f, 1.0f, 1.0f};
};

}  // namespace Tonvale::UI
