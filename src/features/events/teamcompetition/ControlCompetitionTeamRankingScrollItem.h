#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "models/events/RankingTeamCompetitionEvent.h"
#include "ui/kit/lists/ControlPlayListScrollItemBase.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlUserProfile;

// A ranking row as the recycled list holds it.
class CompetitionTeamRankingRow : public ControlPlayListScrollItemInfoBase, public Models::RankingTeamCompetitionEvent {
public:
    explicit CompetitionTeamRankingRow(Models::RankingTeamCompetitionEvent row) : Models::RankingTeamCompetitionEvent(std::move(row)) {}
};

// One row of a team's ranking: the place's badge (and its number from the fourth place on), the points
// and the player's profile; a press opens that player's profile.
class ControlCompetitionTeamRankingScrollItem : public ControlPlayListScrollItemBase {
public:
    // Places below this have a badge of their own.
    static constexpr int32_t MaxRank = 3;

    void Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) override;
    void RefreshUI();
    void OnClickShowUserProfile();

    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    // First, second and third place, then the plain badge.
    std::array<engine::Ref<engine::RectTransform>, 4> RectRankList;
    engine::Ref<CRichText> TextRank;
    engine::Ref<CRichText> TextScore;
    engine::Ref<CButton> ButtonSelf;
    std::shared_ptr<Models::RankingTeamCompetitionEvent> Row;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
