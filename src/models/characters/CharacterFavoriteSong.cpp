#include "models/characters/CharacterFavoriteSong.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterFavoriteSong::CharacterFavoriteSong(const JsonReader&) {}

}  // namespace Tonvale::Models
