#include "features/songs/PlayListHelper.h"

#include <optional>

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/catalogue/DifficultyMode.h"
#include "models/catalogue/Map.h"
#include "net/MetaData.h"

namespace Tonvale {

bool PlayListHelper::IsThumbByMode(int32_t mode) {
    using Models::DifficultyMode;
    switch (static_cast<DifficultyMode>(mode)) {
        case DifficultyMode::NORMAL:
        case DifficultyMode::HARD:
        case DifficultyMode::HARDPLUS:
        case DifficultyMode::ABYSS: return true;
        default: return false;
    }
}

std::string PlayListHelper::GetTrackLevelString(const Models::Map* map) {
    if (!map || !map->IsRelease()) return "-";
    const int32_t difficulty = map->Difficulty();
    const auto metaData = Global::MetaData();
    const bool thumb = IsThumbByMode(map->Mode());
    std::optional<int32_t> maxLevel;
    if (metaData && metaData->TrackMaxLevel)
        maxLevel = thumb ? metaData->TrackMaxLevel->ThumbMaxLevel() : metaData->TrackMaxLevel->MultiFingerMaxLevel();
    if (thumb) return maxLevel && difficulty >= *maxLevel ? engine::Format("{0}+", *maxLevel) : engine::Format("{0}", difficulty);
    return maxLevel && difficulty >= *maxLevel ? engine::Format("S{0}+", *maxLevel) : engine::Format("S{0}", difficulty);
}

}  // namespace Tonvale
