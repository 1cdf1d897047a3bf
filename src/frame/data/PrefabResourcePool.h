#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace VodiVoza {

// Live template instances by key, parked inactive under the pool's own object and evicted first in,
// first out once the entry count or the summed recorded sizes pass their limits. Lookups hand out
// clones; evicted and refused instances are released through the content system.
class PrefabResourcePool : public engine::Component {
public:
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> ObjectPool;
    std::map<std::string, int64_t, std::less<>> downloadSizePool;
    std::deque<std::string> QueueKey;
    int64_t downloadSizeLimit = std::numeric_limits<int64_t>::max();
    int32_t poolSize = 100;

    void Init(int32_t size, int64_t sizeLimit);
    // Parks the instance: inactive, under the pool, local scale, position and angles zero. A key
    // already present keeps its instance and the offered one is released.
    void AddAsset(const std::string& key, engine::GameObject* instance, int64_t downloadSize);
    // An active, unparented clone of the parked instance, carrying its parked transform; a hit does not
    // change the eviction order.
    bool GetAsset(std::string_view key, engine::Ref<engine::GameObject>& clone) const;
    // Evicts the oldest entry.
    void RemoveAsset();
    void RemoveAsset(const std::string& key);
    void ClearPool();
    void fitToPoolSize();

private:
    void Drop(const std::string& key);
    int64_t RecordedSize() const;
};

}  // namespace VodiVoza
