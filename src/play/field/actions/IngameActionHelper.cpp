#include "play/field/actions/IngameActionHelper.h"

#include "frame/Log.h"
#include "play/field/actions/IngameActionType.h"

namespace Tonvale {

std::string IngameActionHelper::GetIngameActionName(int32_t assetType) {
    switch (static_cast<IngameActionType>(assetType)) {
        case IngameActionType::Fizzwick_Panel: return std::string(FIZZWICK_PANEL);
        case IngameActionType::Skyhollow_Transition: return std::string(SKYHOLLOW_TRANSITION);
        case IngameActionType::Skyhollow_MoveImage: return std::string(SKYHOLLOW_MOVEIMAGE);
        case IngameActionType::Quelvin_Panel: return std::string(QUELVIN_PANEL);
        case IngameActionType::Slide_Comment: return std::string(SLIDE_COMMENT);
        case IngameActionType::Idol_Effect: return std::string(IDOL_EFFECT);
        case IngameActionType::End: break;
    }
    Log::Error("해당 액션이 없습니다 : {0}", assetType);
    return {};
}

}  // namespace Tonvale
