/*
 * Holds the lamp condition's JSON constructor, whose own body is empty.
 */
#include "models/album/AlbumLampCondition.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AlbumLampCondition::AlbumLampCondition(const JsonReader&) {}

}  // namespace Tonvale::Models
