#pragma once

#include <cstdint>

namespace Tonvale::UI {

// Told the page an auto-moving strip shows.
class IScrollTic {
public:
    virtual ~IScrollTic() = default;
    virtual void ScrollTic(int32_t index) = 0;
};

}  // namespace Tonvale::UI
