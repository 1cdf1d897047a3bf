#include "models/characters/CharacterStory.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterStory::CharacterStory(const JsonReader&) {}

}  // namespace Tonvale::Models
