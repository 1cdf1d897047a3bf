#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace Tonvale::Models {
class UpdatedItem;
}

namespace Tonvale::UI {

class CImage;
class CRichText;

// One cost of a reverse step: the item's icon and "held/needed", the holding capped at the cost, in the
// not-enough colour while it falls short.
class ControlReverseCostItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<CImage> ImageIcon;
    engine::Ref<CRichText> TextAmount;
    engine::Color colorNotEnough{1.0f, 0.0f, 0.3f, 1.0f};

    void Setup(const Models::UpdatedItem& cost);
};

}  // namespace Tonvale::UI
