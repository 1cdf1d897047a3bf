/*
 * Holds the open condition's JSON constructor, whose own body is empty.
 */
#include "models/album/AlbumOpenCondition.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AlbumOpenCondition::AlbumOpenCondition(const JsonReader&) {}

}  // namespace Tonvale::Models
