/*
 * Loads a banner object by key through the shared prefab pool, then picks out its banner control
 * for the caller once the load is done.
 */
#include "features/events/InstantiateEventBanner.h"

#include "engine/core/GameObject.h"
#include "features/events/ControlEventBannerBase.h"
#include "frame/data/PoolManager.h"

namespace VodiVoza {

InstantiateEventBanner::InstantiateEventBanner(std::string key)
    : InstantiateAsset(key, key, &PoolManager::PrefabResourcePool) {}
engine::Task<void> InstantiateEventBanner::Finished() {
    BannerResult = ComponentOfResult<Tonvale::UI::ControlEventBannerBase>(Result);
    co_return;
}

}  // namespace VodiVoza
