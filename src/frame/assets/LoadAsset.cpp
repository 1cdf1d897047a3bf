#include "frame/assets/LoadAsset.h"

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "frame/data/PoolManager.h"
#include "frame/data/ResourcePoolTemp.h"
#include "frame/localisation/FontManager.h"
#include "frame/util/Log.h"
#include "models/items/NoteSkin.h"

namespace VodiVoza {

template <class T>
void LoadAssetFromPool<T>::AddPool(const std::string& key, std::shared_ptr<T> asset) {
    if (*pool) {
        (*pool)->AddAsset(key, std::move(asset));
        return;
    }
    // Before InitPool there is no pool: the loaded object gives its reference back.
    Tonvale::Log::Error("content pools are not initialised: {0}", key);
    AssetHelper::Release<T>(asset);
}

template <class T>
bool LoadAssetFromPool<T>::TryLoadAssetFromPool(std::shared_ptr<T>& result) {
    result = nullptr;
    return *pool && (*pool)->GetAsset(this->Path(), result);
}

template <class T>
engine::Task<void> LoadAssetFromPool<T>::Finished() {
    if (PoolManager* manager = PoolManager::singleton.Get(); manager && counter)
        manager->*counter = *pool ? (*pool)->GetPoolCount() : 0;
    co_return;
}

template class LoadAssetFromPool<engine::Sprite>;
template class LoadAssetFromPool<Tonvale::NoteSkin>;

LoadAssetSprite::LoadAssetSprite(std::string key)
    : LoadAssetFromPool(std::move(key), &PoolManager::spritePool, &PoolManager::spritePoolCount) {}

LoadAssetSpriteForIndicator::LoadAssetSpriteForIndicator(std::string key)
    : LoadAssetFromPool(std::move(key), &PoolManager::indicatorPool, nullptr) {}

LoadAssetStorySprite::LoadAssetStorySprite(std::string key)
    : LoadAssetFromPool(std::move(key), &PoolManager::storySpritePool, &PoolManager::storySpritePoolCount) {}

LoadAssetNoteSkin::LoadAssetNoteSkin(std::string key)
    : LoadAssetFromPool(std::move(key), &PoolManager::noteSkinPool, &PoolManager::skinPoolCount) {}

void LoadAssetFont::AddPool(const std::string& key, std::shared_ptr<engine::Font> asset) {
    Tonvale::FontManager* fonts = Tonvale::FontManager::Instance.Get();
    // A font already registered under the key stays; the one loaded beside it gives its reference back.
    if (!fonts || fonts->GetFontAsset(key)) {
        AssetHelper::Release<engine::Font>(asset);
        return;
    }
    fonts->AddFont(std::move(asset), key);
}
bool LoadAssetFont::TryLoadAssetFromPool(std::shared_ptr<engine::Font>& result) {
    Tonvale::FontManager* fonts = Tonvale::FontManager::Instance.Get();
    result = fonts ? fonts->GetFontAsset(Path()) : nullptr;
    return result != nullptr;
}

}  // namespace VodiVoza
