#include "models/DarkAreaRecord.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

DarkAreaRecord::DarkAreaRecord(const JsonReader&) {}

}  // namespace Tonvale::Models
