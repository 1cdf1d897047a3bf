#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "ui/kit/lists/ControlPlayListScrollItemInfoBase.h"

namespace Tonvale::UI {

// The base of the item views of the record lists.
class ControlPlayListScrollItemBase : public engine::Component {
public:
    // The scroll index the view shows (unwrapped in a cycling list).
    int32_t Index = 0;

    // Binds the view to a row record and a scroll index.
    virtual void Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) = 0;
};

}  // namespace Tonvale::UI
