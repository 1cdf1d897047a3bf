/*
 * Turns the data of a draw reply into map ids with their tracks, and turns pack keys and map ids
 * into form texts.
 */
#include "net/course/CourseMapsReply.h"

#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Api {

CourseMapsReply CourseMapsReply::Read(const Models::JsonReader& data) {
    CourseMapsReply reply;
    reply.AstralBonusIndex = data.Int("astralBonusIndex");
    reply.MapIDs = data.LongList("mapIDs");
    reply.CourseTracks.reserve(reply.MapIDs.size());
    // Built in id order, so the same index in both lists means the same map; a repeated id gets a
    // track each time.
    for (int64_t mapID : reply.MapIDs) reply.CourseTracks.emplace_back(mapID);
    return reply;
}

std::string PackKeysField(std::span<const std::string> packKeys) { return Models::BodyJsonWriter::TextArray(packKeys); }

std::string MapIDsField(std::span<const int64_t> mapIDs) {
    std::vector<std::string> elements;
    elements.reserve(mapIDs.size());
    for (int64_t mapID : mapIDs) elements.push_back(std::to_string(mapID));
    return Models::BodyJsonWriter::Array(elements);
}

}  // namespace Tonvale::Api
