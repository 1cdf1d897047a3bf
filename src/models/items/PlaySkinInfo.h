#pragma once

#include <string>

namespace Tonvale::Models {

// The nine part keys (item keys) of one play-skin preset.
class PlaySkinInfo {
public:
    std::string PlaySkinNoteKey;
    std::string PlaySkinBackgroundKey;
    std::string PlaySkinScouterKey;
    std::string PlaySkinComboJudgeKey;
    std::string PlaySkinGearKey;
    std::string PlaySkinPulseEffectKey;
    std::string PlaySkinOffsetSignKey;
    std::string PlaySkinSpeedChangeMarkerKey;
    std::string PlaySkinHitEffectKey;
};

}  // namespace Tonvale::Models
