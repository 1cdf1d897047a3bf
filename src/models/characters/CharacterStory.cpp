#include "models/CharacterStory.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CharacterStory::CharacterStory(const JsonReader&) {}

}  // namespace Tonvale::Models
