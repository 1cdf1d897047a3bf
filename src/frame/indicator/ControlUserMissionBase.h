#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Tonvale::UI {

// The groups of missions the mission panel can show.
enum class IndicatorUserMissionType : int32_t { Periodic = 0, ViziGuide = 1 };

// One mission entry of the mission panel.
class ControlUserMissionBase : public engine::Component {
public:
    // The group the entry belongs to.
    virtual UI::IndicatorUserMissionType IndicatorUserMissionType() const = 0;
    // Redraws the entry from the user's missions.
    virtual void RefreshMission() = 0;
    virtual void SetActiveMission(bool value) = 0;
};

}  // namespace Tonvale::UI
