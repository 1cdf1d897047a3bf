#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Texture;
}

namespace Tonvale {

// The pack icon atlas: one texture of 16 x 16 cells that holds every pack's icon, downloaded once after
// sign-in. Until it has arrived the default icon stands in for every pack.
class PackIconManager : public engine::Component {
public:
    static inline engine::Ref<PackIconManager> Instance;

    // Shown until the atlas has arrived; set by the template.
    std::shared_ptr<engine::Texture> TextureDefaultPackIcon;

    bool IsAtlasLoaded() const { return isAtlasLoaded; }
    const std::shared_ptr<engine::Texture>& TexturePackIconAtlas() const { return texturePackIconAtlas; }

    // Downloads the signed-in user's atlas unless it is loaded or the user names none; a failure
    // changes nothing, so a later call tries again.
    static engine::Task<void> LoadPackAtlasAsync();
    // The atlas once loaded, else the default icon; empty without a manager.
    static std::shared_ptr<engine::Texture> GetPackIconTexture();

    static void Reset() { Instance = {}; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool isAtlasLoaded = false;
    std::shared_ptr<engine::Texture> texturePackIconAtlas;
};

}  // namespace Tonvale
