#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "models/items/RewardItem.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlItem;
class ControlReziAlbumLamp;

// The album's three lamps as they were before the run, then the lamps the run lit, and the reward of
// each lamp newly reached popping in.
class ControlReziAlbumResultLamp : public engine::Component {
public:
    static constexpr float WaitDuration = 0.3f;
    static constexpr float RewardDuration = 0.3f;

    // Set in the template: the lamp view, and one reward slot with its frame per lamp.
    engine::Ref<UI::ControlReziAlbumLamp> ControlReziAlbumLamp;
    std::vector<engine::Ref<ControlItem>> ControlItemList;
    std::vector<engine::Ref<engine::GameObject>> RectItem;

    std::optional<Models::UserAlbum> oldUserAlbum;
    std::optional<Models::Album> album;
    int32_t RewardCount = 0;

    engine::Task<void> SetupLampAsync(Models::Album shown, std::optional<Models::UserAlbum> before, std::vector<Models::RewardItem> rewardList);
    engine::Task<void> ShowLamp();
};

}  // namespace Tonvale::UI
