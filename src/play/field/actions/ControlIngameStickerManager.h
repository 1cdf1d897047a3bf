#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

class ControlGamePlayUI;
class IIngameActionNoteHit;

// Stand-in until the play stickers land: it keeps the keys of the stickers it was asked to load and
// loads none, so its list of sticker listeners stays empty.
class ControlIngameStickerManager {
public:
    // The user's own play stickers.
    engine::Task<void> LoadUserStickers() {
        userStickersLoaded = true;
        co_return;
    }
    engine::Task<void> LoadSticker(std::string key) {
        LoadedStickerKeys.push_back(std::move(key));
        co_return;
    }

    // The loaded stickers, each an in-play listener.
    std::vector<IIngameActionNoteHit*> ControlStickerList;
    engine::Ref<ControlGamePlayUI> controlGamePlayUI;
    std::vector<std::string> LoadedStickerKeys;
    bool userStickersLoaded = false;
};

}  // namespace Tonvale::UI
