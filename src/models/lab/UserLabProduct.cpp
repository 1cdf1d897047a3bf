/*
 * Reads an ownership record that ties a user id to a lab product id.
 */
#include "models/lab/UserLabProduct.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserLabProduct::UserLabProduct(const JsonReader& node)
    : UserLabProductID(node.Id("pk")), UserID(node.Id("UserPk")), LabProductID(node.Id("LabProductPk")) {}

}  // namespace Tonvale::Models
