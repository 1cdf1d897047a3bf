/*
 * Adds the lane mode and a 1 or 0 lunatic flag to the shared stage values, which the base class
 * derives and writes.
 */
#include "models/play/PlayWithFriendEndData.h"

#include "models/json/BodyJsonWriter.h"

namespace Tonvale::Models {

PlayWithFriendEndData::PlayWithFriendEndData(const JudgementTally& tally, const CourseTrack& courseTrack,
                                             GameMode gameMode, IngameEndState endState, bool isLunatic)
    : StageEntry(tally, courseTrack, endState),
      noteMode(static_cast<int32_t>(gameMode)),
      lunaticMode(isLunatic ? 1 : 0) {}

std::string PlayWithFriendEndData::ToJson() const {
    BodyJsonWriter writer;
    writer.Int("noteMode", noteMode);
    // The base writes into the same object, so its place between the two calls sets the key order.
    WriteAlbumOrder(writer);
    writer.Int("lunaticMode", lunaticMode);
    return writer.ToString();
}

}  // namespace Tonvale::Models
