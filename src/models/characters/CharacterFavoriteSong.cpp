/*
 * Reads the id, the character's key and the whole list of track ids from one node.
 */
#include "models/characters/CharacterFavoriteSong.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterFavoriteSong::CharacterFavoriteSong(const JsonReader& node)
    : ID(node.Long("pk")), RootCharacterKey(node.Text("rootCharacterKey")), TrackIDs(node.LongList("TrackPks")) {}

}  // namespace Tonvale::Models
