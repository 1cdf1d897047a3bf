/*
 * Copies a stored preset from its JSON node: the number into Order and the item key of each skin
 * part into PlaySkinInfo.
 */
#include "models/items/UserPlaySkin.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserPlaySkin::UserPlaySkin(const JsonReader& node) : Order(node.Int("presetNumber")) {
    // The names pair up by one pattern, "gearItemKey" filling PlaySkinGearKey, which makes a
    // crossed pair easy to spot when a part is added.
    PlaySkinInfo.PlaySkinScouterKey = node.Text("scouterItemKey");
    PlaySkinInfo.PlaySkinComboJudgeKey = node.Text("comboJudgeItemKey");
    PlaySkinInfo.PlaySkinGearKey = node.Text("gearItemKey");
    PlaySkinInfo.PlaySkinNoteKey = node.Text("noteItemKey");
    PlaySkinInfo.PlaySkinBackgroundKey = node.Text("backgroundItemKey");
    PlaySkinInfo.PlaySkinPulseEffectKey = node.Text("pulseEffectItemKey");
    PlaySkinInfo.PlaySkinOffsetSignKey = node.Text("offsetSignItemKey");
    PlaySkinInfo.PlaySkinSpeedChangeMarkerKey = node.Text("speedChangeMarkerItemKey");
    PlaySkinInfo.PlaySkinHitEffectKey = node.Text("hitEffectItemKey");
}

}  // namespace Tonvale::Models
