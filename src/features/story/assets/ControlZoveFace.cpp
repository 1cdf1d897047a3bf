/*
 * Shows a face with two stacked images. A change fades the sub image in over the main one, hands
 * the expression to the main image and hides the sub again, so the next change starts from the
 * same state. AssetAction awaits the base handling first and then the effect, so a command lasts
 * as long as its fades.
 */
#include "features/story/assets/ControlZoveFace.h"

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/story/player/ScriptNumbers.h"

namespace Tonvale::UI {

void ControlZoveFace::Awake() {
    if (ImageMain) ImageMain->GetGameObject().SetActive(false);
}

engine::Task<void> ControlZoveFace::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    const std::string action = row.AssetAction.value_or(std::string());
    const std::string value = row.AssetActionValue1.value_or(std::string());
    if (action == CHANGE) {
        auto change = Change(value);
        co_await change;
    } else if (action == BLURRY) {
        // The value counts tenths of a second and sets each half of the effect: 5 dims for 0.5 s
        // and returns for 0.5 s. Text that gives no number skips it.
        if (const auto tenths = ScriptDecimal(value)) {
            auto blurry = Blurry(*tenths * 0.1f);
            co_await blurry;
        }
    }
}

engine::Task<void> ControlZoveFace::Show(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::Show(std::move(row));
    co_await base;
    // The face waits for its first change to appear.
    if (ImageMain) ImageMain->SetSprite(SpriteSad);
}

engine::Task<void> ControlZoveFace::Hide(ControlScriptItem2 /*row*/) {
    if (!ImageMain) co_return;
    auto fade = engine::tweens::ColorTo(*ImageMain, engine::Color::Clear(), HideDuration).WaitForCompletion();
    co_await fade;
}

void ControlZoveFace::SetFace(engine::Image& image, std::string_view face) const {
    // An unknown name leaves the current sprite in place.
    if (face == zove_sad) image.SetSprite(SpriteSad);
    else if (face == zove_sad_smile) image.SetSprite(SpriteSmile);
}

engine::Task<void> ControlZoveFace::Change(std::string face) {
    if (!ImageSub) co_return;
    // Tested after the fade, because the component may be destroyed while this coroutine is
    // suspended.
    engine::Ref<ControlZoveFace> self = this;
    ImageSub->color = engine::Color::Clear();
    SetFace(*ImageSub, face);
    ImageSub->GetGameObject().SetActive(true);
    ImageSub->GetGameObject().SetAsLastSibling();
    auto fade = engine::tweens::ColorTo(*ImageSub, engine::Color::White(), ChangeDuration).WaitForCompletion();
    co_await fade;
    if (!self) co_return;
    if (ImageMain) {
        // Swapped while the opaque sub image covers it, so hiding the sub causes no jump.
        SetFace(*ImageMain, face);
        ImageMain->GetGameObject().SetActive(true);
    }
    if (ImageSub) ImageSub->GetGameObject().SetActive(false);
}

engine::Task<void> ControlZoveFace::Blurry(float seconds) {
    if (!ImageMain) co_return;
    engine::Ref<engine::Image> image = ImageMain;
    auto dim = engine::tweens::ColorTo(*image, engine::Color::White().WithAlpha(0.5f), seconds).WaitForCompletion();
    co_await dim;
    if (!image) co_return;
    auto back = engine::tweens::ColorTo(*image, engine::Color::White(), seconds).WaitForCompletion();
    co_await back;
}

}  // namespace Tonvale::UI
