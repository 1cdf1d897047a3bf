/*
 * Fills a catalogue character from one node; the released stage falls back to 0 and the element to
 * NONE.
 */
#include "models/characters/ConstellationCharacter.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ConstellationCharacter::ConstellationCharacter(const JsonReader& node) {
    ID = node.Long("pk");
    RootCharacterKey = node.Text("rootCharacterKey");
    DefaultCharacterSkinKey = node.Text("defaultCharacterKey");
    State = StateTypeFromInt(node.Int("state"));
    Order = node.Int("order");
    Belong = node.Enum<ConstellationBelong>("belong");
    ReleasedAwaken = node.Int("releasedAwaken", 0);
    RewardsForShow = node.Records<RewardItem>("unlockRewardsForShow");
    Rewards = node.Records<RewardItem>("unlockRewards");
    // The Models:: prefix is needed: inside this class the plain name Element finds the member,
    // not the enum.
    Element = node.Enum("element", Models::Element::NONE);
}

}  // namespace Tonvale::Models
