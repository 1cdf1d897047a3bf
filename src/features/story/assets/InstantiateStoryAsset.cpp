/*
 * Loads a story object through the story prefab pool, passing its key twice, and looks up its
 * story control on the result in Finished.
 */
#include "features/story/assets/InstantiateStoryAsset.h"

#include "engine/core/GameObject.h"
#include "features/story/assets/ControlStoryAsset.h"
#include "frame/data/PoolManager.h"

namespace VodiVoza {

InstantiateStoryAsset::InstantiateStoryAsset(std::string key)
    : InstantiateAsset(key, key, &PoolManager::StoryAssetPrefabResourcePool) {}
engine::Task<void> InstantiateStoryAsset::Finished() {
    ResultStoryAsset = ComponentOfResult<Tonvale::UI::ControlStoryAsset>(Result);
    co_return;
}

}  // namespace VodiVoza
