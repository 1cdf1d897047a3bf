/*
 * Puts the static state of six classes back with one call, by running their own resets one after
 * the other on the calling thread.
 */
#include "frame/localisation/LocalizationStaticState.h"

#include "frame/data/PlayPoolingHelper.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/FontManager.h"
#include "frame/localisation/L.h"
#include "frame/localisation/LocalizationHelper.h"
#include "net/ServerHosts.h"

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
