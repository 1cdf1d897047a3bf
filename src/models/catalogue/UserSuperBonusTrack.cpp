/*
 * Fills the record from one node in its initialiser list, in the order the header declares the
 * members.
 */
#include "models/catalogue/UserSuperBonusTrack.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserSuperBonusTrack::UserSuperBonusTrack(const JsonReader& node)
    : State(node.Enum<SuperBonusState>("state")), ExpireDate(node.Date("expireDate")), TrackID(node.Long("TrackPk")) {}

}  // namespace Tonvale::Models
