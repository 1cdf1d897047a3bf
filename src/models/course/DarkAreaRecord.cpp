#include "models/course/DarkAreaRecord.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkAreaRecord::DarkAreaRecord(const JsonReader&) {}

}  // namespace Tonvale::Models
