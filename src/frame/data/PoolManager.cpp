#include "frame/data/PoolManager.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "frame/data/PrefabResourcePool.h"
#include "frame/data/ResourcePoolTemp.h"
#include "models/items/NoteSkin.h"

namespace VodiVoza {

void PoolManager::Awake() { singleton = this; }

void PoolManager::OnDestroy() {
    if (singleton.Get() == this) singleton = {};
}

void PoolManager::InitPool() {
    if (isInitiated) return;
    indicatorPool = std::make_shared<ResourcePoolTemp<engine::Sprite>>();
    indicatorPool->Init(IndicatorPoolSize);
    spritePool = std::make_shared<ResourcePoolTemp<engine::Sprite>>();
    spritePool->Init(SpritePoolSize);
    noteSkinPool = std::make_shared<ResourcePoolTemp<Tonvale::NoteSkin>>();
    noteSkinPool->Init(NoteSkinPoolSize);
    storySpritePool = std::make_shared<ResourcePoolTemp<engine::Sprite>>();
    storySpritePool->Init(StorySpritePoolSize);

    if (PoolManager* manager = singleton.Get()) {
        constexpr int64_t noSizeLimit = std::numeric_limits<int64_t>::max();
        if (manager->PrefabResourcePool) manager->PrefabResourcePool->Init(PrefabPoolSize, noSizeLimit);
        if (manager->BigSizePrefabResourcePool) manager->BigSizePrefabResourcePool->Init(BigSizePrefabPoolSize, noSizeLimit);
        if (manager->StoryAssetPrefabResourcePool)
            manager->StoryAssetPrefabResourcePool->Init(StoryAssetPrefabPoolSize, noSizeLimit);
        manager->PrefabResourcePools = {manager->PrefabResourcePool, manager->BigSizePrefabResourcePool,
                                        manager->StoryAssetPrefabResourcePool};
    }
    isInitiated = true;
}

void PoolManager::ClearAllPool() {
    if (!isInitiated) return;
    spritePool->ClearPool();
    noteSkinPool->ClearPool();
    storySpritePool->ClearPool();
    if (PoolManager* manager = singleton.Get()) {
        for (const auto& pool : manager->PrefabResourcePools)
            if (pool) pool->ClearPool();
        manager->RefreshPoolCounts();
    }
}

void PoolManager::RefreshPoolCounts() {
    spritePoolCount = spritePool ? spritePool->GetPoolCount() : 0;
    skinPoolCount = noteSkinPool ? noteSkinPool->GetPoolCount() : 0;
    storySpritePoolCount = storySpritePool ? storySpritePool->GetPoolCount() : 0;
}

std::shared_ptr<engine::Sprite> PoolManager::InstantiateMono(const engine::Sprite& original) {
    return engine::Sprite::Create(original.GetTexture(), original.Rect(), original.Pivot(), original.PixelsPerUnit(),
                                  original.Border(), original.Name());
}

std::shared_ptr<Tonvale::NoteSkin> PoolManager::InstantiateMono(const Tonvale::NoteSkin& original) {
    return std::make_shared<Tonvale::NoteSkin>(original);
}

engine::Ref<engine::GameObject> PoolManager::InstantiateMono(const engine::GameObject& original) {
    return engine::Instantiate(original, nullptr, engine::Placement::KeepLocal);
}

void PoolManager::DestroyMono(engine::GameObject* object) {
    if (object) engine::Destroy(object);
}

void PoolManager::Reset() {
    singleton = {};
    isInitiated = false;
    indicatorPool.reset();
    spritePool.reset();
    noteSkinPool.reset();
    storySpritePool.reset();
}

}  // namespace VodiVoza
