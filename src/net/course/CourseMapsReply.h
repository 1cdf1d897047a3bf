#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "models/play/CourseTrack.h"

namespace Tonvale::Models {
class JsonReader;
}

namespace Tonvale::Api {

// The drawn maps of a course draw or redraw reply, read whole before anything is kept: a map that is not
// in the user's catalogue fails the reply.
struct CourseMapsReply {
    int32_t AstralBonusIndex = 0;
    std::vector<int64_t> MapIDs;
    std::vector<Models::CourseTrack> CourseTracks;

    static CourseMapsReply Read(const Models::JsonReader& data);
};

// The form texts of a course request: pack keys as a JSON array of strings, map ids as one of numbers.
std::string PackKeysField(std::span<const std::string> packKeys);
std::string MapIDsField(std::span<const int64_t> mapIDs);

}  // namespace Tonvale::Api
