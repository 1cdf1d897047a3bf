#include "models/lab/LabProduct.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

LabProduct::LabProduct(const JsonReader&) {}

}  // namespace Tonvale::Models
