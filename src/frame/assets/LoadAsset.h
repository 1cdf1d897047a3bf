#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Content.h"
#include "engine/core/Task.h"
#include "frame/assets/AssetHelper.h"

namespace engine {
class Font;
class Sprite;
}  // namespace engine

namespace Tonvale {
class NoteSkin;
}

namespace VodiVoza {

// One content object by key, through a pool: a key already pooled is served from there without a
// request; otherwise up to two requests are made, the loaded object is parked in the pool, and even the
// first caller receives a copy of it. An empty Result means the key was not found.
//
// A caller makes a loader, awaits Load inside its own task and reads the result; the loader must outlive
// the task.
template <class T>
class LoadAsset {
public:
    static constexpr int32_t MaxAttempts = 2;

    explicit LoadAsset(std::string path) : path(std::move(path)) {}
    virtual ~LoadAsset() = default;
    LoadAsset(const LoadAsset&) = delete;
    LoadAsset& operator=(const LoadAsset&) = delete;

    const std::string& Path() const { return path; }
    // True once Load has finished, whether or not it found anything.
    bool IsDone() const { return isDone; }

    // The content system's handle of the last request.
    engine::ContentHandle<T> Handle;
    // The copy handed to the caller.
    std::shared_ptr<T> Result;

    // The pool, or the requests on a miss; then Finished, then `onFinished` when given.
    engine::Task<void> Load(std::function<void()> onFinished = nullptr) {
        if (!TryLoadAssetFromPool(Result)) co_await LoadAssetAsync();
        isDone = true;
        co_await Finished();
        if (onFinished) onFinished();
    }
    // The requests, one right after the other; a failed handle is not released.
    engine::Task<void> LoadAssetAsync() {
        int32_t failures = 0;
        while (failures < MaxAttempts) {
            Handle = AssetHelper::LoadAsset<T>(path);
            auto completed = Handle.Wait();
            co_await completed;
            if (Handle.Status() == engine::LoadStatus::Succeeded) {
                AddPool(path, Handle.Result());
                TryLoadAssetFromPool(Result);
                co_return;
            }
            ++failures;
        }
    }

protected:
    virtual void AddPool(const std::string& key, std::shared_ptr<T> asset) = 0;
    virtual bool TryLoadAssetFromPool(std::shared_ptr<T>& result) = 0;
    virtual engine::Task<void> Finished() { co_return; }

    bool isDone = false;

private:
    std::string path;
};

template <class T>
class ResourcePoolTemp;
class PoolManager;

// A member kept in one of the pool manager's content pools; `counter`, when given, records the pool's
// entry count after each load.
template <class T>
class LoadAssetFromPool : public LoadAsset<T> {
public:
    using PoolSlot = std::shared_ptr<ResourcePoolTemp<T>>*;
    using Counter = int32_t PoolManager::*;

protected:
    LoadAssetFromPool(std::string key, PoolSlot pool, Counter counter)
        : LoadAsset<T>(std::move(key)), pool(pool), counter(counter) {}

    void AddPool(const std::string& key, std::shared_ptr<T> asset) override;
    bool TryLoadAssetFromPool(std::shared_ptr<T>& result) override;
    engine::Task<void> Finished() override;

private:
    PoolSlot pool;
    Counter counter;
};

// General sprites.
class LoadAssetSprite : public LoadAssetFromPool<engine::Sprite> {
public:
    explicit LoadAssetSprite(std::string key);
};

// Top-bar sprites: their pool survives scene switches.
class LoadAssetSpriteForIndicator : public LoadAssetFromPool<engine::Sprite> {
public:
    explicit LoadAssetSpriteForIndicator(std::string key);
};

// Story sprites.
class LoadAssetStorySprite : public LoadAssetFromPool<engine::Sprite> {
public:
    explicit LoadAssetStorySprite(std::string key);
};

class LoadAssetNoteSkin : public LoadAssetFromPool<Tonvale::NoteSkin> {
public:
    explicit LoadAssetNoteSkin(std::string key);
};

// Fonts are kept in the font table of the FontManager rather than in a pool; a hit hands out the
// registered font itself.
class LoadAssetFont : public LoadAsset<engine::Font> {
public:
    explicit LoadAssetFont(std::string key) : LoadAsset(std::move(key)) {}

protected:
    void AddPool(const std::string& key, std::shared_ptr<engine::Font> asset) override;
    bool TryLoadAssetFromPool(std::shared_ptr<engine::Font>& result) override;
};

}  // namespace VodiVoza
