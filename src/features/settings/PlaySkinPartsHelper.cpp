#include "features/settings/PlaySkinPartsHelper.h"

#include <cstdint>

#include "engine/core/Logger.h"

namespace Tonvale {

std::string PlaySkinPartsHelper::GetSkinDefaultKey(Models::ItemCategoryType category) {
    using Models::ItemCategoryType;
    switch (category) {
        case ItemCategoryType::PLAY_NOTE: return "playnote.default";
        case ItemCategoryType::PLAY_BACKGROUND: return "playbackground.default";
        case ItemCategoryType::PLAY_SCOUTER: return "playscouter.default";
        case ItemCategoryType::PLAY_COMBOJUDGE: return "playcombojudge.default";
        case ItemCategoryType::PLAY_GEAR: return "playgear.default";
        case ItemCategoryType::PLAY_PULSEEFFECT: return "playpulseeffect.default";
        case ItemCategoryType::PLAY_OFFSETSIGN: return "playoffsetsign.default";
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER: return "playspeedchangemarker.default";
        case ItemCategoryType::PLAY_HITEFFECT: return "playhiteffect.default";
        default:
            engine::Logger::Error("no default play-skin key for category " +
                                  std::to_string(static_cast<int32_t>(category)));
            return "";
    }
}

}  // namespace Tonvale
