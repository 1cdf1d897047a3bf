/*
 * Reads the player's points and received reward step for one cooperative event, named by its id,
 * from a JSON node.
 */
#include "models/events/UserAllPlayerCoopPointGatheringEvent.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserAllPlayerCoopPointGatheringEvent::UserAllPlayerCoopPointGatheringEvent(const JsonReader& node)
    : Point(node.Int("point")),
      ReceiveRewardStep(node.Int("receivedRewardStep")),
      AllPlayerCoopPointGatehringEventID(node.Int("AllPlayerCoopPointGatheringEventPk")) {}

}  // namespace Tonvale::Models
