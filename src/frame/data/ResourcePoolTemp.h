#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "frame/assets/AssetHelper.h"
#include "frame/data/PoolManager.h"

namespace VodiVoza {

// Loaded content objects by key, evicted first in, first out once the entry count passes the limit.
// Lookups hand out copies; the pooled object keeps its content reference until it is evicted or the
// pool is cleared.
template <class T>
class ResourcePoolTemp {
public:
    std::map<std::string, std::shared_ptr<T>, std::less<>> ObjectPool;
    std::deque<std::string> QueueKey;
    int32_t poolSize = 100;

    void Init(int32_t size) { poolSize = size; }
    int32_t GetPoolCount() const { return static_cast<int32_t>(ObjectPool.size()); }

    // A key already present keeps its object; the offered one gives its content reference back, so two
    // loads of one key that ran side by side leave one reference.
    void AddAsset(const std::string& key, std::shared_ptr<T> asset) {
        if (ObjectPool.contains(key)) {
            AssetHelper::Release<T>(asset);
            return;
        }
        QueueKey.push_back(key);
        ObjectPool.emplace(key, std::move(asset));
        fitToPoolSize();
    }
    // A new copy of the pooled object; a hit does not change the eviction order.
    bool GetAsset(std::string_view key, std::shared_ptr<T>& copy) const {
        auto it = ObjectPool.find(key);
        copy = it != ObjectPool.end() && it->second ? PoolManager::InstantiateMono(*it->second) : nullptr;
        return it != ObjectPool.end();
    }
    // Evicts the oldest entry.
    void RemoveAsset() {
        if (QueueKey.empty()) return;
        std::string key = std::move(QueueKey.front());
        QueueKey.pop_front();
        Drop(key);
    }
    void RemoveAsset(const std::string& key) {
        auto it = std::find(QueueKey.begin(), QueueKey.end(), key);
        if (it == QueueKey.end()) return;
        QueueKey.erase(it);
        Drop(key);
    }
    void ClearPool() {
        while (!QueueKey.empty()) RemoveAsset();
        ObjectPool.clear();
        QueueKey.clear();
    }
    void fitToPoolSize() {
        while (GetPoolCount() > poolSize && !QueueKey.empty()) RemoveAsset();
    }

private:
    void Drop(const std::string& key) {
        auto it = ObjectPool.find(key);
        if (it == ObjectPool.end()) return;
        std::shared_ptr<T> asset = std::move(it->second);
        ObjectPool.erase(it);
        AssetHelper::Release<T>(asset);
    }
};

}  // namespace VodiVoza
