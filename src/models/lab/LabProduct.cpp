#include "models/LabProduct.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

LabProduct::LabProduct(const JsonReader&) {}

}  // namespace Tonvale::Models
