/*
 * Loads a character's picture by key, so "abc" asks for "profile_image.icon.abc", and puts it on
 * the icon's image.
 */
#include "features/songs/widgets/ControlMaskCharacterIcon.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/assets/LoadAsset.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

engine::Task<void> ControlMaskCharacterIcon::SetupAsync(std::string characterKey) {
    GetGameObject().SetActive(true);
    engine::Ref<ControlMaskCharacterIcon> self(*this);
    VodiVoza::LoadAssetSprite loader(engine::Format("profile_image.{0}", engine::Format("icon.{0}", characterKey)));
    co_await loader.Load();
    // The icon or its image may be destroyed while the load is suspended, so both are checked
    // again before use.
    if (!self || !self->ImageIcon) co_return;
    self->ImageIcon->SetSprite(loader.Result ? loader.Result : Util::SpriteTransparent());
}

}  // namespace Tonvale::UI
