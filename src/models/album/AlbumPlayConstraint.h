#pragma once

#include <cstdint>
#include <string>

#include "models/album/AlbumPlayConstraintType.h"

namespace Tonvale::Models {

class JsonReader;

// A rule that applies while an album is played; its condition key names an AlbumPlayConstraintType.
class AlbumPlayConstraint {
public:
    explicit AlbumPlayConstraint(const JsonReader& node);

    // "rezi_album.play.constraint.title.{0}" with the condition key.
    std::string Title() const;
    // The constraint's description filled with its values.
    std::string Description() const;

    int32_t ID = 0;
    int32_t AlbumID = 0;
    AlbumPlayConstraintCategory Category = AlbumPlayConstraintCategory::HANDICAP;
    std::string ConditionKey;
    int32_t ConditionValue1 = 0;
    int32_t ConditionValue2 = 0;
    int32_t ConditionValue3 = 0;
};

}  // namespace Tonvale::Models
