/*
 * Copies the two ids of a birthday record from its node.
 */
#include "models/characters/UserBirthday.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserBirthday::UserBirthday(const JsonReader& node) : UserBirthdayID(node.Int("pk")), BirthdayID(node.Int("BirthdayPk")) {}

}  // namespace Tonvale::Models
