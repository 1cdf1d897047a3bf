#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/assets/InstantiateAsset.h"

namespace Tonvale::UI {
class ControlSticker;
}

namespace VodiVoza {

// Stickers: the template of sticker "k" is "sticker_k"; Key keeps the bare sticker key.
class InstantiateSticker : public InstantiateAsset {
public:
    static constexpr std::string_view PathFormat = "sticker_{0}";

    explicit InstantiateSticker(std::string key);
    engine::Ref<Tonvale::UI::ControlSticker> ResultSticker;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace VodiVoza
