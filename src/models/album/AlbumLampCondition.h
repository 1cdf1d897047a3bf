#pragma once

#include "models/album/AlbumCondition.h"

namespace Tonvale::Models {

// The goal of an album lamp.
class AlbumLampCondition : public AlbumCondition {
public:
    using AlbumCondition::AlbumCondition;
};

}  // namespace Tonvale::Models
