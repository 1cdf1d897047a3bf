#include "models/CharacterFavoriteSong.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CharacterFavoriteSong::CharacterFavoriteSong(const JsonReader&) {}

}  // namespace Tonvale::Models
