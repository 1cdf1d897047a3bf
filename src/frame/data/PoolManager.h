#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Tonvale {
class NoteSkin;
}

namespace VodiVoza {

class PrefabResourcePool;
template <class T>
class ResourcePoolTemp;

// The shared pools of loaded content: four pools of content objects made by InitPool, and three
// template pools that are components of the start-up scene and referenced by its manager. Every scene
// switch empties all of them but the top-bar sprites.
class PoolManager : public engine::Component {
public:
    static constexpr int32_t IndicatorPoolSize = 8;
    static constexpr int32_t SpritePoolSize = 512;
    static constexpr int32_t NoteSkinPoolSize = 2;
    static constexpr int32_t StorySpritePoolSize = 1024;
    static constexpr int32_t PrefabPoolSize = 128;
    static constexpr int32_t BigSizePrefabPoolSize = 128;
    static constexpr int32_t StoryAssetPrefabPoolSize = 1024;

    static engine::Ref<PoolManager> Instance() { return singleton; }

    // Once: makes the content pools and sizes the template pools of the manager; later calls return.
    static void InitPool();
    // Nothing before InitPool; otherwise empties every pool except the top-bar sprites and refreshes the
    // counters.
    static void ClearAllPool();

    // Copies made by the engine: a sprite over the same texture, a note skin's fields, a template instance.
    static std::shared_ptr<engine::Sprite> InstantiateMono(const engine::Sprite& original);
    static std::shared_ptr<Tonvale::NoteSkin> InstantiateMono(const Tonvale::NoteSkin& original);
    static engine::Ref<engine::GameObject> InstantiateMono(const engine::GameObject& original);
    // Destroyed by the engine at the end of the frame.
    static void DestroyMono(engine::GameObject* object);

    // Back to the state before the manager was created: the pools are dropped, nothing is released.
    static void Reset();

    static inline engine::Ref<PoolManager> singleton;
    static inline bool isInitiated = false;
    static inline std::shared_ptr<ResourcePoolTemp<engine::Sprite>> indicatorPool;
    static inline std::shared_ptr<ResourcePoolTemp<engine::Sprite>> spritePool;
    static inline std::shared_ptr<ResourcePoolTemp<Tonvale::NoteSkin>> noteSkinPool;
    static inline std::shared_ptr<ResourcePoolTemp<engine::Sprite>> storySpritePool;

    // Entry counts after the last load or clear, for inspection only.
    int32_t spritePoolCount = 0;
    int32_t skinPoolCount = 0;
    int32_t storySpritePoolCount = 0;

    // Set by the start-up scene's template.
    engine::Ref<VodiVoza::PrefabResourcePool> PrefabResourcePool;
    engine::Ref<VodiVoza::PrefabResourcePool> BigSizePrefabResourcePool;
    engine::Ref<VodiVoza::PrefabResourcePool> StoryAssetPrefabResourcePool;
    // The three above, in that order, listed by InitPool.
    std::vector<engine::Ref<VodiVoza::PrefabResourcePool>> PrefabResourcePools;

    // Stores the current entry counts of the sprite, note-skin and story-sprite pools.
    void RefreshPoolCounts();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace VodiVoza
