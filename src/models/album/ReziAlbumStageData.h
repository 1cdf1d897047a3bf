#pragma once

#include <span>
#include <string>

#include "models/play/StageEntry.h"

namespace Tonvale::Models {

// One stage of an album run: the values of a course stage in another order, without "trackID".
class ReziAlbumStageData : public StageEntry {
public:
    using StageEntry::StageEntry;

    std::string ToJson() const;
    // The "stages" text of the album body: the stages in play order as a JSON array.
    static std::string ToJson(std::span<const ReziAlbumStageData> stages);
};

}  // namespace Tonvale::Models
