#include "models/story/ZoveChapter.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ZoveChapter::ZoveChapter(const JsonReader&) {}

}  // namespace Tonvale::Models
