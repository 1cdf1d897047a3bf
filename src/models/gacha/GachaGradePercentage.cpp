#include "models/GachaGradePercentage.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

GachaGradePercentage::GachaGradePercentage(const JsonReader&) {}

}  // namespace Tonvale::Models
