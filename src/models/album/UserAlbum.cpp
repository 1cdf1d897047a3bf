/*
 * Reads the player's progress in an album from a JSON record and counts the lamps reached.
 */
#include "models/album/UserAlbum.h"

#include <algorithm>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserAlbum::UserAlbum(const JsonReader& node)
    : AlbumID(node.Int("AlbumPk")),
      UserID(node.Int("UserPk")),
      AvgRate(node.Int("avgRate")),
      TotalScore(node.Int("totalScore")),
      Progress(node.Int("progress")),
      LampStateList{node.Bool("lamp1Status"), node.Bool("lamp2Status"), node.Bool("lamp3Status")} {}

// Counted anew on each call, so it follows changes to the list; {true, false, true} gives 2.
int32_t UserAlbum::LampOpenCount() const {
    return static_cast<int32_t>(std::count(LampStateList.begin(), LampStateList.end(), true));
}

}  // namespace Tonvale::Models
