#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Content.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace VodiVoza {

class PoolManager;
class PrefabResourcePool;

// A live instance of a stored template by key, through a template pool: a key already pooled is cloned
// from there without a request; otherwise up to two instantiations are made, the instance is parked in
// the pool and the caller receives a clone of it. The clone is active and unparented with the parked
// (zero) scale: callers parent it and set its local position to zero and its scale to one.
//
// A caller makes a loader, awaits Load inside its own task and reads the result; the loader must outlive
// the task.
class InstantiateAsset {
public:
    static constexpr int32_t MaxAttempts = 2;

    virtual ~InstantiateAsset() = default;
    InstantiateAsset(const InstantiateAsset&) = delete;
    InstantiateAsset& operator=(const InstantiateAsset&) = delete;

    const std::string& Path() const { return path; }
    // True once Load has finished, whether or not it found anything.
    bool IsDone() const { return isDone; }

    // The key the loader was made with.
    std::string Key;
    // The content system's handle of the last instantiation.
    engine::ContentHandle<engine::GameObject> Handle;
    // The clone handed to the caller, who destroys it with its screen.
    engine::Ref<engine::GameObject> Result;

    // The pool, or the instantiations on a miss; then Finished, then `onFinished` when given.
    engine::Task<void> Load(std::function<void()> onFinished = nullptr);
    // The instantiations, one right after the other; a failed handle is not released.
    engine::Task<void> InstantiateAssetAsync();

protected:
    using PoolSlot = engine::Ref<PrefabResourcePool> PoolManager::*;

    // `pool` names the pool manager's template pool this member keeps its instances in.
    InstantiateAsset(std::string path, std::string key, PoolSlot pool);

    virtual void AddPool(const std::string& key, engine::GameObject* instance, int64_t size);
    virtual bool TryInstantiateAssetFromPool(const std::string& key, engine::Ref<engine::GameObject>& result);
    virtual engine::Task<void> Finished() { co_return; }

    // The typed component of a clone; empty without a clone.
    template <class T, class Result>
    static engine::Ref<T> ComponentOfResult(const Result& result) {
        return result ? engine::Ref<T>(result->template GetComponent<T>()) : engine::Ref<T>();
    }

    bool isDone = false;

private:
    // Empty before the pool manager exists.
    engine::Ref<PrefabResourcePool> Pool() const;

    std::string path;
    PoolSlot pool;
};

// General templates.
class InstantiateGameObject : public InstantiateAsset {
public:
    explicit InstantiateGameObject(std::string key);
    engine::Ref<engine::GameObject> ResultGameObject;

protected:
    engine::Task<void> Finished() override;
};

// Lobby backgrounds, kept with the characters in the pool of big templates.
class InstantiateBackground : public InstantiateAsset {
public:
    explicit InstantiateBackground(std::string key);
    engine::Ref<engine::GameObject> ResultBackground;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace VodiVoza
