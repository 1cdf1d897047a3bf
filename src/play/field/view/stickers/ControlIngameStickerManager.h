#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/StickerInfo.h"

namespace Tonvale::UI {

class ControlGamePlayUI;
class ControlSticker;

// The stickers of the play screen: the player's layout and the ones the game places itself.
class ControlIngameStickerManager : public engine::Component {
public:
    void Init(ControlGamePlayUI& ui);
    // The player's current layout, for a signed-in player or in an exhibition build; a guest gets none.
    engine::Task<void> LoadUserStickers();
    // One sticker of a layout into its reserved slot, parked out of view.
    engine::Task<void> LoadSticker(Models::StickerInfo info);
    // A sticker the game places: in front of the field, placed by itself, appended to the list. A
    // missing template places nothing.
    engine::Task<void> LoadSticker(std::string key);

    // In layout order, then the game's own.
    std::vector<engine::Ref<ControlSticker>> ControlStickerList;
    engine::Ref<ControlGamePlayUI> controlGamePlayUI;

private:
    std::vector<Models::StickerInfo> layout;
};

}  // namespace Tonvale::UI
