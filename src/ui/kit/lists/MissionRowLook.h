#pragma once

#include <string_view>

#include "engine/render/Vector.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {
class ControlMissionItem;
}

// The look every mission row shares, for the row builders of the features that list missions.
namespace Tonvale::UI::MissionRowLook {

inline constexpr engine::Vector2 kRowSize{900, 116};
inline constexpr engine::Vector2 kRowSlotSize{76, 76};
inline constexpr float kTicketX = 285.0f;
inline constexpr float kButtonX = 376.0f;
inline constexpr engine::Vector2 kButtonSize{128, 56};

// A reward slot of kRowSlotSize: its tile, picture, amount and completed mark.
void BuildRewardSlot(engine::GameObject& root);

// The parts of `row` on `root`: the background of the picture `background`, title, progress text and
// bar, the reward slots' parent and template, the receive and move buttons and the completed cover with
// its stamp. The row's own parts go on top.
void BuildRowBase(engine::GameObject& root, ControlMissionItem& row, std::string_view background);

}  // namespace Tonvale::UI::MissionRowLook
