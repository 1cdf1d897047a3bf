/*
 * Maps each play-skin category to the string field that holds its part key, and reads or writes
 * the preset through that mapping. FieldOf is the single lookup behind GetPlayPartsKey and
 * SetPlayPartsKey, so the two agree on which field a category means. SetUserPlaySkinInfo goes
 * round it and fills the nine fields directly from Routes.
 */
#include "models/items/PlaySkinInfo.h"

#include <cstdint>

#include "engine/base/Format.h"
#include "engine/core/Logger.h"
#include "frame/routes/Routes.h"
#include "models/items/Item.h"

namespace Tonvale::Models {

// The result is a pointer to member, tied to no object: PLAY_GEAR gives
// &PlaySkinInfo::PlaySkinGearKey, and this->*field then picks that string in the object at hand. A
// new part category needs a case here as well as its own line in SetUserPlaySkinInfo.
std::string PlaySkinInfo::*PlaySkinInfo::FieldOf(ItemCategoryType category) {
    switch (category) {
        case ItemCategoryType::PLAY_NOTE: return &PlaySkinInfo::PlaySkinNoteKey;
        case ItemCategoryType::PLAY_BACKGROUND: return &PlaySkinInfo::PlaySkinBackgroundKey;
        case ItemCategoryType::PLAY_SCOUTER: return &PlaySkinInfo::PlaySkinScouterKey;
        case ItemCategoryType::PLAY_COMBOJUDGE: return &PlaySkinInfo::PlaySkinComboJudgeKey;
        case ItemCategoryType::PLAY_GEAR: return &PlaySkinInfo::PlaySkinGearKey;
        case ItemCategoryType::PLAY_PULSEEFFECT: return &PlaySkinInfo::PlaySkinPulseEffectKey;
        case ItemCategoryType::PLAY_OFFSETSIGN: return &PlaySkinInfo::PlaySkinOffsetSignKey;
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER: return &PlaySkinInfo::PlaySkinSpeedChangeMarkerKey;
        case ItemCategoryType::PLAY_HITEFFECT: return &PlaySkinInfo::PlaySkinHitEffectKey;
        default: return nullptr;
    }
}

// Replaces all nine keys, including any stored earlier through SetPlayPartsKey.
void PlaySkinInfo::SetUserPlaySkinInfo() {
    PlaySkinScouterKey = Routes::SkinPartKey(ItemCategoryType::PLAY_SCOUTER);
    PlaySkinComboJudgeKey = Routes::SkinPartKey(ItemCategoryType::PLAY_COMBOJUDGE);
    PlaySkinGearKey = Routes::SkinPartKey(ItemCategoryType::PLAY_GEAR);
    PlaySkinNoteKey = Routes::SkinPartKey(ItemCategoryType::PLAY_NOTE);
    PlaySkinBackgroundKey = Routes::SkinPartKey(ItemCategoryType::PLAY_BACKGROUND);
    PlaySkinPulseEffectKey = Routes::SkinPartKey(ItemCategoryType::PLAY_PULSEEFFECT);
    PlaySkinOffsetSignKey = Routes::SkinPartKey(ItemCategoryType::PLAY_OFFSETSIGN);
    PlaySkinSpeedChangeMarkerKey = Routes::SkinPartKey(ItemCategoryType::PLAY_SPEEDCHANGEMARKER);
    PlaySkinHitEffectKey = Routes::SkinPartKey(ItemCategoryType::PLAY_HITEFFECT);
}

std::string PlaySkinInfo::GetPlayPartsKey(ItemCategoryType itemCategory) const {
    std::string PlaySkinInfo::*const field = FieldOf(itemCategory);
    // The null test must come before this->*field, since applying a null member pointer is
    // undefined behaviour.
    if (!field) {
        engine::Logger::Error(engine::Format("not a play-skin category : {0}", static_cast<int32_t>(itemCategory)));
        return {};
    }
    return this->*field;
}

void PlaySkinInfo::SetPlayPartsKey(const Item& item) {
    std::string PlaySkinInfo::*const field = FieldOf(item.Category);
    if (!field) {
        engine::Logger::Error(engine::Format("not a play-skin category : {0}", static_cast<int32_t>(item.Category)));
        return;
    }
    // Copies the key, so the item need not outlive this call. Its release state is not looked at.
    this->*field = item.Key;
}

}  // namespace Tonvale::Models
