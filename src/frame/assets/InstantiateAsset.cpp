#include "frame/assets/InstantiateAsset.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "features/events/ControlEventBannerBase.h"
#include "features/story/ControlCharacterBase.h"
#include "features/story/ControlStoryAsset.h"
#include "frame/assets/AssetHelper.h"
#include "frame/data/PoolManager.h"
#include "frame/data/PrefabResourcePool.h"
#include "frame/util/Log.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace VodiVoza {

namespace {

// The typed component of a clone; empty without a clone.
template <class T>
engine::Ref<T> ComponentOfResult(const engine::Ref<engine::GameObject>& result) {
    return result ? engine::Ref<T>(result->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace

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

InstantiateCharacter::InstantiateCharacter(std::string key)
    : InstantiateAsset(key, key, &PoolManager::BigSizePrefabResourcePool) {}
engine::Task<void> InstantiateCharacter::Finished() {
    ResultCharacter = ComponentOfResult<Tonvale::UI::ControlCharacterBase>(Result);
    if (!Result) Tonvale::Log::Error("캐릭터를 불러올 수 없습니다 : {0}", Key);
    co_return;
}

InstantiateEventBanner::InstantiateEventBanner(std::string key)
    : InstantiateAsset(key, key, &PoolManager::PrefabResourcePool) {}
engine::Task<void> InstantiateEventBanner::Finished() {
    BannerResult = ComponentOfResult<Tonvale::UI::ControlEventBannerBase>(Result);
    co_return;
}

InstantiateSticker::InstantiateSticker(std::string key)
    : InstantiateAsset(engine::Format(PathFormat, key), key, &PoolManager::PrefabResourcePool) {}
engine::Task<void> InstantiateSticker::Finished() {
    ResultSticker = ComponentOfResult<Tonvale::UI::ControlSticker>(Result);
    co_return;
}

InstantiateStoryAsset::InstantiateStoryAsset(std::string key)
    : InstantiateAsset(key, key, &PoolManager::StoryAssetPrefabResourcePool) {}
engine::Task<void> InstantiateStoryAsset::Finished() {
    ResultStoryAsset = ComponentOfResult<Tonvale::UI::ControlStoryAsset>(Result);
    co_return;
}

}  // namespace VodiVoza
