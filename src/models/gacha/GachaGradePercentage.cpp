#include "models/gacha/GachaGradePercentage.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

GachaGradePercentage::GachaGradePercentage(const JsonReader&) {}

}  // namespace Tonvale::Models
