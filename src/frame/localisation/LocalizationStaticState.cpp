#include "frame/LocalizationStaticState.h"

#include "net/ServerHosts.h"
#include "frame/FontManager.h"
#include "frame/L.h"
#include "frame/LocalizationHelper.h"
#include "frame/PlayPoolingHelper.h"
#include "frame/ScriptManager.h"

namespace Tonvale {

void ResetLocalizationStaticState() {
    L::Reset();
    ScriptManager::Reset();
    FontManager::Reset();
    LocalizationHelper::Reset();
    PlayPoolingHelper::Reset();
    ServerHosts::Reset();
}

}  // namespace Tonvale
