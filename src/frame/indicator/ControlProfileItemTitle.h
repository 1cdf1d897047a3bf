#pragma once

#include "engine/core/Ref.h"
#include "frame/indicator/ControlProfileItemBase.h"

namespace Tonvale::UI {

class CRichText;

// A title template: its picture and, unless the item hides it, the item's name.
class ControlProfileItemTitle : public ControlProfileItemBase {
public:
    engine::Ref<CRichText> TextTitle;

    // Empty for no user, a guest, or an item whose name stays out of the title.
    void InitItem(const Models::Item& item) override;
};

}  // namespace Tonvale::UI
