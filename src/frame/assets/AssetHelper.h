#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Content.h"

namespace engine {
class GameObject;
}

namespace VodiVoza {

// The loads and releases of addressable content that the pools and a few screens make themselves.
class AssetHelper {
public:
    // An unpooled load of `path`; the caller waits on the handle and reads its result.
    template <class T>
    static engine::ContentHandle<T> LoadAsset(std::string_view path) {
        return engine::Content::LoadAssetAsync<T>(path);
    }
    // One content reference fewer; nothing for an empty asset.
    template <class T>
    static void Release(const std::shared_ptr<T>& asset) {
        if (asset) engine::Content::Release(asset);
    }
    // Releases an instance the content system made; any other object is destroyed instead.
    static void ReleaseInstance(engine::GameObject* instance);
};

}  // namespace VodiVoza
