#include "models/lab/UserLabProduct.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserLabProduct::UserLabProduct(const JsonReader& node)
    : UserLabProductID(node.LongOr("pk")),
      LabProductID(node.LongOr("LabProductPk")) {}

}  // namespace Tonvale::Models
