#include "frame/assets/PackIconManager.h"

#include <optional>
#include <string>

#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/profile/ApiGetPackIconAtlas.h"

namespace Tonvale {

void PackIconManager::Start() { Instance = this; }

void PackIconManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

engine::Task<void> PackIconManager::LoadPackAtlasAsync() {
    engine::Ref<PackIconManager> manager = Instance;
    auto user = Global::User();
    if (!manager || manager->isAtlasLoaded || !user || user->PackIconAtlasFilename.empty()) co_return;
    // The content host never receives the account token, also when it shares the API's host.
    Api::ApiGetPackIconAtlas request(user->PackIconAtlasFilename, std::nullopt);
    co_await request.Send();
    if (!request.Response || !request.Response->IsSucceed || !request.Texture || !manager) co_return;
    manager->texturePackIconAtlas = request.Texture;
    manager->isAtlasLoaded = true;
}

std::shared_ptr<engine::Texture> PackIconManager::GetPackIconTexture() {
    PackIconManager* manager = Instance.Get();
    if (!manager) return nullptr;
    return manager->isAtlasLoaded ? manager->texturePackIconAtlas : manager->TextureDefaultPackIcon;
}

}  // namespace Tonvale
