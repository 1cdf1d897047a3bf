#include "frame/assets/ControlPackIconLoader.h"

#include "engine/ui/Image.h"
#include "frame/assets/PackIconManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/User.h"

namespace Tonvale::UI {

void ControlPackIconLoader::OnEnable() {
    if (isTextureLoad) return;
    if (ImageIcon) ImageIcon->texture = PackIconManager::GetPackIconTexture();
    isTextureLoad = true;
}

void ControlPackIconLoader::SetPackIconImage(const Models::Pack& pack) { SetImageUVRect(pack.IconAtlasPositionID); }

void ControlPackIconLoader::SetPackIconImage(const Models::Track& track) {
    auto user = Global::User();
    if (!user) return;
    const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& candidate) { return candidate.PackID == track.PackID; });
    if (pack) SetImageUVRect(pack->IconAtlasPositionID);
}

void ControlPackIconLoader::SetImageUVRect(int32_t id) {
    const int32_t cell = (id == 0 ? 1 : id) - 1;
    const int32_t column = cell % INTERVAL;
    const int32_t row = cell / INTERVAL;
    if (!ImageIcon) return;
    // Texture coordinates grow upwards: row 0 is the top strip.
    ImageIcon->uvRect = {static_cast<float>(column) * IMAGE_LENGTH, static_cast<float>(INTERVAL - 1 - row) * IMAGE_LENGTH,
                         IMAGE_LENGTH, IMAGE_LENGTH};
}

}  // namespace Tonvale::UI
