#include "frame/assets/AssetHelper.h"

#include "engine/core/GameObject.h"
#include "frame/data/PoolManager.h"

namespace VodiVoza {

void AssetHelper::ReleaseInstance(engine::GameObject* instance) {
    if (!instance) return;
    if (!engine::Content::ReleaseInstance(instance)) PoolManager::DestroyMono(instance);
}

}  // namespace VodiVoza
