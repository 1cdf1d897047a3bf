#pragma once

#include <string>

namespace Tonvale::Models {
class Album;
class AlbumPlayConstraint;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The album rules that the album records ask: the date window and the constraint texts.
class ReziAlbumHelper {
public:
    // Always for an album that is not temporary; else now (UTC) within its dates, both ends included.
    static bool IsAlbumOpenByDate(const Models::Album& album);
    // "rezi_album.play.constraint.description.{0}" with the condition key, filled with the values its key
    // takes; the empty text for a key it does not know.
    static std::string GetAlbumPlayConstraintDescriptionString(const Models::AlbumPlayConstraint& constraint);
};

}  // namespace Tonvale::Helper
