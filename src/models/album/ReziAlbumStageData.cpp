/*
 * Serialises album stages to JSON text, one stage through WriteAlbumOrder and a list through
 * ArrayOf, leaving the stages unchanged.
 */
#include "models/album/ReziAlbumStageData.h"

#include "models/json/BodyJsonWriter.h"

namespace Tonvale::Models {

std::string ReziAlbumStageData::ToJson() const {
    BodyJsonWriter writer;
    WriteAlbumOrder(writer);
    return writer.ToString();
}

std::string ReziAlbumStageData::ToJson(std::span<const ReziAlbumStageData> stages) {
    return BodyJsonWriter::ArrayOf(stages);
}

}  // namespace Tonvale::Models
