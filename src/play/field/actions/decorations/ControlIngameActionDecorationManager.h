#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Map.h"
#include "models/play/IngameActionByPlayType.h"
#include "models/play/PlayType.h"

namespace Tonvale::UI {

class ControlGamePlayUI;
class ControlIngameActionDecorationBase;

// The stage decorations of the current play: the server's records for the chart, the play type and the
// album, loaded in the account's order onto the play screen's viewports.
class ControlIngameActionDecorationManager : public engine::Component {
public:
    static constexpr std::string_view DecorationPathFormat = "ingameactiondecoration_{0}";
    static constexpr std::string_view MissingDecorationLog = "해당 데코레이션이 없습니다 {0}";

    void Init(int32_t albumID, int32_t playType, ControlGamePlayUI& ui);
    // Replaces the loaded decorations by the chart's; nothing for a guest or with stage actions off.
    engine::Task<void> RefreshDecorationAsync(Models::Map map);
    // An album play of an album that the record lists.
    bool IsCanLoadFromDecorationTarget(const Models::IngameActionByPlayType& record) const;
    engine::Task<void> LoadIngameActionDecoration(Models::IngameActionByPlayType record);

    // In load order; the play scene registers them after the stickers.
    std::vector<engine::Ref<ControlIngameActionDecorationBase>> ControlIngameActionDecorationList;
    int32_t currentAlbumID = 0;
    Models::PlayType currentPlayType = Models::PlayType::FREE_PLAY;
    engine::Ref<ControlGamePlayUI> controlGamePlayUI;
};

}  // namespace Tonvale::UI
