#pragma once

#include "models/album/AlbumCondition.h"

namespace Tonvale::Models {

// A condition that opens an album.
class AlbumOpenCondition : public AlbumCondition {
public:
    using AlbumCondition::AlbumCondition;
};

}  // namespace Tonvale::Models
