/*
 * Parks template instances and keeps three containers in step: the instances by key, their
 * recorded sizes by key, and the queue that sets the eviction order. Adding ends by trimming to
 * the limits; removing takes the key off the queue and leaves the two maps and the release to
 * Drop. Lookups change none of the three.
 */
#include "frame/data/PrefabResourcePool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "frame/assets/AssetHelper.h"
#include "frame/data/PoolManager.h"

namespace VodiVoza {

void PrefabResourcePool::Init(int32_t size, int64_t sizeLimit) {
    poolSize = size;
    downloadSizeLimit = sizeLimit;
}

void PrefabResourcePool::AddAsset(const std::string& key, engine::GameObject* instance, int64_t downloadSize) {
    if (ObjectPool.contains(key)) {
        AssetHelper::ReleaseInstance(instance);
        return;
    }
    if (!instance) return;
    instance->SetActive(false);
    instance->SetParent(&GetGameObject(), false);
    engine::Transform& transform = instance->GetTransform();
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    downloadSizePool[key] = downloadSize;
    QueueKey.push_back(key);
    ObjectPool.emplace(key, instance);
    // The new entry already counts here and can itself be evicted: with a size limit of 100, one
    // recorded at 150 pushes out the older entries and then goes too.
    fitToPoolSize();
}

bool PrefabResourcePool::GetAsset(std::string_view key, engine::Ref<engine::GameObject>& clone) const {
    clone = nullptr;
    auto it = ObjectPool.find(key);
    if (it == ObjectPool.end()) return false;
    // A key whose parked object is gone still answers true, with a null clone, so a caller has to
    // test the clone as well.
    if (engine::GameObject* parked = it->second.Get()) {
        clone = PoolManager::InstantiateMono(*parked);
        if (clone) clone->SetActive(true);
    }
    return true;
}

void PrefabResourcePool::RemoveAsset() {
    if (QueueKey.empty()) return;
    std::string key = std::move(QueueKey.front());
    QueueKey.pop_front();
    Drop(key);
}

void PrefabResourcePool::RemoveAsset(const std::string& key) {
    auto it = std::find(QueueKey.begin(), QueueKey.end(), key);
    if (it == QueueKey.end()) return;
    QueueKey.erase(it);
    Drop(key);
}

void PrefabResourcePool::ClearPool() {
    while (!QueueKey.empty()) RemoveAsset();
    ObjectPool.clear();
    downloadSizePool.clear();
    QueueKey.clear();
}

void PrefabResourcePool::fitToPoolSize() {
    while (!QueueKey.empty() &&
           (static_cast<int64_t>(ObjectPool.size()) > poolSize || RecordedSize() > downloadSizeLimit))
        RemoveAsset();
}

void PrefabResourcePool::Drop(const std::string& key) {
    downloadSizePool.erase(key);
    auto it = ObjectPool.find(key);
    if (it == ObjectPool.end()) return;
    // The entry leaves the map before the release, so the key is no longer found while the release
    // runs.
    engine::Ref<engine::GameObject> parked = std::move(it->second);
    ObjectPool.erase(it);
    AssetHelper::ReleaseInstance(parked.Get());
}

int64_t PrefabResourcePool::RecordedSize() const {
    int64_t total = 0;
    for (const auto& [key, size] : downloadSizePool) total += size;
    return total;
}

}  // namespace VodiVoza
