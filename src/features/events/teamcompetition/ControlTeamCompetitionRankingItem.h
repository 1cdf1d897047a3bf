#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/events/RankingTeamCompetitionEvent.h"

namespace engine {
class Image;
class Sprite;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class ControlUserProfile;

// One of the top three rows of the event's main view: the place's picture (or its number when no
// picture is given for it), the points and the player's profile.
class ControlTeamCompetitionRankingItem : public engine::Component {
public:
    void Setup(Models::RankingTeamCompetitionEvent row, int32_t index);
    engine::Task<void> RefreshAsync();

    engine::Ref<UI::ControlUserProfile> ControlUserProfile;
    engine::Ref<engine::Image> ImageRank;
    engine::Ref<CRichText> TextRank;
    engine::Ref<CRichText> TextPoint;
    // Element i for place i + 1.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRankList;
    std::optional<Models::RankingTeamCompetitionEvent> Row;
    int32_t Index = 0;
};

}  // namespace Tonvale::UI
