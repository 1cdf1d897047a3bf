#include "frame/assets/InstantiateAsset.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "frame/assets/AssetHelper.h"
#include "frame/data/PoolManager.h"
#include "frame/data/PrefabResourcePool.h"
#include "frame/util/Log.h"

namespace VodiVoza {

InstantiateAsset::InstantiateAsset(std::string path, std::string key, PoolSlot pool)
    : Key(std::move(key)), path(std::move(path)), pool(pool) {}

engine::Ref<PrefabResourcePool> InstantiateAsset::Pool() const {
    PoolManager* manager = PoolManager::singleton.Get();
    return manager ? manager->*pool : engine::Ref<PrefabResourcePool>();
}

engine::Task<void> InstantiateAsset::Load(std::function<void()> onFinished) {
    if (!TryInstantiateAssetFromPool(path, Result)) co_await InstantiateAssetAsync();
    isDone = true;
    co_await Finished();
    if (onFinished) onFinished();
}

engine::Task<void> InstantiateAsset::InstantiateAssetAsync() {
    int32_t failures = 0;
    while (failures < MaxAttempts) {
        Handle = engine::Content::InstantiateAsync(path, nullptr, false);
        auto completed = Handle.Wait();
        co_await completed;
        if (Handle.Status() == engine::LoadStatus::Succeeded) {
            AddPool(path, Handle.Result().Get(), 0);
            TryInstantiateAssetFromPool(path, Result);
            co_return;
        }
        ++failures;
    }
}

void InstantiateAsset::AddPool(const std::string& key, engine::GameObject* instance, int64_t size) {
    if (engine::Ref<PrefabResourcePool> target = Pool()) {
        target->AddAsset(key, instance, size);
        return;
    }
    Tonvale::Log::Error("template pools are not set up: {0}", key);
    AssetHelper::ReleaseInstance(instance);
}

bool InstantiateAsset::TryInstantiateAssetFromPool(const std::string& key, engine::Ref<engine::GameObject>& result) {
    result = nullptr;
    engine::Ref<PrefabResourcePool> source = Pool();
    return source && source->GetAsset(key, result);
}

InstantiateGameObject::InstantiateGameObject(std::string key)
    : InstantiateAsset(key, key, &PoolManager::PrefabResourcePool) {}
engine::Task<void> InstantiateGameObject::Finished() {
    ResultGameObject = Result;
    co_return;
}

InstantiateBackground::InstantiateBackground(std::string key)
    : InstantiateAsset(key, key, &PoolManager::BigSizePrefabResourcePool) {}
engine::Task<void> InstantiateBackground::Finished() {
    if (Result) ResultBackground = Result;
    co_return;
}

}  // namespace VodiVoza
