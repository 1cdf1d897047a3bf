#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::Models {
class RewardItem;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlItem;

// A legacy text pair that names a slot's item: its kind word as title and its name.
class ControlItemTooltip : public engine::Component {
public:
    engine::Ref<CRichText> TextTooltipTitle;
    engine::Ref<CRichText> TextTooltipName;
    engine::Ref<CRichText> TextTooltipCategory;
    engine::Ref<CRichText> TextTooltipDescription;
    engine::Ref<CButton> ButtonShowDetail;

    void SetTooltip(const ControlItem& item);
    void SetTooltip(const Models::RewardItem& rewardItem);
};

}  // namespace Tonvale::UI
