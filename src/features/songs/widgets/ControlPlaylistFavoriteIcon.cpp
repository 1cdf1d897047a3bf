/*
 * Loads the sprite named "icon." plus the character key and puts it on the image.
 */
#include "features/songs/widgets/ControlPlaylistFavoriteIcon.h"

#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/assets/LoadAsset.h"

namespace Tonvale::UI {

engine::Task<void> ControlPlaylistFavoriteIcon::SetupAsync(std::string characterKey) {
    engine::Ref<ControlPlaylistFavoriteIcon> self(*this);
    VodiVoza::LoadAssetSprite loader(engine::Format("icon.{0}", characterKey));
    co_await loader.Load();
    // The component may be destroyed while the sprite loads, so self is tested before its members
    // are touched.
    if (!self || !self->ImageIcon || !loader.Result) co_return;
    self->ImageIcon->SetSprite(loader.Result);
}

}  // namespace Tonvale::UI
