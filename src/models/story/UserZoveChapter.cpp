#include "models/UserZoveChapter.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserZoveChapter::UserZoveChapter(const JsonReader&) {}

}  // namespace Tonvale::Models
