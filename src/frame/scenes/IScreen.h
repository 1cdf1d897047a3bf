#pragma once

#include "frame/popups/IndicatorFlags.h"

namespace VodiVoza::UI {

// Anything full-screen that chooses the top bar's parts: scenes and popups.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual UI::IndicatorFlags IndicatorFlags() const = 0;
};

}  // namespace VodiVoza::UI
