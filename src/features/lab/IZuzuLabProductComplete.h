#pragma once

#include <cstdint>

#include "engine/core/Task.h"

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

// What a lab mission card asks of its scene.
class IZuzuLabProductComplete {
public:
    virtual ~IZuzuLabProductComplete() = default;
    // After a buy or a report: rebuilds the lists and shows the rewards of the targeted product.
    virtual engine::Task<void> ProductCompleted(int64_t labProductID) = 0;
    virtual void ActiveLoading() = 0;
    virtual void InactiveLoading() = 0;
    // Opens the pre-play options for a mission's track.
    virtual void ActiveTempPlay(const Models::Track& track) = 0;
};

}  // namespace Tonvale::UI
