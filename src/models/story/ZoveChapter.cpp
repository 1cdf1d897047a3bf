#include "models/ZoveChapter.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

ZoveChapter::ZoveChapter(const JsonReader&) {}

}  // namespace Tonvale::Models
