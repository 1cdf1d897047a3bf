#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/kit/widgets/LoadingType.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

// The counted loading indicator: every show must be matched by one hide, and the overlay stays up
// until the last request has ended. The indicator is the one of the most recent show.
class ControlLoading : public engine::Component {
public:
    // One indicator per LoadingType value.
    std::vector<engine::Ref<engine::RectTransform>> RectLoading;
    engine::Ref<engine::RectTransform> RotationObject;  // turned by the template, not by code
    // Open requests; never negative.
    int32_t LoadingCount = 0;

    // With `force`, OnOff sets the count to 1 or 0 instead of stepping it.
    void SetLoading(bool OnOff, LoadingType Type, bool force = false);
};

}  // namespace Tonvale::UI
