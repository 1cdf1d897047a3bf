#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class CRichText;
class ControlItem;

// The player's points on the event's main view, with the next point reward of the team and the
// points still missing for it; "-" once every reward is reached or when the team has none.
class ControlTeamCompetitionUserProgress : public engine::Component {
public:
    // Redraws from the user; nothing changes for a player without a team.
    void Setup();

    engine::Ref<CRichText> TextCurrentPoint;
    engine::Ref<ControlItem> NextRewardItem;
    engine::Ref<CRichText> TextRemainPoint;
};

}  // namespace Tonvale::UI
