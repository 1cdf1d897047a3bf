#pragma once

#include <memory>
#include <utility>

#include "models/album/Album.h"
#include "ui/kit/lists/ControlPlayListScrollItemInfoBase.h"

namespace Tonvale::UI {

// One entry of the album list: the album of User.Albums it shows, shared with the list it came from
// rather than copied.
class ControlReziAlbumItemInfo : public ControlPlayListScrollItemInfoBase {
public:
    explicit ControlReziAlbumItemInfo(std::shared_ptr<const Models::Album> album) : Album(std::move(album)) {}

    std::shared_ptr<const Models::Album> Album;
};

}  // namespace Tonvale::UI
