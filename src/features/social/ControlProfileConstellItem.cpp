/*
 * Fills one roster icon: it works out the character's name word, sets the effect and reverse
 * badge, then loads the picture and reports completion. The badge and effect are set before the
 * first wait, so they do not depend on the picture.
 */
#include "features/social/ControlProfileConstellItem.h"

#include <utility>
#include <vector>

#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "features/characters/ReverseBadgeHelper.h"
#include "frame/assets/LoadAsset.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/UserItem.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

engine::Task<void> ControlProfileConstellItem::SetupAsync(std::shared_ptr<const Models::ConstellationCharacter> constellCharacter,
                                                          std::shared_ptr<const Models::UserItem> userItem,
                                                          std::shared_ptr<const Models::UserConstellationCharacter> userConstellCharacter,
                                                          std::function<void()> onFinish) {
    engine::Ref<ControlProfileConstellItem> self = this;
    std::string nameWord;
    // The second part of the skin key is the name word: "skin.luna.a" gives "luna" and in the end
    // the sprite key "profile_image.icon.luna". A key without a dot leaves it empty.
    if (constellCharacter) {
        const std::vector<std::string> parts = engine::strings::Split(constellCharacter->DefaultCharacterSkinKey, '.');
        if (parts.size() > 1) nameWord = parts[1];
    }
    // Both the item and the character are needed; with only one of them the icon shows as not
    // owned.
    const bool owned = userItem && userConstellCharacter;
    if (ImageEffect) ImageEffect->effectFactor = owned ? 0.0f : 1.0f;
    const int32_t reverse = owned ? userConstellCharacter->CurrentReverse : 0;
    if (ControlReverseUI) Characters::ReverseBadgeHelper::SetReverse(*ControlReverseUI, reverse);

    std::shared_ptr<engine::Sprite> sprite;
    auto load = LoadAssetSprite(engine::Format("icon.{0}", nameWord), [&sprite](std::shared_ptr<engine::Sprite> loaded) { sprite = std::move(loaded); });
    co_await load;
    // The component may be gone after the wait, hence the check; onFinish still runs in that case.
    if (self && self->ImageSelf) self->ImageSelf->SetSprite(sprite);
    if (onFinish) onFinish();
}

engine::Task<void> ControlProfileConstellItem::LoadAssetSprite(std::string key, std::function<void(std::shared_ptr<engine::Sprite>)> onFinished) {
    VodiVoza::LoadAssetSprite loader(engine::Format("profile_image.{0}", key));
    {
        auto task = loader.Load();
        co_await task;
    }
    if (onFinished) onFinished(loader.Result);
}

}  // namespace Tonvale::UI
