#pragma once

#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace Tonvale::UI {

// A grid whose `Column` x `Row` cells exactly fill its rectangle, sized again every frame.
class GridLayoutGroupExtension : public engine::GridLayoutGroup {
public:
    int32_t Column = 1;
    int32_t Row = 1;

protected:
    void Update() override;
};

}  // namespace Tonvale::UI
