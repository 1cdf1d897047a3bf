#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/lists/ControlGridItemBase.h"

namespace Tonvale::UI {

class CRichText;

// A title cell of a grid.
class ControlGridPackTitleItem : public ControlGridItemBase {
public:
    engine::Ref<CRichText> TextSelf;
};

}  // namespace Tonvale::UI
