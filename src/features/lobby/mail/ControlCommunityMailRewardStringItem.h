#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CRichText;

// One reward text of a mail card, with its separator lines.
class ControlCommunityMailRewardStringItem : public engine::Component {
public:
    void Setup(const std::string& text, bool lineLeft, bool lineRight);

    // Hidden; sizes the entry with a "0" on each side of the text.
    engine::Ref<CRichText> TextSize;
    engine::Ref<CRichText> TextReward;
    engine::Ref<engine::RectTransform> RectLineLeft;
    engine::Ref<engine::RectTransform> RectLineRight;
};

}  // namespace Tonvale::UI
