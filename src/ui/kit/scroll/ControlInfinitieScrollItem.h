#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// On every recycled view of an infinite scroll view: the logical index the view shows now.
class ControlInfinitieScrollItem : public engine::Component {
public:
    int32_t index = 0;

    void Init(int32_t value) { index = value; }
};
