#include "models/lab/UserLabProduct.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserLabProduct::UserLabProduct(const JsonReader& node)
    : UserLabProductID(node.Long("pk")), UserID(node.Long("UserPk")), LabProductID(node.Long("LabProductPk")) {}

}  // namespace Tonvale::Models
