#include "models/story/UserZoveChapter.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserZoveChapter::UserZoveChapter(const JsonReader&) {}

}  // namespace Tonvale::Models
